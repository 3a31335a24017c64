// Start-up sequence of the launcher, from the module handle to the end of the message loop.
#pragma once
#include <windows.h>

// Runs start-up and the message loop; returns the loop's result (0 if no window could be made).
int LauncherMain(HINSTANCE instance);
