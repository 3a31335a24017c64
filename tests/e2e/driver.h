// Drives the real launcher from outside, as a user and the system would: copies it into a
// folder of its own, starts it, finds its windows and waits for it to end. Every wait is a
// poll with a deadline, never a fixed sleep.
#pragma once
#include <windows.h>
#include <string>

namespace kq {

// The executable under test (KQ_EXE_UNDER_TEST, a host path), as a Windows path.
std::wstring ExeUnderTest();

// Folder of the test programs (KQ_TEST_BIN), as a Windows path.
std::wstring TestBinDir();

// A host path as Wine sees it on drive Z:.
std::wstring HostToWindowsPath(const std::string &hostPath);

// Polls condition every few milliseconds until it holds or the deadline passes.
template <typename Condition>
bool WaitFor(Condition condition, DWORD timeoutMs)
{
    DWORD start = GetTickCount();
    for (;;) {
        if (condition()) return true;
        if (GetTickCount() - start > timeoutMs) return false;
        Sleep(10);
    }
}

std::string ReadFileBytes(const std::wstring &path);       // "<missing>" when it cannot be read
bool WriteFileBytes(const std::wstring &path, const std::string &bytes);
bool FileExists(const std::wstring &path);

// A fresh folder under the temporary folder, removed with everything in it at the end.
class TempFolder {
public:
    explicit TempFolder(const std::wstring &name = L"kq e2e \u00E1rbol");
    ~TempFolder();
    const std::wstring &Path() const { return path_; }
    std::wstring operator/(const std::wstring &name) const { return path_ + L"\\" + name; }

private:
    std::wstring path_;
};

// Deletes a folder and everything below it.
void RemoveTree(const std::wstring &path);

// One running copy of the launcher.
class Launcher {
public:
    ~Launcher();
    // Copies the executable under test into folder (as exeName) and starts it there.
    bool Start(const std::wstring &folder, const std::wstring &exeName = L"KQLumenta.exe");
    // Waits for the main window ("KQLumentaMenu" of this process) and returns it.
    HWND WaitForMainWindow(DWORD timeoutMs = 15000);
    // Waits for the process to end; returns its exit code, or STILL_ACTIVE on time-out.
    DWORD WaitForExit(DWORD timeoutMs = 15000);
    // Asks every top-level window of the process to close (WM_CLOSE).
    void CloseWindows();
    DWORD ProcessId() const { return info_.dwProcessId; }
    HANDLE Process() const { return info_.hProcess; }
    bool Running() const;

private:
    PROCESS_INFORMATION info_ = {};
};

// Top-level window of the given process and class, or NULL.
HWND FindProcessWindow(DWORD processId, const wchar_t *className);

}  // namespace kq
