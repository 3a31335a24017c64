// The "Utilidades de Windows" window: made on first use, hidden when closed.
#pragma once
#include <windows.h>

extern HWND UtilitiesWindow;

void ShowUtilitiesWindow();
void OpenSystemTool(const wchar_t *name);
void OpenMyDocuments();
void PrintShortManual();
void ShutDownComputer(bool restart);
void OpenLocalHelp();
