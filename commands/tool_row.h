// The tool-row buttons under the columns, all but "Utilidades" (a window, opened by the
// main window itself). Every box is owned by owner, the main window.
#pragma once
#include <windows.h>

// Carries out tool-row identifier 1301..1306 other than 1304.
void RunToolCommand(HWND owner, unsigned int id);
