// The start-up sequence: paths, built-in defaults and menu.ini, in this fixed order, so that
// every key menu.ini lacks keeps its default and the default file is written from them; then
// the drawing resources, the main window and the message loop. Nothing here shows a message.
#include "launcher.h"
#include "../config/menu_file.h"
#include "../ui/drawing.h"
#include "../ui/main_window.h"
#include "../ui/message_loop.h"

int LauncherMain(HINSTANCE instance)
{
    InitPaths(&Config);
    SetBuiltInDefaults(&Config);
    LoadMenuFile(&Config);
    CreateDrawingResources();
    HWND window = CreateLauncherWindow(instance);
    if (!window)
        return 0;
    return RunMessageLoop(window);
}
