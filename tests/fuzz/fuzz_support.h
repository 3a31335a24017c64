// Shared by the fuzz targets: the fuzzer's bytes read as numbers and UTF-16 texts, buffers
// of exactly their capacity (so AddressSanitizer stops any unit read or written past the
// end), and the check that ends a run with both texts printed.
// Built natively with -fshort-wchar: wchar_t is then the launcher's 16-bit unit. The C
// library's wide routines still assume 32 bits, so nothing here calls them; texts are
// std::u16string and every comparison is done on those.
#pragma once
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string>
#include <vector>

static_assert(sizeof(wchar_t) == 2, "build with -fshort-wchar: the launcher's texts are UTF-16");

namespace fuzz {

typedef std::u16string Text;

// Unit that fills every array before a routine runs: a routine that leaves it where a text
// should be, or lets it into a result, shows up in the comparison.
const char16_t Untouched = 0xFFFF;

// The fuzzer's bytes, read front to back. Past the end numbers read as 0 and texts go on
// with the letters a..z, so that a short input can still ask for a long text.
class Input {
public:
    Input(const uint8_t *data, size_t size) : data_(data), size_(size) {}

    uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    uint16_t Unit()
    {
        uint16_t low = Byte();
        return (uint16_t)(low | Byte() << 8);
    }
    uint32_t Word()
    {
        uint32_t low = Unit();
        return low | (uint32_t)Unit() << 16;
    }

    // A length (two bytes, 0..maxUnits), then that many units. A NUL unit ends the text
    // there, as it would for the launcher.
    Text TextUpTo(int maxUnits)
    {
        int length = Unit() % (maxUnits + 1);
        Text text;
        for (int i = 0; i < length; i++) {
            char16_t unit = at_ + 1 < size_ ? (char16_t)Unit() : (char16_t)(u'a' + i % 26);
            if (unit == 0)
                break;
            text += unit;
        }
        return text;
    }

private:
    const uint8_t *data_;
    size_t size_;
    size_t at_ = 0;
};

// A heap array of exactly capacity units, every unit set to fill.
inline std::vector<wchar_t> Buffer(int capacity, char16_t fill = Untouched)
{
    return std::vector<wchar_t>((size_t)capacity, (wchar_t)fill);
}

// buffer as the fixed array of N units that a builder takes. buffer holds exactly N units
// (from Buffer(N)), so the sanitizer still catches a single unit written past them.
template <int N>
inline wchar_t (&Array(std::vector<wchar_t> &buffer))[N]
{
    if (buffer.size() != (size_t)N)
        __builtin_trap();
    return *reinterpret_cast<wchar_t (*)[N]>(buffer.data());
}

// text and its NUL in an array of exactly that many units.
inline std::vector<wchar_t> Terminated(const Text &text)
{
    std::vector<wchar_t> units(text.size() + 1);
    for (size_t i = 0; i < text.size(); i++)
        units[i] = (wchar_t)text[i];
    units[text.size()] = 0;
    return units;
}

// Writes text and its NUL at the start of a fixed array of the product's records.
inline void Put(wchar_t *array, int capacity, const Text &text)
{
    for (int i = 0; i < capacity; i++)
        array[i] = (wchar_t)Untouched;
    for (size_t i = 0; i < text.size(); i++)
        array[i] = (wchar_t)text[i];
    array[text.size()] = 0;
}

inline Text Cut(const Text &text, int units) { return text.substr(0, (size_t)units); }

inline void Print(const char *name, const Text &text)
{
    fprintf(stderr, "%s (%zu units): \"", name, text.size());
    for (char16_t unit : text) {
        if (unit >= 0x20 && unit < 0x7F && unit != u'\\' && unit != u'"')
            fputc((int)unit, stderr);
        else
            fprintf(stderr, "\\u%04X", (unsigned)unit);
    }
    fprintf(stderr, "\"\n");
}

[[noreturn]] inline void Fail(const char *what, const char *file, int line)
{
    fprintf(stderr, "\n*** %s:%d: %s\n", file, line, what);
    abort();
}

// The text held in a fixed array: the units before its first NUL. A text without a NUL
// among its capacity units breaks the terminator promise and ends the run.
inline Text Read(const wchar_t *array, int capacity, const char *name)
{
    Text text;
    for (int i = 0; i < capacity; i++) {
        if (array[i] == 0)
            return text;
        text += (char16_t)array[i];
    }
    fprintf(stderr, "%s has no NUL among its %d units\n", name, capacity);
    Fail("text not terminated within its capacity", __FILE__, __LINE__);
}

inline void ExpectText(const Text &expected, const Text &actual, const char *name, const char *file, int line)
{
    if (expected == actual)
        return;
    Print("expected", expected);
    Print("actual  ", actual);
    Fail(name, file, line);
}

}  // namespace fuzz

#define FUZZ_CHECK(condition)                                            \
    do {                                                                 \
        if (!(condition))                                                \
            fuzz::Fail("check failed: " #condition, __FILE__, __LINE__); \
    } while (0)

// The text of a routine against the reference model's text.
#define FUZZ_EXPECT_TEXT(expected, actual) fuzz::ExpectText((expected), (actual), #actual, __FILE__, __LINE__)
