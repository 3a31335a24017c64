// The parameters handed to Notepad for a document: a quotation mark, the path and a
// quotation mark, cut to 267 units, in exactly 268. A path within its 259 units always
// arrives whole.
// kq-fuzz-sources: text/text.cpp commands/launch_text.cpp
#include "fuzz_support.h"
#include "commands/launch_text.h"
#include "text/text.h"

using fuzz::Text;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    Text path = input.TextUpTo(1000);
    std::vector<wchar_t> pathUnits = fuzz::Terminated(path);
    std::vector<wchar_t> parameters = fuzz::Buffer(NotepadParametersCapacity);

    BuildNotepadParameters(fuzz::Array<NotepadParametersCapacity>(parameters), pathUnits.data());

    const int limit = NotepadParametersCapacity - 1;
    Text expected = fuzz::Cut(fuzz::Cut(u"\"" + path, limit) + u"\"", limit);
    FUZZ_EXPECT_TEXT(expected, fuzz::Read(parameters.data(), NotepadParametersCapacity, "parameters"));
    if (path.size() <= PathCapacity - 1)
        FUZZ_CHECK(expected == u"\"" + path + u"\"");
    return 0;
}
