// The two status fields at the bottom of the main window. PathField shows where the button
// under the mouse points, so the technician sees the expected path before clicking; ClockField
// shows the time, the date and the free physical memory. Both run on the main window's timers.
#include "status_line.h"
#include "main_window.h"
#include "../text/text.h"

const wchar_t *HoverPath(HWND window, HWND parent)
{
    if (!window || parent != LauncherWindow)
        return Config.programDir;
    for (int i = 0; i < ProgramCount; i++)
        if (window == ProgramButtons[i])
            return Config.programs[i].path;
    if (window == ProgramButtons[ProgramCount])
        return Config.folderPath;
    for (int i = 0; i < DocumentCount; i++)
        if (window == DocumentButtons[i])
            return Config.documents[i].path;
    return Config.programDir;
}

void UpdatePathField()
{
    POINT cursor = {0, 0};
    GetCursorPos(&cursor);
    HWND window = WindowFromPoint(cursor);
    const wchar_t *path = HoverPath(window, window ? GetParent(window) : NULL);

    // The field itself remembers what it shows; a resting mouse never repaints it.
    static wchar_t shown[PathFieldReadCapacity];
    shown[0] = 0;
    GetWindowTextW(PathField, shown, CountOf(shown));
    if (lstrcmpW(shown, path) != 0)
        SetWindowTextW(PathField, path);
}

void UpdateClockField()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    MEMORYSTATUSEX memory;
    memory.dwLength = sizeof memory;
    bool hasMemory = GlobalMemoryStatusEx(&memory) != 0;
    unsigned int freeMiB = hasMemory ? (unsigned int)(memory.ullAvailPhys >> 20) : 0;

    static wchar_t text[ClockTextCapacity];
    FormatClockText(text, now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, hasMemory, freeMiB);
    SetWindowTextW(ClockField, text);
}
