// Keeps one Wine session alive for a whole test run, so that each test program does not
// pay for starting the Wine server again. Writes the file named by its argument once its
// window is made, then serves that window's messages until it is killed.
//
// It also keeps the desktop open: Wine closes a desktop, and its explorer.exe /desktop ends,
// once no process with a window uses it any more, so without a window of its own every test
// would start a new desktop process. Under the emulator of the XP stage such a start
// sometimes never completed, and every later window call in the session waited for it.
// The window stays hidden, and its messages are served so that a broadcast never waits on it.
#include <windows.h>

int wmain(int argc, wchar_t **argv)
{
    HWND window = CreateWindowExW(0, L"STATIC", L"keep-alive", WS_POPUP, 0, 0, 0, 0, NULL, NULL, NULL, NULL);
    if (argc > 1 && window) {
        HANDLE file = CreateFileW(argv[1], GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
        if (file != INVALID_HANDLE_VALUE)
            CloseHandle(file);
    }
    MSG msg;
    while (GetMessageW(&msg, NULL, 0, 0) > 0)
        DispatchMessageW(&msg);
    for (;;)
        Sleep(INFINITE);
}
