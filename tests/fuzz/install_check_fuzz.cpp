// The installation report against a plain model, for any menu (every path and label up to
// its limit) and any answer of the presence tests. The tests are asked in the report's
// order (six programs, the folder, seven documents), each about its own item's path; lines
// are cut at 419 units, the report at 3199, in arrays of exactly those capacities. With
// every field within its limit nothing is cut: the longest report is 2,993 units.
// kq-fuzz-sources: text/text.cpp reports/install_check_text.cpp
#include "fuzz_support.h"
#include "reports/install_check_text.h"

using fuzz::Text;

enum { ItemCount = ProgramCount + 1 + DocumentCount, FolderItem = ProgramCount };

// What the presence tests are asked and answer during one build.
static struct {
    Text paths[ItemCount];
    bool present[ItemCount];
    int asked;
} Tests;

static bool Answer(const wchar_t *path, bool folderTest)
{
    int item = Tests.asked++;
    FUZZ_CHECK(item < ItemCount);
    FUZZ_CHECK(folderTest == (item == FolderItem));
    FUZZ_EXPECT_TEXT(Tests.paths[item], fuzz::Read(path, PathCapacity, "tested path"));
    return Tests.present[item];
}

static bool FileTest(const wchar_t *path) { return Answer(path, false); }
static bool FolderTest(const wchar_t *path) { return Answer(path, true); }

static Text Decimal(unsigned int value)
{
    std::string digits = std::to_string(value);
    return Text(digits.begin(), digits.end());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    unsigned int presentBits = input.Unit();
    MenuConfig *config = new MenuConfig;
    Text labels[ItemCount];
    for (int item = 0; item < ItemCount; item++) {
        Tests.paths[item] = input.TextUpTo(PathCapacity - 1);
        Tests.present[item] = (presentBits >> item & 1) != 0;
        if (item == FolderItem) {
            fuzz::Put(config->folderPath, PathCapacity, Tests.paths[item]);
            continue;
        }
        labels[item] = input.TextUpTo(LabelCapacity - 1);
        MenuEntry *entry = item < FolderItem ? &config->programs[item] : &config->documents[item - FolderItem - 1];
        fuzz::Put(entry->path, PathCapacity, Tests.paths[item]);
        fuzz::Put(entry->label, LabelCapacity, labels[item]);
    }
    Tests.asked = 0;
    std::vector<wchar_t> report = fuzz::Buffer(InstallReportCapacity);

    unsigned int missing = BuildInstallCheckText(config, FileTest, FolderTest, fuzz::Array<InstallReportCapacity>(report));

    const int lineLimit = InstallLineCapacity - 1;
    unsigned int expectedMissing = 0;
    Text expected = u"Verificaci\u00F3n de KQ LUMENTA\r\n\r\nPROGRAMAS\r\n";
    for (int item = 0; item < ItemCount; item++) {
        if (item == FolderItem)
            expected += u"\r\nCARPETA Y ARCHIVOS\r\n";
        bool present = Tests.present[item];
        expectedMissing += present ? 0 : 1;
        Text line = present ? u"  OK     " : u"  FALTA  ";
        if (item == FolderItem)
            line += Tests.paths[item];
        else
            line += labels[item];
        if (item < FolderItem && !present)
            line += u"\r\n         " + Tests.paths[item];
        expected += fuzz::Cut(line + u"\r\n", lineLimit);
    }
    expected += u"\r\nElementos revisados: 14     Faltan: " + Decimal(expectedMissing);
    expected += expectedMissing > 0 ? u"\r\n\r\nRevisa las rutas o edita menu.ini." : u"\r\n\r\nTodo en su lugar.";

    FUZZ_CHECK(Tests.asked == ItemCount);
    FUZZ_CHECK(missing == expectedMissing);
    FUZZ_CHECK(expected.size() <= 2993);
    FUZZ_EXPECT_TEXT(expected, fuzz::Read(report.data(), InstallReportCapacity, "report"));
    delete config;
    return 0;
}
