// "Verificar" and F5: which configured programs, folder and documents are on the disk.
#pragma once
#include <windows.h>

// Tests everything afresh and shows the report in a box owned by owner.
void InstallCheckReport(HWND owner);
