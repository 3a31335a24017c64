// The two places of the local help page: the product folder's RU-dodi-obd\index.html, then
// the same beside the executable, each joined like JoinPath (cut to 259 units) into exactly
// 260 units.
// kq-fuzz-sources: text/text.cpp commands/utility_commands_text.cpp
#include "fuzz_support.h"
#include "commands/utility_commands_text.h"
#include "text/text.h"

using fuzz::Text;

static Text Join(const Text &directory, const Text &name)
{
    return fuzz::Cut(fuzz::Cut(directory, PathCapacity - 1) + u"\\" + name, PathCapacity - 1);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    Text folderPath = input.TextUpTo(400);
    Text programDir = input.TextUpTo(400);
    std::vector<wchar_t> folderUnits = fuzz::Terminated(folderPath);
    std::vector<wchar_t> programDirUnits = fuzz::Terminated(programDir);
    std::vector<wchar_t> first = fuzz::Buffer(PathCapacity);
    std::vector<wchar_t> second = fuzz::Buffer(PathCapacity);

    BuildHelpPagePaths(fuzz::Array<PathCapacity>(first), fuzz::Array<PathCapacity>(second), folderUnits.data(),
                       programDirUnits.data());

    FUZZ_EXPECT_TEXT(Join(Join(folderPath, u"RU-dodi-obd"), u"index.html"), fuzz::Read(first.data(), PathCapacity, "first"));
    FUZZ_EXPECT_TEXT(Join(programDir, u"RU-dodi-obd\\index.html"), fuzz::Read(second.data(), PathCapacity, "second"));
    return 0;
}
