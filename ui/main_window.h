// The main window "KQLumentaMenu": its controls, layout, painting and timers.
#pragma once
#include <windows.h>

// The two window timers of the main window; both arrive as WM_TIMER, without callbacks.
enum {
    ClockTimerId = 1,      // rewrites the clock field
    ClockTimerMs = 1000,
    HoverTimerId = 2,      // updates the path field
    HoverTimerMs = 220
};

// Registers the class, creates and shows the window with all its controls; NULL on failure.
HWND CreateLauncherWindow(HINSTANCE instance);
