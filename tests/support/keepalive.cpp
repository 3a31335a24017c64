// Keeps one Wine session alive for a whole test run, so that each test program does not
// pay for starting the Wine server again. Writes the file named by its argument once it
// runs, then sleeps until it is killed.
#include <windows.h>

int wmain(int argc, wchar_t **argv)
{
    if (argc > 1) {
        HANDLE file = CreateFileW(argv[1], GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
        if (file != INVALID_HANDLE_VALUE)
            CloseHandle(file);
    }
    for (;;)
        Sleep(INFINITE);
}
