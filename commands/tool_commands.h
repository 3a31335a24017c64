// The two tool-row buttons with actions of their own; the other tool buttons show a report
// (reports/) or the utilities window. Every box is owned by owner, the main window.
#pragma once
#include <windows.h>

// "Instaladores": opens the product folder's Instaladores folder, or warns that it is missing.
void OpenInstallersFolder(HWND owner);

// "DE-Rede": starts DE-Rede.exe from the product folder, or else from beside the launcher.
void RunScanTool(HWND owner);
