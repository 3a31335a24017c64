// The two status fields at the bottom of the main window. The path field shows where the
// button under the mouse points, so the technician sees the expected path before clicking;
// the clock field shows the time, the date and the free physical memory. Both run on the
// main window's timers.
#include "status_line.h"
#include "controls.h"
#include "drawing.h"
#include "status_line_text.h"

// Made once with the main window; only this file writes them.
static HWND PathField;
static HWND ClockField;

// The path field shows paths exactly: an "&" in a path is a character, not a mnemonic.
static const DWORD PathFieldStyle = WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX;
static const DWORD ClockFieldStyle = WS_CHILD | WS_VISIBLE | SS_RIGHT;

void CreateStatusFields(HWND window)
{
    PathField = CreateChild(window, L"STATIC", Config.programDir, PathFieldStyle, PathFieldRect, 0);
    ClockField = CreateChild(window, L"STATIC", L"", ClockFieldStyle, ClockFieldRect, 0);
    GiveFont(PathField, LabelFont);
    GiveFont(ClockField, LabelFont);
}

void UpdatePathField(HWND window)
{
    POINT cursor = {0, 0};
    GetCursorPos(&cursor);
    HWND hit = WindowFromPoint(cursor);
    // Only the main window's own controls have paths; anything else reads as id 0.
    unsigned int id = hit && GetParent(hit) == window ? (unsigned int)GetDlgCtrlID(hit) : 0;
    const wchar_t *path = HoverPath(&Config, id);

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
