// The six tool-row buttons: two actions of their own (the installers folder and the scanner
// tool DE-Rede.exe) and four hand-overs to the reports and the utilities window.
#include <windows.h>
#include <shellapi.h>
#include "tool_row.h"
#include "presence.h"
#include "utilities_window.h"
#include "../config/menu_config.h"
#include "../reports/about_box.h"
#include "../reports/install_check.h"
#include "../reports/serial_ports.h"
#include "../ui/main_window.h"
#include "../ui/message_box.h"

// The warnings always name the default product folder, whatever menu.ini configures.
static const wchar_t MissingInstallersText[] =
    L"No se encontr\u00F3 la carpeta Instaladores.\r\n\r\nRuta esperada:\r\nC:\\KQ-lumenta-XP\\Instaladores";
static const wchar_t MissingScanToolText[] =
    L"No se encontr\u00F3 DE-Rede.exe.\r\n\r\nRuta esperada:\r\nC:\\KQ-lumenta-XP\\DE-Rede.exe";

// The identifiers do not follow the order of the row: the fourth button carries 1306.
void RunToolCommand(unsigned int id)
{
    switch (id) {
    case VerifyToolId:      InstallCheckReport(); break;
    case InstallersToolId:  OpenInstallersFolder(); break;
    case SerialPortsToolId: SerialPortReport(); break;
    case ScanToolId:        RunScanTool(); break;
    case UtilitiesToolId:   ShowUtilitiesWindow(); break;
    case AboutToolId:       AboutBox(); break;
    }
}

// Opens the product folder's "Instaladores" in the shell; a refusal is not reported.
void OpenInstallersFolder()
{
    wchar_t path[PathCapacity];
    JoinPath(path, Config.folderPath, L"Instaladores");
    if (IsFolderPresent(path))
        ShellExecuteW(NULL, L"open", path, NULL, NULL, SW_SHOWNORMAL);
    else
        ShowMessage(LauncherWindow, MissingInstallersText, MB_OK | MB_ICONWARNING);
}

// Starts DE-Rede.exe from the product folder, or else from beside the launcher.
void RunScanTool()
{
    wchar_t path[PathCapacity];
    JoinPath(path, Config.folderPath, L"DE-Rede.exe");
    if (!IsFilePresent(path))
        JoinPath(path, Config.programDir, L"DE-Rede.exe");
    if (IsFilePresent(path))
        ShellExecuteW(NULL, L"open", path, NULL, NULL, SW_SHOWNORMAL);
    else
        ShowMessage(LauncherWindow, MissingScanToolText, MB_OK | MB_ICONWARNING);
}
