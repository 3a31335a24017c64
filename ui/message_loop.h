// The thread's message loop with the main window's keyboard shortcuts.
#pragma once
#include <windows.h>

// Runs until the quit message; returns the last GetMessageW result (0, or -1 on failure).
int RunMessageLoop(HWND launcherWindow);

// A shortcut is the control identifier whose command it sends, exactly as a click on that
// control does. A key that presses a column button does nothing when that button was never
// made; the function keys and Esc act whether their buttons exist or not.
struct Shortcut {
    unsigned int id;      // 0: the key is no shortcut
    bool pressesButton;   // true: only when the button exists
};

// Pure: what the virtual-key code of a key-down message does in the main window.
Shortcut DecideShortcut(WPARAM key);
