// What the buttons of the two menu columns do: start a program, open a document (web pages
// through the shell, everything else in Notepad) or the product folder, and the warning that
// names the path that could not be used. Every command reads the menu and tests the disk
// afresh, so a file copied after start-up is found at the next click.
#include <windows.h>
#include "launch.h"
#include "launch_text.h"
#include "../config/menu_config.h"
#include "../system/message_box.h"
#include "../system/presence.h"
#include "../system/shell_open.h"

// A warning box: text, then the path on its own line.
static void ShowMissing(HWND owner, const wchar_t *text, const wchar_t *path)
{
    static wchar_t message[MissingMessageCapacity];
    BuildMissingMessage(message, text, path);
    ShowWarning(owner, message);
}

void LaunchProgram(HWND owner, int index)
{
    const wchar_t *path = Config.programs[index].path;
    const wchar_t *failure = ProgramFailureText(index);
    // A folder fails the file test too: it is never handed to the shell as a program.
    if (!IsFilePresent(path)) {
        ShowMissing(owner, failure, path);
        return;
    }
    if (!ShellOpen(path, NULL, SW_SHOWNORMAL))
        ShowMissing(owner, failure, path);
}

void OpenDocument(HWND owner, int index)
{
    static wchar_t parameters[NotepadParametersCapacity];
    const wchar_t *path = Config.documents[index].path;
    if (!IsFilePresent(path)) {
        ShowMissing(owner, MissingFileText, path);
        return;
    }
    bool opened;
    if (IsWebPage(path)) {
        opened = ShellOpen(path, NULL, SW_SHOWNORMAL);
    } else {
        BuildNotepadParameters(parameters, path);
        opened = ShellOpen(L"notepad.exe", parameters, SW_SHOWNORMAL);
    }
    if (!opened)
        ShowMissing(owner, MissingFileText, path);
}

void OpenProductFolder(HWND owner)
{
    // The shell's answer for the folder is not reported; only a missing folder is.
    if (IsFolderPresent(Config.folderPath))
        ShellOpen(Config.folderPath, NULL, SW_SHOWNORMAL);
    else
        ShowWarning(owner, MissingFolderText);
}
