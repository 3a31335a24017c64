// The one message loop of the program. Before the dialog keyboard handling sees a key-down
// for the main window or one of its buttons, the loop picks out the shortcuts and sends the
// main window the command of their control, exactly as a click does: digits and letters
// press column buttons, F1, F2 and F5 the tool row's "Acerca de", "Utilidades" and
// "Verificar", and Esc "Salir".
#include "message_loop.h"
#include "../ids/control_ids.h"

Shortcut DecideShortcut(WPARAM key)
{
    Shortcut shortcut = {0, true};
    if (key >= '1' && key <= '7') {
        shortcut.id = ProgramButtonId + (unsigned int)(key - '1');
    } else if (key == '8') {
        shortcut.id = ExitButtonId;
    } else if (key >= 'A' && key <= 'G') {
        shortcut.id = DocumentButtonId + (unsigned int)(key - 'A');
    } else if (key >= VK_NUMPAD1 && key <= VK_NUMPAD7) {
        shortcut.id = DocumentButtonId + (unsigned int)(key - VK_NUMPAD1);
    } else {
        shortcut.pressesButton = false;
        if (key == VK_F1)
            shortcut.id = AboutToolId;
        else if (key == VK_F2)
            shortcut.id = UtilitiesToolId;
        else if (key == VK_F5)
            shortcut.id = VerifyToolId;
        else if (key == VK_ESCAPE)
            shortcut.id = ExitButtonId;
    }
    return shortcut;
}

// Carries out a shortcut through the main window's WM_COMMAND, the route of a click; false
// when the key is none, so the message goes on as usual.
static bool RunShortcut(HWND launcherWindow, Shortcut shortcut)
{
    if (shortcut.id == 0)
        return false;
    HWND button = GetDlgItem(launcherWindow, (int)shortcut.id);
    if (button || !shortcut.pressesButton)
        SendMessageW(launcherWindow, WM_COMMAND, MAKEWPARAM(shortcut.id, BN_CLICKED), (LPARAM)button);
    return true;
}

// A key-down for the main window itself or for one of its child controls. Keys pressed in
// the utilities window (owned, not a child) or with Alt held (WM_SYSKEYDOWN) are none.
static bool IsShortcutCandidate(const MSG *message, HWND launcherWindow)
{
    if (message->message != WM_KEYDOWN)
        return false;
    return message->hwnd == launcherWindow || GetParent(message->hwnd) == launcherWindow;
}

int RunMessageLoop(HWND launcherWindow)
{
    MSG message;
    int result;
    while ((result = GetMessageW(&message, NULL, 0, 0)) > 0) {
        if (IsShortcutCandidate(&message, launcherWindow) &&
            RunShortcut(launcherWindow, DecideShortcut(message.wParam)))
            continue;
        // Tab, Shift+Tab and Space among the main window's buttons, as in a dialog.
        if (IsDialogMessageW(launcherWindow, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return result;
}
