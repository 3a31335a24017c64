// "Acerca de" and F1: version, build date, menu.ini path and the shortcuts.
#pragma once
#include <windows.h>

// Shows the About message in a box owned by owner.
void AboutBox(HWND owner);
