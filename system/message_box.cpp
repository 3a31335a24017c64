// The one place that shows a message box. Every warning, question and report of the
// launcher comes through here, so the caption is always the product name.
#include "message_box.h"

int ShowMessage(HWND owner, const wchar_t *text, UINT flags)
{
    return MessageBoxW(owner, text, L"KQ LUMENTA", flags);
}

void ShowWarning(HWND owner, const wchar_t *text)
{
    ShowMessage(owner, text, MB_OK | MB_ICONWARNING);
}
