// The two helpers both windows are made with: one for a child control, one for a window
// class, so the main window and the utilities window create theirs the same way.
#pragma once
#include <windows.h>
#include "layout.h"

// The styles both windows give their push buttons and their lines of plain text.
const DWORD ButtonStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
const DWORD TextStaticStyle = WS_CHILD | WS_VISIBLE | SS_LEFT;

// A child of window at rect: extended style 0, identifier id (0 for statics), no creation
// data, the instance of window itself. NULL when it could not be made.
HWND CreateChild(HWND window, const wchar_t *className, const wchar_t *text, DWORD style, ControlRect rect, int id);

// Gives control font; nothing for a control that was never made.
void GiveFont(HWND control, HFONT font);

// Registers a class with the arrow cursor and BackgroundBrush; icon and smallIcon may be
// NULL. A second registration of the same name is refused and does no harm.
void RegisterWindowClass(HINSTANCE instance, const wchar_t *className, WNDPROC procedure, HICON icon,
                         HICON smallIcon);
