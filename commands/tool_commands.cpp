// The tool-row buttons with actions of their own (see tool_commands.h): the installers folder
// and the scanner tool DE-Rede.exe.
#include <windows.h>
#include "tool_commands.h"
#include "../config/menu_config.h"
#include "../system/message_box.h"
#include "../system/presence.h"
#include "../system/shell_open.h"

// The warnings always name the default product folder, whatever menu.ini configures.
static const wchar_t MissingInstallersText[] =
    L"No se encontr\u00F3 la carpeta Instaladores.\r\n\r\nRuta esperada:\r\nC:\\KQ-lumenta-XP\\Instaladores";
static const wchar_t MissingScanToolText[] =
    L"No se encontr\u00F3 DE-Rede.exe.\r\n\r\nRuta esperada:\r\nC:\\KQ-lumenta-XP\\DE-Rede.exe";

// A refusal of the shell is not reported; only a missing folder is.
void OpenInstallersFolder(HWND owner)
{
    wchar_t path[PathCapacity];
    JoinPath(path, Config.folderPath, L"Instaladores");
    if (IsFolderPresent(path))
        ShellOpen(path, NULL, SW_SHOWNORMAL);
    else
        ShowWarning(owner, MissingInstallersText);
}

void RunScanTool(HWND owner)
{
    wchar_t path[PathCapacity];
    JoinPath(path, Config.folderPath, L"DE-Rede.exe");
    if (!IsFilePresent(path))
        JoinPath(path, Config.programDir, L"DE-Rede.exe");
    if (IsFilePresent(path))
        ShellOpen(path, NULL, SW_SHOWNORMAL);
    else
        ShowWarning(owner, MissingScanToolText);
}
