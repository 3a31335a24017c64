// Command handling of the main window: every WM_COMMAND comes here, a click and a shortcut
// alike. The identifier alone decides; whole ranges are tested in one comparison each.
#include "dispatch.h"
#include "launch.h"
#include "tool_row.h"
#include "../config/menu_config.h"
#include "../ids/control_ids.h"

Command DecideCommand(unsigned int id)
{
    Command command = {CommandNone, 0};
    if (id >= ProgramButtonId && id < ProgramButtonId + ProgramCount) {
        command.action = CommandLaunchProgram;
        command.index = (int)(id - ProgramButtonId);
    } else if (id == ExitButtonId) {
        command.action = CommandExit;
    } else if (id == FolderButtonId) {
        command.action = CommandOpenFolder;
    } else if (id >= DocumentButtonId && id < DocumentButtonId + DocumentCount) {
        command.action = CommandOpenDocument;
        command.index = (int)(id - DocumentButtonId);
    } else if (id == UtilitiesToolId) {
        command.action = CommandUtilitiesWindow;
    } else if (id >= ToolButtonFirstId && id <= ToolButtonLastId) {
        command.action = CommandToolRow;
        command.index = (int)id;
    }
    return command;
}

void HandleCommand(HWND window, Command command)
{
    switch (command.action) {
    case CommandNone: break;
    case CommandLaunchProgram: LaunchProgram(window, command.index); break;
    case CommandExit: DestroyWindow(window); break;
    case CommandOpenFolder: OpenProductFolder(window); break;
    case CommandOpenDocument: OpenDocument(window, command.index); break;
    case CommandToolRow: RunToolCommand(window, (unsigned int)command.index); break;
    case CommandUtilitiesWindow: break;  // the main window's own (see dispatch.h)
    }
}
