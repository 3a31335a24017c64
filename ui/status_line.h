// The status line: the path behind the button under the mouse, and the clock field.
#pragma once

enum { ClockTextCapacity = 128 };

void UpdatePathField();
void UpdateClockField();

// Builds "hh:mm   dd/mm/yyyy" and, when hasMemory, "   RAM libre: N MB" into 128 units.
void FormatClockText(wchar_t *text, unsigned short year, unsigned short month, unsigned short day,
                     unsigned short hour, unsigned short minute, bool hasMemory, unsigned int freeMiB);
