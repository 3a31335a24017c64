// The text of the clock field: time, date and free memory. Pure code with no platform
// calls, so it builds and is tested anywhere.
#pragma once

enum { ClockTextCapacity = 128 };  // the longest text that can arise is 46 units

// Builds "hh:mm   dd/mm/yyyy" and, when hasMemory, "   RAM libre: N MB" into 128 units.
// Every field but the year has exactly two digits; the year and N have no leading zeros.
void FormatClockText(wchar_t *text, unsigned short year, unsigned short month, unsigned short day,
                     unsigned short hour, unsigned short minute, bool hasMemory, unsigned int freeMiB);
