// Bounded UTF-16 text routines. Every composed text of the launcher is built with these:
// each write takes the destination's capacity in units (terminator included) and cuts
// silently what does not fit, always leaving the text NUL-terminated.
// Pure code: no platform calls, so it builds and is tested anywhere.
#pragma once

// Number of elements of a fixed array: the one way to pass a buffer's capacity.
template <typename T, unsigned N>
constexpr int CountOf(T (&)[N]) { return (int)N; }

enum {
    PathCapacity = 260,   // a path: the platform's limit, 259 units and the NUL
    LabelCapacity = 64,   // a button label: 63 units and the NUL
    NumberCapacity = 11   // the decimal text of any 32-bit value and the NUL
};

// Appends source to the text in destination; returns the new length in units.
int AppendText(wchar_t *destination, const wchar_t *source, int capacity);

// Copies source over whatever destination holds (an append to an empty text).
int CopyText(wchar_t *destination, const wchar_t *source, int capacity);

// Builds directory, one backslash and name into a 260-unit buffer; returns the length.
int JoinPath(wchar_t *destination, const wchar_t *directory, const wchar_t *name);

// Writes value in decimal (no sign, no padding) into at least 11 units; returns the digit count.
int FormatUnsigned(unsigned int value, wchar_t *destination);

// Length of a NUL-terminated text in units.
int TextLength(const wchar_t *text);
