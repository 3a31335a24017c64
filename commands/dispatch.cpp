// The decoding of the main window's control identifiers (see dispatch.h): a click and a
// shortcut alike come here through WM_COMMAND. The two column ranges are tested whole, in one
// comparison each, every other button by its own identifier in a table.
#include "dispatch.h"
#include "../config/menu_config.h"
#include "../ids/control_ids.h"

// The buttons that stand alone, each identifier with its action: "Salir", the product folder
// and the tool row.
struct ButtonAction {
    unsigned int id;
    CommandAction action;
};
static const ButtonAction SingleButtons[] = {
    {FolderButtonId, CommandOpenFolder},
    {ExitButtonId, CommandExit},
    {VerifyToolId, CommandInstallCheck},
    {InstallersToolId, CommandOpenInstallers},
    {SerialPortsToolId, CommandSerialPorts},
    {ScanToolId, CommandRunScanTool},
    {UtilitiesToolId, CommandUtilitiesWindow},
    {AboutToolId, CommandAbout},
};

Command DecideCommand(unsigned int id)
{
    // One unsigned comparison tests a whole range: identifiers below its first wrap round.
    unsigned int program = id - ProgramButtonId;
    unsigned int document = id - DocumentButtonId;
    Command command = {CommandNone, 0};
    if (program < ProgramCount) {
        command.action = CommandLaunchProgram;
        command.index = (int)program;
    } else if (document < DocumentCount) {
        command.action = CommandOpenDocument;
        command.index = (int)document;
    } else {
        for (const ButtonAction &button : SingleButtons) {
            if (button.id == id)
                command.action = button.action;
        }
    }
    return command;
}
