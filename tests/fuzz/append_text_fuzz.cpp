// AppendText and CopyText against a plain model: any destination (also one with no NUL at
// all), any source, any capacity. Only the units from the old end of the text up to the new
// terminator may change; the array is exactly capacity units long, so a write or read past
// it stops the run.
// kq-fuzz-sources: text/text.cpp
#include "fuzz_support.h"
#include "text/text.h"

using fuzz::Text;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    bool copy = input.Byte() & 1;
    int capacity = 1 + input.Unit() % 4096;
    // The destination's first units; with as many units as the capacity there is no NUL.
    int filled = input.Unit() % (capacity + 1);
    std::vector<wchar_t> destination = fuzz::Buffer(capacity);
    for (int i = 0; i < filled; i++)
        destination[i] = (wchar_t)input.Unit();
    if (filled < capacity)
        destination[filled] = 0;
    const std::vector<wchar_t> before = destination;
    Text source = input.TextUpTo(8192);
    std::vector<wchar_t> sourceUnits = fuzz::Terminated(source);

    int length = copy ? CopyText(destination.data(), sourceUnits.data(), capacity)
                      : AppendText(destination.data(), sourceUnits.data(), capacity);

    // Model: the write position is the old text's length, at most capacity - 1; the source
    // follows as far as it fits.
    int start = 0;
    if (!copy)
        while (start < capacity - 1 && before[start] != 0)
            start++;
    int copied = (int)source.size() < capacity - 1 - start ? (int)source.size() : capacity - 1 - start;
    Text expected;
    for (int i = 0; i < start; i++)
        expected += (char16_t)before[i];
    expected += fuzz::Cut(source, copied);

    FUZZ_EXPECT_TEXT(expected, fuzz::Read(destination.data(), capacity, "destination"));
    FUZZ_CHECK(length == start + copied);
    for (int i = length + 1; i < capacity; i++)
        FUZZ_CHECK(destination[i] == before[i]);
    return 0;
}
