// The thread's message loop with the main window's keyboard shortcuts.
#pragma once
#include <windows.h>

// Runs until the quit message; returns the last GetMessageW result (0, or -1 on failure).
int RunMessageLoop(HWND launcherWindow);

// Sends the main window the command message of button, exactly as a click does.
void ClickButton(HWND button);

enum ShortcutAction {
    ShortcutNone,
    ShortcutProgramButton,   // index 0..6: programs 1 to 6, then the product-folder button
    ShortcutExitButton,
    ShortcutDocumentButton,  // index 0..6
    ShortcutAboutBox,
    ShortcutUtilitiesWindow,
    ShortcutInstallCheck,
    ShortcutCloseWindow
};

struct Shortcut {
    ShortcutAction action;
    int index;
};

// Pure: what the virtual-key code of a key-down message does in the main window.
Shortcut DecideShortcut(WPARAM key);
