// Command handling of the main window: which action a control identifier means.
#pragma once

enum CommandAction {
    CommandNone,
    CommandLaunchProgram,   // index 0..5
    CommandExit,
    CommandOpenFolder,
    CommandOpenDocument,    // index 0..6
    CommandToolRow          // index: the identifier itself, 1301..1306
};

struct Command {
    CommandAction action;
    int index;
};

// Pure: the action for an identifier (the low word of WM_COMMAND's wParam).
Command DecideCommand(unsigned int id);

// Carries out the command for id on behalf of the main window.
void HandleCommand(unsigned int id);
