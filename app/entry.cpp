// Process entry point. There is no C runtime: this is the first code that runs, and the
// process always ends with exit code 0, whatever the launcher returns.
#include <windows.h>
#include "launcher.h"

extern "C" void EntryPoint(void)
{
    LauncherMain(GetModuleHandleW(NULL));
    ExitProcess(0);
}
