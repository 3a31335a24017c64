// The thread's message loop with the main window's keyboard shortcuts.
#pragma once
#include <windows.h>

// Runs until the quit message; returns the last GetMessageW result (0, or -1 on failure).
int RunMessageLoop(HWND launcherWindow);

// Sends the main window the command message of button, exactly as a click does.
void ClickButton(HWND button);
