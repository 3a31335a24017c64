// "Verificar" and F5: tests every configured program, the product folder and every document
// afresh on the disk and shows the report in one box, with the warning icon when anything
// is missing.
#include <windows.h>
#include "install_check.h"
#include "../commands/presence.h"
#include "../ui/main_window.h"
#include "../ui/message_box.h"

void InstallCheckReport()
{
    static wchar_t report[InstallReportCapacity];
    unsigned int missing = BuildInstallCheckText(&Config, IsFilePresent, IsFolderPresent, report);
    ShowMessage(LauncherWindow, report, MB_OK | (missing > 0 ? MB_ICONWARNING : MB_ICONINFORMATION));
}
