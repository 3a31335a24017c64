// The counters that the message-counting hook (message_counter.cpp) keeps for the benchmark
// driver, in a named shared mapping both processes open.
#pragma once
#include <windows.h>

static const wchar_t MessageCountersName[] = L"Local\\KQBenchMessageCounters";

struct MessageCounters {
    ULONGLONG pathField;      // the windows to watch, written by the driver
    ULONGLONG clockField;
    volatile LONG pathFieldTexts;   // WM_SETTEXT received by each
    volatile LONG clockFieldTexts;
    volatile LONG allTexts;         // WM_SETTEXT to any window of the hooked thread
};
