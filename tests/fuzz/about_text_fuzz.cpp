// The About message against a plain model: the fixed lines with the build date and the
// menu.ini path in their places, cut to 899 units, in exactly 900. With a date of 11 units
// and a path within its 259 the message stays under 480 units and is never cut.
// kq-fuzz-sources: text/text.cpp reports/about_box_text.cpp
#include "fuzz_support.h"
#include "reports/about_box_text.h"
#include "text/text.h"

using fuzz::Text;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    Text buildDate = input.TextUpTo(BuildDateCapacity - 1);
    Text menuFilePath = input.TextUpTo(1000);
    std::vector<wchar_t> dateUnits = fuzz::Terminated(buildDate);
    std::vector<wchar_t> pathUnits = fuzz::Terminated(menuFilePath);
    std::vector<wchar_t> text = fuzz::Buffer(AboutTextCapacity);

    BuildAboutText(dateUnits.data(), pathUnits.data(), fuzz::Array<AboutTextCapacity>(text));

    Text expected = u"KQ LUMENTA  -  versi\u00F3n 2.0\r\n\r\n"
                    u"Lanzador de men\u00FA para Windows XP 32 bits.\r\n"
                    u"Compilado el " + buildDate + u"\r\n\r\n"
                    u"Configuraci\u00F3n: " + menuFilePath + u"\r\n\r\n"
                    u"Atajos: 1-8 columna izquierda, A-G columna derecha,\r\n"
                    u"F5 verificar, F1 acerca de, Esc salir.";
    FUZZ_EXPECT_TEXT(fuzz::Cut(expected, AboutTextCapacity - 1), fuzz::Read(text.data(), AboutTextCapacity, "about text"));
    if (buildDate.size() <= 11 && menuFilePath.size() <= PathCapacity - 1)
        FUZZ_CHECK(expected.size() < 480);
    return 0;
}
