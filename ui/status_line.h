// The status line: the path behind the button under the mouse, and the clock field.
#pragma once
#include <windows.h>
#include "clock_text.h"

enum { PathFieldReadCapacity = 268 };  // the text read back from PathField on every hover tick

// Shows in PathField the path of the column button under the mouse, else the program directory;
// rewrites the field only when that text differs from the one shown.
void UpdatePathField();

// Writes the local time, the date and the free memory into ClockField.
void UpdateClockField();

// Pure: the text for the window at the cursor (null when there is none) whose parent is
// parent: the path of a program, folder or document button, else the program directory.
const wchar_t *HoverPath(HWND window, HWND parent);
