// The decoding of the main window's control identifiers (see dispatch.h): a click and a
// shortcut alike come here through WM_COMMAND. The two column ranges are tested whole, every
// other button by its own identifier.
#include "dispatch.h"
#include "../config/menu_config.h"
#include "../ids/control_ids.h"

Command DecideCommand(unsigned int id)
{
    Command command = {CommandNone, 0};
    if (id >= ProgramButtonId && id < ProgramButtonId + ProgramCount) {
        command.action = CommandLaunchProgram;
        command.index = (int)(id - ProgramButtonId);
    } else if (id >= DocumentButtonId && id < DocumentButtonId + DocumentCount) {
        command.action = CommandOpenDocument;
        command.index = (int)(id - DocumentButtonId);
    } else {
        switch (id) {
        case FolderButtonId: command.action = CommandOpenFolder; break;
        case ExitButtonId: command.action = CommandExit; break;
        case VerifyToolId: command.action = CommandInstallCheck; break;
        case InstallersToolId: command.action = CommandOpenInstallers; break;
        case SerialPortsToolId: command.action = CommandSerialPorts; break;
        case ScanToolId: command.action = CommandRunScanTool; break;
        case UtilitiesToolId: command.action = CommandUtilitiesWindow; break;
        case AboutToolId: command.action = CommandAbout; break;
        }
    }
    return command;
}
