// JoinPath against a plain model: the directory's first 259 units, one backslash and the
// name, the whole cut to 259 units, in an array of exactly 260.
// kq-fuzz-sources: text/text.cpp
#include "fuzz_support.h"
#include "text/text.h"

using fuzz::Text;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    Text directory = input.TextUpTo(600);
    Text name = input.TextUpTo(600);
    std::vector<wchar_t> directoryUnits = fuzz::Terminated(directory);
    std::vector<wchar_t> nameUnits = fuzz::Terminated(name);
    std::vector<wchar_t> path = fuzz::Buffer(PathCapacity);

    int length = JoinPath(fuzz::Array<PathCapacity>(path), directoryUnits.data(), nameUnits.data());

    Text expected = fuzz::Cut(fuzz::Cut(directory, PathCapacity - 1) + u"\\" + name, PathCapacity - 1);
    FUZZ_EXPECT_TEXT(expected, fuzz::Read(path.data(), PathCapacity, "path"));
    FUZZ_CHECK(length == (int)expected.size());
    return 0;
}
