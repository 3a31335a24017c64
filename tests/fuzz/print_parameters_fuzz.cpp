// The parameters that make Notepad print the short manual: "/p ", a quotation mark, the
// path and a quotation mark, cut to 267 units, in exactly 268. A path within its 259 units
// always arrives whole.
// kq-fuzz-sources: text/text.cpp commands/utility_commands_text.cpp
#include "fuzz_support.h"
#include "commands/utility_commands_text.h"
#include "text/text.h"

using fuzz::Text;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    Text path = input.TextUpTo(1000);
    std::vector<wchar_t> pathUnits = fuzz::Terminated(path);
    std::vector<wchar_t> parameters = fuzz::Buffer(PrintParametersCapacity);

    BuildPrintParameters(fuzz::Array<PrintParametersCapacity>(parameters), pathUnits.data());

    const int limit = PrintParametersCapacity - 1;
    Text expected = fuzz::Cut(fuzz::Cut(u"/p \"" + path, limit) + u"\"", limit);
    FUZZ_EXPECT_TEXT(expected, fuzz::Read(parameters.data(), PrintParametersCapacity, "parameters"));
    if (path.size() <= PathCapacity - 1)
        FUZZ_CHECK(expected == u"/p \"" + path + u"\"");
    return 0;
}
