// The pure decision behind the main window's commands: which action a control identifier
// means, the column ranges whole and every other button by its own identifier.
#include <gtest/gtest.h>
#include "commands/dispatch.h"

namespace {

TEST(DecideCommand, WholeRangesAndNothingAroundThem)
{
    struct Case { unsigned id; CommandAction action; int index; };
    const Case cases[] = {
        {1101, CommandLaunchProgram, 0}, {1103, CommandLaunchProgram, 2}, {1106, CommandLaunchProgram, 5},
        {1107, CommandOpenFolder, 0},    {1108, CommandExit, 0},
        {1201, CommandOpenDocument, 0},  {1207, CommandOpenDocument, 6},
        {1301, CommandInstallCheck, 0},  {1302, CommandOpenInstallers, 0}, {1303, CommandSerialPorts, 0},
        {1304, CommandUtilitiesWindow, 0}, {1305, CommandAbout, 0},      {1306, CommandRunScanTool, 0},
        {1100, CommandNone, 0}, {1109, CommandNone, 0}, {1200, CommandNone, 0}, {1208, CommandNone, 0},
        {1300, CommandNone, 0}, {1307, CommandNone, 0}, {1401, CommandNone, 0}, {0, CommandNone, 0},
        {1, CommandNone, 0},    {2, CommandNone, 0},    {0xFFFF, CommandNone, 0},
    };
    for (const Case &c : cases) {
        Command command = DecideCommand(c.id);
        EXPECT_EQ(c.action, command.action) << "id " << c.id;
        EXPECT_EQ(c.index, command.index) << "id " << c.id;
    }
}

}  // namespace
