// A window-procedure hook that the benchmark driver puts into the launcher's GUI thread to
// count how often the two status fields are given a text (WM_SETTEXT, which SetWindowTextW
// sends). The counters live in a named shared mapping that the driver creates and reads;
// the driver also writes there which windows to watch. Nothing here changes a message.
#include <windows.h>

#include "message_counter.h"

static MessageCounters *Counters()
{
    static MessageCounters *counters;
    if (!counters) {
        HANDLE mapping = OpenFileMappingW(FILE_MAP_ALL_ACCESS, FALSE, MessageCountersName);
        if (mapping)
            counters = (MessageCounters *)MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof *counters);
    }
    return counters;
}

extern "C" __declspec(dllexport) LRESULT CALLBACK CountSentMessages(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION) {
        const CWPSTRUCT *sent = (const CWPSTRUCT *)lParam;
        MessageCounters *counters = Counters();
        if (counters && sent->message == WM_SETTEXT) {
            ULONGLONG window = (ULONGLONG)(ULONG_PTR)sent->hwnd;
            if (window == counters->pathField)
                InterlockedIncrement(&counters->pathFieldTexts);
            else if (window == counters->clockField)
                InterlockedIncrement(&counters->clockFieldTexts);
            InterlockedIncrement(&counters->allTexts);
        }
    }
    return CallNextHookEx(NULL, code, wParam, lParam);
}

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
