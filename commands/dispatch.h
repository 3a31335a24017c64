// Command handling of the main window: which action a control identifier means, and the
// carrying out of every action but one: the utilities window is a window, so the main
// window opens it itself for CommandUtilitiesWindow.
#pragma once
#include <windows.h>

enum CommandAction {
    CommandNone,
    CommandLaunchProgram,   // index 0..5
    CommandExit,
    CommandOpenFolder,
    CommandOpenDocument,    // index 0..6
    CommandToolRow,         // index: the identifier itself, 1301..1306 but 1304
    CommandUtilitiesWindow  // 1304, "Utilidades"
};

struct Command {
    CommandAction action;
    int index;
};

// Pure: the action for an identifier (the low word of WM_COMMAND's wParam).
Command DecideCommand(unsigned int id);

// Carries out command for the main window, window: the owner of every box it shows.
// CommandUtilitiesWindow is left to the caller.
void HandleCommand(HWND window, Command command);
