// FormatUnsigned against the C++ library's decimal text, into exactly 11 units.
// kq-fuzz-sources: text/text.cpp
#include "fuzz_support.h"
#include "text/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    unsigned int value = input.Word();
    std::vector<wchar_t> digits = fuzz::Buffer(NumberCapacity);

    int count = FormatUnsigned(value, fuzz::Array<NumberCapacity>(digits));

    std::string decimal = std::to_string(value);
    FUZZ_EXPECT_TEXT(fuzz::Text(decimal.begin(), decimal.end()), fuzz::Read(digits.data(), NumberCapacity, "digits"));
    FUZZ_CHECK(count == (int)decimal.size());
    return 0;
}
