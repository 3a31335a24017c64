// Bounded UTF-16 text routines. Every composed text of the launcher is built with these:
// each write is bounded by the destination's capacity in units (terminator included) and
// cuts silently what does not fit, always leaving the text NUL-terminated. The capacity is
// in the destination's type: a fixed array of a named capacity, so the compiler rejects a
// buffer of the wrong size and no call repeats a size.
// Pure code: no platform calls, so it builds and is tested anywhere.
#pragma once

// Number of elements of a fixed array: the one way to pass a buffer's capacity.
template <typename T, unsigned N>
constexpr int CountOf(T (&)[N]) { return (int)N; }

enum {
    PathCapacity = 260,                   // a path: the platform's limit, 259 units and the NUL
    PathTextCapacity = PathCapacity + 8,  // a path and a few units around it: quotes, a switch
    LabelCapacity = 64,                   // a button label: 63 units and the NUL
    NumberCapacity = 11                   // the decimal text of any 32-bit value and the NUL
};

// Appends source to the text in destination, capacity units; returns the new length in units.
// The one routine behind every append: the array forms below pass it their own capacity.
int AppendText(wchar_t *destination, const wchar_t *source, int capacity);

// Copies source over whatever destination holds (an append to an empty text).
int CopyText(wchar_t *destination, const wchar_t *source, int capacity);

// Appends value in decimal (FormatUnsigned's digits); returns the new length in units.
int AppendNumber(wchar_t *destination, unsigned int value, int capacity);

// The same into a fixed array, whose length is the capacity. Inline forwarders only, so no
// copy of the routine is made per array size.
template <int N>
inline int AppendText(wchar_t (&destination)[N], const wchar_t *source) { return AppendText(destination, source, N); }
template <int N>
inline int CopyText(wchar_t (&destination)[N], const wchar_t *source) { return CopyText(destination, source, N); }

// Copies the units of source up to its first NUL but never more than count of them (nor more
// than the array holds), so a text whose end is known by its length (a platform buffer that
// may lack a terminator, a field before a separator) is cut there; returns the length copied.
// A copy into count + 1 units stops after count of them without reading the next unit.
template <int N>
inline int CopyTextAtMost(wchar_t (&destination)[N], const wchar_t *source, int count)
{
    return CopyText(destination, source, count < N - 1 ? count + 1 : N);
}
template <int N>
inline int AppendNumber(wchar_t (&destination)[N], unsigned int value) { return AppendNumber(destination, value, N); }

// Builds directory, one backslash and name into a path; returns the length.
int JoinPath(wchar_t (&destination)[PathCapacity], const wchar_t *directory, const wchar_t *name);

// Writes value in decimal (no sign, no padding); returns the digit count.
int FormatUnsigned(unsigned int value, wchar_t (&destination)[NumberCapacity]);

// Length of a NUL-terminated text in units.
int TextLength(const wchar_t *text);
