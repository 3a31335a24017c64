// The serial port report against a plain model, for any list of registry values: failing
// calls, other types, names up to 127 units, data of 0 to 256 bytes with or without a NUL.
// Values are asked for by index from 0, never past the first failing call nor past index
// 31; a port name never takes a unit beyond the bytes the call returned (the units there
// hold a marker that the model never expects); the report is cut at 899 units in exactly
// 900, and with no port the whole text is the no-port text.
// kq-fuzz-sources: text/text.cpp reports/serial_ports_text.cpp
#include "fuzz_support.h"
#include "reports/serial_ports_text.h"

using fuzz::Text;

enum { Success = 0, MoreData = 234, NoMoreItems = 259, StringType = 1 };

const char16_t Beyond = u'#';  // fills the data units after the returned bytes

struct Value {
    long result;
    unsigned long type;
    Text name;
    std::vector<char16_t> data;  // the units of the returned bytes, an odd last byte included
    unsigned long dataBytes;
};

static struct {
    std::vector<Value> values;  // index 0..31
    unsigned int asked;
    bool ended;                 // a failing call was answered
} Registry;

static void Read(void *context, unsigned int index, SerialValue *value)
{
    FUZZ_CHECK(context == &Registry);
    FUZZ_CHECK(!Registry.ended);
    FUZZ_CHECK(index == Registry.asked);
    FUZZ_CHECK(index < (unsigned int)SerialIndexLimit);
    Registry.asked++;
    const Value &v = Registry.values[index];
    value->result = v.result;
    value->type = v.type;
    fuzz::Put(value->name, SerialNameCapacity, v.name);
    value->nameLength = (unsigned long)v.name.size();
    for (int i = 0; i < SerialDataBytes / 2; i++)
        value->data[i] = (wchar_t)(i < (int)v.data.size() ? v.data[i] : Beyond);
    value->dataBytes = v.dataBytes;
    Registry.ended = v.result != Success;
}

// The port name: the data's units up to the first NUL, within the whole units returned;
// with an odd count the last half unit may count or not.
static Text PortName(const Value &v, bool halfUnitCounts)
{
    size_t units = v.dataBytes / 2 + (halfUnitCounts ? v.dataBytes % 2 : 0);
    Text name;
    for (size_t i = 0; i < units && v.data[i] != 0; i++)
        name += v.data[i];
    return name;
}

static Text Model(bool keyOpened, bool halfUnitCounts, unsigned int *ports)
{
    const int limit = SerialReportCapacity - 1;
    Text text = u"Puertos COM detectados:\r\n\r\n";
    *ports = 0;
    for (unsigned int index = 0; keyOpened && index < (unsigned int)SerialIndexLimit; index++) {
        const Value &v = Registry.values[index];
        if (v.result != Success)
            break;
        if (v.type != StringType)
            continue;
        text += u"  " + PortName(v, halfUnitCounts) + u"   (" + v.name + u")\r\n";
        ++*ports;
    }
    if (*ports == 0)
        return u"No se detectaron puertos COM.\r\n\r\n"
               u"Conecta el cable USB-serie, instala su driver y vuelve a intentar.\r\n"
               u"Los cables con chip CH340 o FTDI necesitan driver aparte en Windows XP.";
    return fuzz::Cut(text + u"\r\nUsa ese COM en FORScan o VCDS-Lite.", limit);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    bool keyOpened = (input.Byte() & 1) == 0;
    Registry.values.assign(SerialIndexLimit, Value());
    for (Value &v : Registry.values) {
        uint8_t kind = input.Byte();
        v.result = kind % 16 == 15 ? NoMoreItems : kind % 16 == 14 ? MoreData : Success;
        v.type = kind & 0x10 ? StringType : (unsigned long)(kind >> 5);
        v.name = input.TextUpTo(SerialNameCapacity - 1);
        v.dataBytes = input.Unit() % (SerialDataBytes + 1);
        v.data.assign((v.dataBytes + 1) / 2, 0);
        for (char16_t &unit : v.data)
            unit = input.Unit();
        if (v.dataBytes % 2)
            v.data.back() = (char16_t)(v.data.back() & 0xFF);  // only the low byte was returned
    }
    Registry.asked = 0;
    Registry.ended = false;
    std::vector<wchar_t> report = fuzz::Buffer(SerialReportCapacity);

    unsigned int ports = BuildSerialPortText(keyOpened ? Read : NULL, &Registry, fuzz::Array<SerialReportCapacity>(report));

    Text actual = fuzz::Read(report.data(), SerialReportCapacity, "report");
    unsigned int expectedPorts = 0;
    Text expected = Model(keyOpened, false, &expectedPorts);
    if (actual != expected)
        expected = Model(keyOpened, true, &expectedPorts);
    FUZZ_EXPECT_TEXT(expected, actual);
    FUZZ_CHECK(ports == expectedPorts);
    if (!keyOpened)
        FUZZ_CHECK(Registry.asked == 0);
    return 0;
}
