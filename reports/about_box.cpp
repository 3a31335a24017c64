// "Acerca de" and F1: the product and version, when this executable was built, which
// menu.ini it reads and the keyboard shortcuts. Changes nothing.
#include <windows.h>
#include "about_box.h"
#include "about_box_text.h"
#include "../config/menu_config.h"
#include "../system/message_box.h"

// Fixed by the compiler when this file is built, as "Mmm dd yyyy" with the day filled to two
// characters by a leading space ("Nov  9 2026").
static const char BuildDate[] = __DATE__;

void AboutBox(HWND owner)
{
    static wchar_t text[AboutTextCapacity];
    wchar_t buildDate[BuildDateCapacity];
    buildDate[0] = 0;  // the conversion's result is not tested: never show an unset buffer
    MultiByteToWideChar(CP_ACP, 0, BuildDate, -1, buildDate, CountOf(buildDate));
    BuildAboutText(buildDate, Config.menuFilePath, text);
    ShowMessage(owner, text, MB_OK | MB_ICONINFORMATION);
}
