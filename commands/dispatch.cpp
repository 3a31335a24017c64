// Command handling of the main window: every WM_COMMAND comes here, a click and a shortcut
// alike. The identifier alone decides; whole ranges are tested in one comparison each.
#include "dispatch.h"
#include "launch.h"
#include "tool_row.h"
#include "../ui/main_window.h"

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
    } else if (id >= ToolButtonFirstId && id <= ToolButtonLastId) {
        command.action = CommandToolRow;
        command.index = (int)id;
    }
    return command;
}

void HandleCommand(unsigned int id)
{
    Command command = DecideCommand(id);
    switch (command.action) {
    case CommandNone: break;
    case CommandLaunchProgram: LaunchProgram(command.index); break;
    case CommandExit: DestroyWindow(LauncherWindow); break;
    case CommandOpenFolder: OpenProductFolder(); break;
    case CommandOpenDocument: OpenDocument(command.index); break;
    case CommandToolRow: RunToolCommand((unsigned int)command.index); break;
    }
}
