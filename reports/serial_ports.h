// "Puertos COM": the serial ports listed under HKLM\HARDWARE\DEVICEMAP\SERIALCOMM.
#pragma once

void SerialPortReport();
