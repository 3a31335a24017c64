// The split of a menu.ini list value ("path|label") over an entry, against a plain model:
// the part before the first "|" cut to 259 units, the rest cut to 63, an empty part keeping
// the field as it was. The entry is a record of its own on the heap; a path run into the
// label shows in the label's comparison, a label run past the record stops the run.
// kq-fuzz-sources: text/text.cpp config/menu_file_text.cpp
#include "fuzz_support.h"
#include "config/menu_file_text.h"

using fuzz::Text;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    Text oldPath = input.TextUpTo(PathCapacity - 1);
    Text oldLabel = input.TextUpTo(LabelCapacity - 1);
    Text value = input.TextUpTo(1200);
    // What the profile reader hands over is at most 339 units; longer values test the split alone.
    std::vector<wchar_t> valueUnits = fuzz::Terminated(value);
    MenuEntry *entry = new MenuEntry;
    fuzz::Put(entry->path, PathCapacity, oldPath);
    fuzz::Put(entry->label, LabelCapacity, oldLabel);

    ApplyMenuValue(valueUnits.data(), entry);

    size_t bar = value.find(u'|');
    Text pathPart = fuzz::Cut(value.substr(0, bar), PathCapacity - 1);
    Text labelPart = bar == Text::npos ? Text() : fuzz::Cut(value.substr(bar + 1), LabelCapacity - 1);
    FUZZ_EXPECT_TEXT(pathPart.empty() ? oldPath : pathPart, fuzz::Read(entry->path, PathCapacity, "path"));
    FUZZ_EXPECT_TEXT(labelPart.empty() ? oldLabel : labelPart, fuzz::Read(entry->label, LabelCapacity, "label"));
    delete entry;
    return 0;
}
