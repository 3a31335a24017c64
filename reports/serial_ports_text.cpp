// The text of the serial port report from the values of the SERIALCOMM key as the registry
// enumeration gave them back: which values count, where the list stops, and how a name
// without a terminator is cut. No platform calls: the registry is handed in as a reader.
#include "serial_ports_text.h"
#include "../text/text.h"

static const wchar_t NoPortText[] =
    L"No se detectaron puertos COM.\r\n\r\n"
    L"Conecta el cable USB-serie, instala su driver y vuelve a intentar.\r\n"
    L"Los cables con chip CH340 o FTDI necesitan driver aparte en Windows XP.";

// Appends the line of one port: two spaces, the port, three spaces, the device in parentheses.
static void AppendPortLine(wchar_t (&report)[SerialReportCapacity], const SerialValue *value)
{
    wchar_t port[SerialDataBytes / 2 + 1];
    wchar_t device[SerialNameCapacity];

    // A registry text need not end in a NUL: it is cut at the length the call returned,
    // itself held to the buffer it was returned in.
    unsigned long dataBytes = value->dataBytes;
    if (dataBytes > SerialDataBytes)
        dataBytes = SerialDataBytes;
    CopyTextAtMost(port, value->data, (int)(dataBytes / 2));
    unsigned long nameLength = value->nameLength;
    if (nameLength > SerialNameCapacity - 1)
        nameLength = SerialNameCapacity - 1;
    CopyTextAtMost(device, value->name, (int)nameLength);

    AppendText(report, L"  ");
    AppendText(report, port);
    AppendText(report, L"   (");
    AppendText(report, device);
    AppendText(report, L")\r\n");
}

unsigned int BuildSerialPortText(SerialValueReader read, void *context, wchar_t (&report)[SerialReportCapacity])
{
    unsigned int ports = 0;
    CopyText(report, L"Puertos COM detectados:\r\n\r\n");

    if (read != nullptr) {
        SerialValue value;
        // The first failing call ends the list: no more values, or a name or data too long
        // for the buffers; nothing after it is listed.
        for (unsigned int index = 0; index < SerialIndexLimit; index++) {
            read(context, index, &value);
            if (value.result != SerialReadSuccess)
                break;
            if (value.type == SerialPortValueType) {
                AppendPortLine(report, &value);
                ports++;
            }
        }
    }

    if (ports > 0)
        AppendText(report, L"\r\nUsa ese COM en FORScan o VCDS-Lite.");
    else
        CopyText(report, NoPortText);
    return ports;
}
