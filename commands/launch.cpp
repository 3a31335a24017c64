// What the buttons of the two menu columns do: start a program, open a document (web pages
// through the shell, everything else in Notepad) or the product folder, and the warning that
// names the path that could not be used. Every command reads the menu and tests the disk
// afresh, so a file copied after start-up is found at the next click.
#include <windows.h>
#include <shellapi.h>
#include "launch.h"
#include "presence.h"
#include "../config/menu_config.h"
#include "../ui/main_window.h"
#include "../ui/message_box.h"

const wchar_t MissingProgramText[] =
    L"No se encontr\u00F3 el programa. Verifica que est\u00E9 instalado.\r\n\r\nRuta esperada:\r\n";
const wchar_t MissingFileText[] =
    L"Archivo no encontrado. Verifica que est\u00E9 en la carpeta C:\\KQ-lumenta-XP\r\n\r\nRuta esperada:\r\n";
const wchar_t MissingFolderText[] =
    L"No se encontr\u00F3 la carpeta C:\\KQ-lumenta-XP.\r\n\r\n"
    L"Crea la carpeta y copia dentro los 7 archivos de referencia.";

const wchar_t *ProgramFailureText(int index)
{
    // The sixth entry is the product's own tool, expected in the product folder.
    return index == ProgramCount - 1 ? MissingFileText : MissingProgramText;
}

bool IsWebPage(const wchar_t *path)
{
    static const wchar_t html[] = L"html";
    int n = TextLength(path);
    if (n < 5 || path[n - 5] != L'.')
        return false;
    // OR 0x20 folds the capitals of these four letters and nothing that could pass for them.
    for (int i = 0; i < 4; i++) {
        if ((path[n - 4 + i] | 0x20) != html[i])
            return false;
    }
    return true;
}

bool ShellOpen(const wchar_t *file, const wchar_t *parameters, int showCommand)
{
    HINSTANCE result = ShellExecuteW(NULL, L"open", file, parameters, NULL, showCommand);
    return (INT_PTR)result > 32;
}

void ShowMissing(const wchar_t *text, const wchar_t *path)
{
    static wchar_t message[MissingMessageCapacity];
    BuildMissingMessage(message, text, path);
    ShowMessage(LauncherWindow, message, MB_OK | MB_ICONWARNING);
}

void LaunchProgram(int index)
{
    const wchar_t *path = Config.programs[index].path;
    const wchar_t *failure = ProgramFailureText(index);
    // A folder fails the file test too: it is never handed to the shell as a program.
    if (!IsFilePresent(path)) {
        ShowMissing(failure, path);
        return;
    }
    if (!ShellOpen(path, NULL, SW_SHOWNORMAL))
        ShowMissing(failure, path);
}

void OpenDocument(int index)
{
    static wchar_t parameters[NotepadParametersCapacity];
    const wchar_t *path = Config.documents[index].path;
    if (!IsFilePresent(path)) {
        ShowMissing(MissingFileText, path);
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
        ShowMissing(MissingFileText, path);
}

void OpenProductFolder()
{
    // The shell's answer for the folder is not reported; only a missing folder is.
    if (IsFolderPresent(Config.folderPath))
        ShellOpen(Config.folderPath, NULL, SW_SHOWNORMAL);
    else
        ShowMessage(LauncherWindow, MissingFolderText, MB_OK | MB_ICONWARNING);
}
