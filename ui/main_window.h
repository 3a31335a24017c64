// The main window "KQLumentaMenu": its controls, layout, painting and timers.
#pragma once
#include <windows.h>
#include "../config/menu_config.h"

// Control identifiers of the main window.
enum {
    ProgramButtonId = 1101,   // 1101..1106 programs, 1107 product folder
    FolderButtonId = 1107,
    ExitButtonId = 1108,
    DocumentButtonId = 1201,  // 1201..1207
    ToolButtonFirstId = 1301, // 1301..1306, see the tool row table
    ToolButtonLastId = 1306,
    VerifyToolId = 1301,
    InstallersToolId = 1302,
    SerialPortsToolId = 1303,
    UtilitiesToolId = 1304,
    AboutToolId = 1305,
    ScanToolId = 1306
};

enum { ToolButtonCount = 6 };

// The two window timers of the main window; both arrive as WM_TIMER, without callbacks.
enum {
    ClockTimerId = 1,      // rewrites ClockField
    ClockTimerMs = 1000,
    HoverTimerId = 2,      // updates PathField
    HoverTimerMs = 220
};

extern HWND LauncherWindow;              // set once CreateWindowExW has returned
extern HWND ProgramButtons[ProgramCount + 1];  // programs 1..6, then the product-folder button
extern HWND ExitButton;
extern HWND DocumentButtons[DocumentCount];
extern HWND PathField;
extern HWND ClockField;

// Registers the class, creates and shows the window with all its controls; NULL on failure.
HWND CreateLauncherWindow(HINSTANCE instance);

// Places both columns and the tool row for a client width (the low word of WM_SIZE).
void LayoutControls(HWND window, unsigned int width);
