// "Verificar" and F5: tests every configured program, the product folder and every document
// afresh on the disk and shows the report in one box, with the warning icon when anything
// is missing.
#include <windows.h>
#include "install_check.h"
#include "install_check_text.h"
#include "../system/message_box.h"
#include "../system/presence.h"

void InstallCheckReport(HWND owner)
{
    static wchar_t report[InstallReportCapacity];
    unsigned int missing = BuildInstallCheckText(&Config, IsFilePresent, IsFolderPresent, report);
    ShowMessage(owner, report, MB_OK | (missing > 0 ? MB_ICONWARNING : MB_ICONINFORMATION));
}
