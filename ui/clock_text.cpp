// The clock field's text (see clock_text.h), built piece by piece with the bounded text
// routines at the field's capacity.
#include "clock_text.h"
#include "../text/text.h"

// Appends the tens and units digits of value, so values below 10 get a leading zero.
static void AppendTwoDigits(wchar_t *text, unsigned short value)
{
    wchar_t digits[3] = {(wchar_t)(L'0' + value / 10 % 10), (wchar_t)(L'0' + value % 10), 0};
    AppendText(text, digits, ClockTextCapacity);
}

static void AppendNumber(wchar_t *text, unsigned int value)
{
    wchar_t digits[16];
    FormatUnsigned(value, digits);
    AppendText(text, digits, ClockTextCapacity);
}

void FormatClockText(wchar_t *text, unsigned short year, unsigned short month, unsigned short day,
                     unsigned short hour, unsigned short minute, bool hasMemory, unsigned int freeMiB)
{
    text[0] = 0;
    AppendTwoDigits(text, hour);
    AppendText(text, L":", ClockTextCapacity);
    AppendTwoDigits(text, minute);
    AppendText(text, L"   ", ClockTextCapacity);
    AppendTwoDigits(text, day);
    AppendText(text, L"/", ClockTextCapacity);
    AppendTwoDigits(text, month);
    AppendText(text, L"/", ClockTextCapacity);
    AppendNumber(text, year);
    if (!hasMemory)
        return;
    AppendText(text, L"   RAM libre: ", ClockTextCapacity);
    AppendNumber(text, freeMiB);
    AppendText(text, L" MB", ClockTextCapacity);
}
