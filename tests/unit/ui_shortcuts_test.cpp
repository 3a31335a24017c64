// The two pure decisions behind the main window's keyboard and commands: which key is which
// shortcut, and which action a control identifier means.
#include <gtest/gtest.h>
#include <windows.h>
#include "commands/dispatch.h"
#include "ui/message_loop.h"

namespace {

TEST(DecideShortcut, DigitsLettersKeypadFunctionKeysAndEsc)
{
    struct Case { WPARAM key; ShortcutAction action; int index; };
    const Case cases[] = {
        {'1', ShortcutProgramButton, 0},  {'6', ShortcutProgramButton, 5},
        {'7', ShortcutProgramButton, 6},  // the product-folder button
        {'8', ShortcutExitButton, 0},
        {'A', ShortcutDocumentButton, 0}, {'C', ShortcutDocumentButton, 2}, {'G', ShortcutDocumentButton, 6},
        {VK_NUMPAD1, ShortcutDocumentButton, 0}, {VK_NUMPAD3, ShortcutDocumentButton, 2},
        {VK_NUMPAD7, ShortcutDocumentButton, 6},
        {VK_F1, ShortcutAboutBox, 0},     {VK_F2, ShortcutUtilitiesWindow, 0},
        {VK_F5, ShortcutInstallCheck, 0}, {VK_ESCAPE, ShortcutCloseWindow, 0},
    };
    for (const Case &c : cases) {
        Shortcut shortcut = DecideShortcut(c.key);
        EXPECT_EQ(c.action, shortcut.action) << "key " << c.key;
        EXPECT_EQ(c.index, shortcut.index) << "key " << c.key;
    }
}

TEST(DecideShortcut, EveryOtherKeyIsNone)
{
    const WPARAM shortcuts[] = {'1', '2', '3', '4', '5', '6', '7', '8', 'A', 'B', 'C', 'D', 'E', 'F', 'G',
                                VK_NUMPAD1, VK_NUMPAD2, VK_NUMPAD3, VK_NUMPAD4, VK_NUMPAD5, VK_NUMPAD6,
                                VK_NUMPAD7, VK_F1, VK_F2, VK_F5, VK_ESCAPE};
    for (WPARAM key = 0; key < 0x200; key++) {
        bool listed = false;
        for (WPARAM shortcut : shortcuts) listed = listed || key == shortcut;
        if (!listed) EXPECT_EQ(ShortcutNone, DecideShortcut(key).action) << "key " << key;
    }
    // The whole wParam is the key: high bits make it no digit.
    EXPECT_EQ(ShortcutNone, DecideShortcut(0x10000 + '1').action);
}

TEST(DecideCommand, WholeRangesAndNothingAroundThem)
{
    struct Case { unsigned id; CommandAction action; int index; };
    const Case cases[] = {
        {1101, CommandLaunchProgram, 0}, {1103, CommandLaunchProgram, 2}, {1106, CommandLaunchProgram, 5},
        {1107, CommandOpenFolder, 0},    {1108, CommandExit, 0},
        {1201, CommandOpenDocument, 0},  {1207, CommandOpenDocument, 6},
        {1301, CommandToolRow, 1301},    {1304, CommandToolRow, 1304},    {1306, CommandToolRow, 1306},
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
