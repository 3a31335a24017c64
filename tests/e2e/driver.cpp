// Implementation of the launcher driver (see driver.h).
#include "driver.h"
#include <vector>

namespace kq {

std::wstring HostToWindowsPath(const std::string &hostPath)
{
    std::wstring path = L"Z:";
    for (char c : hostPath)
        path += c == '/' ? L'\\' : (wchar_t)(unsigned char)c;
    return path;
}

static std::wstring PathFromEnvironment(const wchar_t *name)
{
    wchar_t value[1024] = {};
    DWORD n = GetEnvironmentVariableW(name, value, 1024);
    if (n == 0 || n >= 1024) return L"";
    std::string host;
    for (DWORD i = 0; i < n; i++) host += (char)value[i];
    return host.empty() || host[0] != '/' ? std::wstring(value) : HostToWindowsPath(host);
}

std::wstring ExeUnderTest() { return PathFromEnvironment(L"KQ_EXE_UNDER_TEST"); }
std::wstring TestBinDir() { return PathFromEnvironment(L"KQ_TEST_BIN"); }

std::string ReadFileBytes(const std::wstring &path)
{
    HANDLE f = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_EXISTING, 0, NULL);
    if (f == INVALID_HANDLE_VALUE) return "<missing>";
    std::string bytes(GetFileSize(f, NULL), '\0');
    DWORD n = 0;
    if (!bytes.empty()) ReadFile(f, &bytes[0], (DWORD)bytes.size(), &n, NULL);
    CloseHandle(f);
    bytes.resize(n);
    return bytes;
}

bool WriteFileBytes(const std::wstring &path, const std::string &bytes)
{
    HANDLE f = CreateFileW(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (f == INVALID_HANDLE_VALUE) return false;
    DWORD n = 0;
    BOOL ok = WriteFile(f, bytes.data(), (DWORD)bytes.size(), &n, NULL);
    CloseHandle(f);
    return ok && n == bytes.size();
}

bool FileExists(const std::wstring &path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

void RemoveTree(const std::wstring &path)
{
    DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        WIN32_FIND_DATAW data;
        HANDLE find = FindFirstFileW((path + L"\\*").c_str(), &data);
        if (find != INVALID_HANDLE_VALUE) {
            do {
                std::wstring name = data.cFileName;
                if (name != L"." && name != L"..") RemoveTree(path + L"\\" + name);
            } while (FindNextFileW(find, &data));
            FindClose(find);
        }
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        RemoveDirectoryW(path.c_str());
    } else {
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(path.c_str());
    }
}

TempFolder::TempFolder(const std::wstring &name)
{
    static int counter = 0;
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    path_ = std::wstring(temp) + name + L" " + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(counter++);
    RemoveTree(path_);
    CreateDirectoryW(path_.c_str(), NULL);
}

TempFolder::~TempFolder() { RemoveTree(path_); }

Launcher::~Launcher()
{
    if (info_.hProcess) {
        if (Running()) {
            CloseWindows();
            if (WaitForSingleObject(info_.hProcess, 3000) != WAIT_OBJECT_0) TerminateProcess(info_.hProcess, 1);
        }
        CloseHandle(info_.hProcess);
        CloseHandle(info_.hThread);
    }
}

bool Launcher::Start(const std::wstring &folder, const std::wstring &exeName)
{
    std::wstring exe = folder + L"\\" + exeName;
    if (!CopyFileW(ExeUnderTest().c_str(), exe.c_str(), FALSE)) return false;
    std::wstring commandLine = L"\"" + exe + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    if (!CreateProcessW(exe.c_str(), &commandLine[0], NULL, NULL, FALSE, 0, NULL, folder.c_str(), &startup, &info_))
        return false;
    return true;
}

bool Launcher::Running() const
{
    return info_.hProcess && WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT;
}

HWND FindProcessWindow(DWORD processId, const wchar_t *className)
{
    struct Search { DWORD pid; const wchar_t *cls; HWND found; } search = {processId, className, NULL};
    EnumWindows(
        [](HWND window, LPARAM lParam) -> BOOL {
            Search *s = (Search *)lParam;
            DWORD pid = 0;
            GetWindowThreadProcessId(window, &pid);
            wchar_t cls[64] = {};
            GetClassNameW(window, cls, 64);
            if (pid == s->pid && (s->cls == NULL || lstrcmpW(cls, s->cls) == 0)) {
                s->found = window;
                return FALSE;
            }
            return TRUE;
        },
        (LPARAM)&search);
    return search.found;
}

HWND Launcher::WaitForMainWindow(DWORD timeoutMs)
{
    HWND window = NULL;
    WaitFor([&] { return (window = FindProcessWindow(info_.dwProcessId, L"KQLumentaMenu")) != NULL && IsWindowVisible(window); },
            timeoutMs);
    return window;
}

void Launcher::CloseWindows()
{
    std::vector<HWND> windows;
    struct Collect { DWORD pid; std::vector<HWND> *list; } collect = {info_.dwProcessId, &windows};
    EnumWindows(
        [](HWND window, LPARAM lParam) -> BOOL {
            Collect *c = (Collect *)lParam;
            DWORD pid = 0;
            GetWindowThreadProcessId(window, &pid);
            if (pid == c->pid) c->list->push_back(window);
            return TRUE;
        },
        (LPARAM)&collect);
    for (HWND window : windows) PostMessageW(window, WM_CLOSE, 0, 0);
}

DWORD Launcher::WaitForExit(DWORD timeoutMs)
{
    if (WaitForSingleObject(info_.hProcess, timeoutMs) != WAIT_OBJECT_0) return STILL_ACTIVE;
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(info_.hProcess, &code);
    return code;
}

}  // namespace kq
