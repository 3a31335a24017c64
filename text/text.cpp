// Bounded UTF-16 text routines (see text.h). No allocation, no cached lengths: the end of
// a text is found by scanning on every call, which costs nothing at the sizes used here.
#include "text.h"

int AppendText(wchar_t *destination, const wchar_t *source, int capacity)
{
    int p = 0;
    while (p < capacity - 1 && destination[p] != 0)
        p++;
    // The room is tested first: no unit of source is read that could not be written.
    while (p < capacity - 1 && *source != 0)
        destination[p++] = *source++;
    destination[p] = 0;
    return p;
}

int CopyText(wchar_t *destination, const wchar_t *source, int capacity)
{
    destination[0] = 0;
    return AppendText(destination, source, capacity);
}

int JoinPath(wchar_t (&destination)[PathCapacity], const wchar_t *directory, const wchar_t *name)
{
    CopyText(destination, directory);
    AppendText(destination, L"\\");
    return AppendText(destination, name);
}

int FormatUnsigned(unsigned int value, wchar_t (&destination)[NumberCapacity])
{
    wchar_t digits[10];
    int count = 0;
    do {
        digits[count++] = (wchar_t)(L'0' + value % 10);
        value /= 10;
    } while (value != 0);
    for (int i = 0; i < count; i++)
        destination[i] = digits[count - 1 - i];
    destination[count] = 0;
    return count;
}

int AppendNumber(wchar_t *destination, unsigned int value, int capacity)
{
    wchar_t digits[NumberCapacity];
    FormatUnsigned(value, digits);
    return AppendText(destination, digits, capacity);
}

int TextLength(const wchar_t *text)
{
    int n = 0;
    while (text[n] != 0)
        n++;
    return n;
}
