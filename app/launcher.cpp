// The start-up sequence: paths, built-in defaults and menu.ini, in this fixed order, so that
// every key menu.ini lacks keeps its default and the default file is written from them.
#include "launcher.h"
#include "../config/menu_file.h"

int LauncherMain(HINSTANCE instance)
{
    (void)instance;
    InitPaths(&Config);
    SetBuiltInDefaults(&Config);
    LoadMenuFile(&Config);
    return 0;
}
