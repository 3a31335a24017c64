// "Puertos COM": the serial ports listed under HKLM\HARDWARE\DEVICEMAP\SERIALCOMM.
#pragma once
#include <windows.h>

// Reads the key and shows the report in a box owned by owner.
void SerialPortReport(HWND owner);
