// The text of the warning for a missing program or document: the fixed message, then the
// path, cut to 519 units, in exactly 520. The launcher's own messages with a path within its
// 259 units always fit whole.
// kq-fuzz-sources: text/text.cpp commands/launch_text.cpp
#include "fuzz_support.h"
#include "commands/launch_text.h"
#include "text/text.h"

using fuzz::Text;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    Text message = input.TextUpTo(1000);
    Text path = input.TextUpTo(1000);
    std::vector<wchar_t> messageUnits = fuzz::Terminated(message);
    std::vector<wchar_t> pathUnits = fuzz::Terminated(path);
    std::vector<wchar_t> text = fuzz::Buffer(MissingMessageCapacity);

    BuildMissingMessage(fuzz::Array<MissingMessageCapacity>(text), messageUnits.data(), pathUnits.data());

    FUZZ_EXPECT_TEXT(fuzz::Cut(message + path, MissingMessageCapacity - 1),
                     fuzz::Read(text.data(), MissingMessageCapacity, "message"));
    return 0;
}
