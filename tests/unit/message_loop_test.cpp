// The pure decision behind the main window's keyboard: which key sends the command of which
// control, and whether it needs that button to exist.
#include <gtest/gtest.h>
#include <windows.h>
#include "ids/control_ids.h"
#include "ui/message_loop.h"

namespace {

TEST(DecideShortcut, DigitsLettersKeypadFunctionKeysAndEsc)
{
    // A column key needs its button; the function keys and Esc act without theirs.
    struct Case { WPARAM key; unsigned int id; bool pressesButton; };
    const Case cases[] = {
        {'1', 1101, true},  {'6', 1106, true},
        {'7', 1107, true},  // the product-folder button
        {'8', 1108, true},  // "Salir"
        {'A', 1201, true}, {'C', 1203, true}, {'G', 1207, true},
        {VK_NUMPAD1, 1201, true}, {VK_NUMPAD3, 1203, true}, {VK_NUMPAD7, 1207, true},
        {VK_F1, AboutToolId, false},     {VK_F2, UtilitiesToolId, false},
        {VK_F5, VerifyToolId, false}, {VK_ESCAPE, ExitButtonId, false},
    };
    for (const Case &c : cases) {
        Shortcut shortcut = DecideShortcut(c.key);
        EXPECT_EQ(c.id, shortcut.id) << "key " << c.key;
        EXPECT_EQ(c.pressesButton, shortcut.pressesButton) << "key " << c.key;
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
        if (!listed) EXPECT_EQ(0u, DecideShortcut(key).id) << "key " << key;
    }
    // The whole wParam is the key: high bits make it no digit.
    EXPECT_EQ(0u, DecideShortcut(0x10000 + '1').id);
}

}  // namespace
