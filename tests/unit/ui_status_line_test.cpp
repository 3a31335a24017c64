// The status line's decisions: the clock text for any time and memory figure, and which
// path the field shows for the window under the mouse.
#include <gtest/gtest.h>
#include <windows.h>
#include "config/menu_config.h"
#include "ui/main_window.h"
#include "ui/status_line.h"

namespace {

TEST(FormatClockText, TwoDigitFieldsDecimalYearAndOptionalMemory)
{
    struct Case {
        unsigned short year, month, day, hour, minute;
        bool hasMemory;
        unsigned int freeMiB;
        const wchar_t *text;
    };
    const Case cases[] = {
        {2026, 3, 3, 9, 5, true, 512, L"09:05   03/03/2026   RAM libre: 512 MB"},
        {2026, 2, 1, 7, 5, false, 0, L"07:05   01/02/2026"},
        {2026, 12, 31, 23, 59, true, 0, L"23:59   31/12/2026   RAM libre: 0 MB"},   // under 1 MiB free
        {2026, 1, 1, 0, 0, true, 3071, L"00:00   01/01/2026   RAM libre: 3071 MB"},
        {999, 10, 10, 10, 10, false, 77, L"10:10   10/10/999"},                     // no padding of the year
        {0, 0, 0, 0, 0, false, 0, L"00:00   00/00/0"},
        // Out-of-range fields keep only their tens and units digits; the longest text, 46 units.
        {65535, 65535, 65535, 65535, 123, true, 4294967295u, L"35:23   35/35/65535   RAM libre: 4294967295 MB"},
    };
    for (const Case &c : cases) {
        wchar_t text[ClockTextCapacity];
        for (wchar_t &unit : text) unit = L'#';
        FormatClockText(text, c.year, c.month, c.day, c.hour, c.minute, c.hasMemory, c.freeMiB);
        EXPECT_STREQ(c.text, text);
    }
}

// Fake handles stand for the controls: the decision only compares them.
HWND Handle(int n) { return (HWND)(INT_PTR)(0x1000 + 16 * n); }

class HoverPathTest : public testing::Test {
protected:
    void SetUp() override
    {
        InitPathsFromModule(&Config, L"C:\\Taller\\KQLumenta.exe");
        SetBuiltInDefaults(&Config);
        LauncherWindow = Handle(0);
        for (int i = 0; i < 7; i++) {
            ProgramButtons[i] = Handle(1 + i);
            DocumentButtons[i] = Handle(10 + i);
        }
        ExitButton = Handle(20);
    }
    void TearDown() override
    {
        LauncherWindow = NULL;
        for (int i = 0; i < 7; i++) ProgramButtons[i] = DocumentButtons[i] = NULL;
        ExitButton = NULL;
    }
};

// The built-in paths behind the column buttons, written out.
const wchar_t *const ProgramPaths[7] = {
    L"C:\\Archivos de Programa\\EOBD Facile\\EOBD Facile.exe",
    L"C:\\Archivos de Programa\\FORScan\\FORScan.exe",
    L"C:\\Archivos de Programa\\VCDS-Lite\\VCDS-Lite.exe",
    L"C:\\Archivos de Programa\\Multiecuscan\\Multiecuscan.exe",
    L"C:\\Archivos de Programa\\DDT4All\\DDT4All.exe",
    L"C:\\KQ-lumenta-XP\\RU-Deduzozoz.exe",
    L"C:\\KQ-lumenta-XP",  // the product-folder button
};
const wchar_t *const DocumentPaths[7] = {
    L"C:\\KQ-lumenta-XP\\Tabla_Lecturas.txt",  L"C:\\KQ-lumenta-XP\\Conector_OBD.txt",
    L"C:\\KQ-lumenta-XP\\Manual_Breve.txt",    L"C:\\KQ-lumenta-XP\\Manual_Programas.txt",
    L"C:\\KQ-lumenta-XP\\Avisos_Clave.txt",    L"C:\\KQ-lumenta-XP\\Manual_Puertos_Portatil.txt",
    L"C:\\KQ-lumenta-XP\\Calculos.html",
};

TEST_F(HoverPathTest, ColumnButtonsShowTheirPathsEverythingElseTheProgramDirectory)
{
    for (int i = 0; i < 7; i++) EXPECT_STREQ(ProgramPaths[i], HoverPath(ProgramButtons[i], LauncherWindow)) << i;
    for (int i = 0; i < 7; i++) EXPECT_STREQ(DocumentPaths[i], HoverPath(DocumentButtons[i], LauncherWindow)) << i;

    EXPECT_STREQ(L"C:\\Taller", HoverPath(ExitButton, LauncherWindow));          // "Salir"
    EXPECT_STREQ(L"C:\\Taller", HoverPath(Handle(30), LauncherWindow));          // a tool button, a static
    EXPECT_STREQ(L"C:\\Taller", HoverPath(LauncherWindow, NULL));                // the background
    EXPECT_STREQ(L"C:\\Taller", HoverPath(NULL, NULL));                          // no window at all
    EXPECT_STREQ(L"C:\\Taller", HoverPath(ProgramButtons[0], Handle(40)));       // not the main window's child
}

TEST_F(HoverPathTest, AMissingButtonNeverMatches)
{
    ProgramButtons[1] = NULL;
    DocumentButtons[3] = NULL;
    EXPECT_STREQ(L"C:\\Taller", HoverPath(NULL, LauncherWindow));
    EXPECT_STREQ(ProgramPaths[2], HoverPath(ProgramButtons[2], LauncherWindow));
}

}  // namespace
