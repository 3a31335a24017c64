// A stand-in for the programs the launcher starts (diagnostic programs, Notepad, the page
// handler): it records how it was started and exits at once, harmless wherever it is copied.
// The record goes beside the exe, named "<exe path>.log", as UTF-16 lines:
//   command line, working folder, show command (-1 when the start-up information gives none).
// It is written under a temporary name and renamed, so a reader never sees half a record.
#include <windows.h>
#include <string>

int wmain()
{
    wchar_t exe[MAX_PATH] = {};
    GetModuleFileNameW(NULL, exe, MAX_PATH);
    wchar_t folder[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, folder);
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    int show = (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : -1;

    std::wstring record = std::wstring(GetCommandLineW()) + L"\r\n" + folder + L"\r\n" + std::to_wstring(show) + L"\r\n";
    std::wstring log = std::wstring(exe) + L".log";
    std::wstring partial = log + L".part";
    HANDLE file = CreateFileW(partial.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    DWORD written = 0;
    WriteFile(file, record.data(), (DWORD)(record.size() * sizeof(wchar_t)), &written, NULL);
    CloseHandle(file);
    MoveFileExW(partial.c_str(), log.c_str(), MOVEFILE_REPLACE_EXISTING);
    return 0;
}
