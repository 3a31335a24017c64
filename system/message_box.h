// The one place that shows a message box: caption "KQ LUMENTA" always.
#pragma once
#include <windows.h>

// Shows text in a box owned by owner with the given MB_ flags; returns the button pressed.
int ShowMessage(HWND owner, const wchar_t *text, UINT flags);

// A warning: text with the warning icon and an OK button, owned by owner.
void ShowWarning(HWND owner, const wchar_t *text);
