// The one message loop of the program. Before the dialog keyboard handling sees a key-down
// for the main window or one of its buttons, the loop picks out the shortcuts: digits and
// letters press column buttons exactly as a click does, F1, F2 and F5 open their windows,
// and Esc closes the launcher.
#include "message_loop.h"
#include "main_window.h"
#include "../commands/utilities_window.h"
#include "../reports/about_box.h"
#include "../reports/install_check.h"

Shortcut DecideShortcut(WPARAM key)
{
    Shortcut shortcut = {ShortcutNone, 0};
    if (key >= '1' && key <= '7') {
        shortcut.action = ShortcutProgramButton;
        shortcut.index = (int)(key - '1');
    } else if (key == '8') {
        shortcut.action = ShortcutExitButton;
    } else if (key >= 'A' && key <= 'G') {
        shortcut.action = ShortcutDocumentButton;
        shortcut.index = (int)(key - 'A');
    } else if (key >= VK_NUMPAD1 && key <= VK_NUMPAD7) {
        shortcut.action = ShortcutDocumentButton;
        shortcut.index = (int)(key - VK_NUMPAD1);
    } else if (key == VK_F1) {
        shortcut.action = ShortcutAboutBox;
    } else if (key == VK_F2) {
        shortcut.action = ShortcutUtilitiesWindow;
    } else if (key == VK_F5) {
        shortcut.action = ShortcutInstallCheck;
    } else if (key == VK_ESCAPE) {
        shortcut.action = ShortcutCloseWindow;
    }
    return shortcut;
}

void ClickButton(HWND button)
{
    if (!button)
        return;
    WORD id = (WORD)GetDlgCtrlID(button);
    SendMessageW(LauncherWindow, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)button);
}

// Carries out a shortcut; false when the key is none, so the message goes on as usual.
static bool RunShortcut(Shortcut shortcut)
{
    switch (shortcut.action) {
    case ShortcutNone: return false;
    case ShortcutProgramButton: ClickButton(ProgramButtons[shortcut.index]); break;
    case ShortcutExitButton: ClickButton(ExitButton); break;
    case ShortcutDocumentButton: ClickButton(DocumentButtons[shortcut.index]); break;
    case ShortcutAboutBox: AboutBox(); break;
    case ShortcutUtilitiesWindow: ShowUtilitiesWindow(); break;
    case ShortcutInstallCheck: InstallCheckReport(); break;
    case ShortcutCloseWindow: DestroyWindow(LauncherWindow); break;
    }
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
        if (IsShortcutCandidate(&message, launcherWindow) && RunShortcut(DecideShortcut(message.wParam)))
            continue;
        // Tab, Shift+Tab and Space among the main window's buttons, as in a dialog.
        if (IsDialogMessageW(launcherWindow, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return result;
}
