// For tests that put guard units after a builder's buffer: the builders take fixed arrays
// of their named capacity, so a test hands them the leading units of a longer array and
// then checks that the units after them were never written.
#pragma once

// The first N units of array, as the N-unit array a builder takes.
template <int N, int M>
wchar_t (&LeadingUnits(wchar_t (&array)[M]))[N]
{
    static_assert(N < M, "the guard units follow the builder's array");
    return *reinterpret_cast<wchar_t (*)[N]>(array);
}
