// The tool-row buttons: two actions of their own (the installers folder and the scanner
// tool DE-Rede.exe) and three hand-overs to the reports.
#include <windows.h>
#include "tool_row.h"
#include "../config/menu_config.h"
#include "../ids/control_ids.h"
#include "../reports/about_box.h"
#include "../reports/install_check.h"
#include "../reports/serial_ports.h"
#include "../system/message_box.h"
#include "../system/presence.h"
#include "../system/shell_open.h"

// The warnings always name the default product folder, whatever menu.ini configures.
static const wchar_t MissingInstallersText[] =
    L"No se encontr\u00F3 la carpeta Instaladores.\r\n\r\nRuta esperada:\r\nC:\\KQ-lumenta-XP\\Instaladores";
static const wchar_t MissingScanToolText[] =
    L"No se encontr\u00F3 DE-Rede.exe.\r\n\r\nRuta esperada:\r\nC:\\KQ-lumenta-XP\\DE-Rede.exe";

// Opens the product folder's "Instaladores" in the shell; a refusal is not reported.
static void OpenInstallersFolder(HWND owner)
{
    wchar_t path[PathCapacity];
    JoinPath(path, Config.folderPath, L"Instaladores");
    if (IsFolderPresent(path))
        ShellOpen(path, NULL, SW_SHOWNORMAL);
    else
        ShowMessage(owner, MissingInstallersText, MB_OK | MB_ICONWARNING);
}

// Starts DE-Rede.exe from the product folder, or else from beside the launcher.
static void RunScanTool(HWND owner)
{
    wchar_t path[PathCapacity];
    JoinPath(path, Config.folderPath, L"DE-Rede.exe");
    if (!IsFilePresent(path))
        JoinPath(path, Config.programDir, L"DE-Rede.exe");
    if (IsFilePresent(path))
        ShellOpen(path, NULL, SW_SHOWNORMAL);
    else
        ShowMessage(owner, MissingScanToolText, MB_OK | MB_ICONWARNING);
}

// The identifiers do not follow the order of the row: the fourth button carries 1306.
void RunToolCommand(HWND owner, unsigned int id)
{
    switch (id) {
    case VerifyToolId:      InstallCheckReport(owner); break;
    case InstallersToolId:  OpenInstallersFolder(owner); break;
    case SerialPortsToolId: SerialPortReport(owner); break;
    case ScanToolId:        RunScanTool(owner); break;
    case AboutToolId:       AboutBox(owner); break;
    }
}
