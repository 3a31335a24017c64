// The About message: its nine lines exactly, with the build date and the menu.ini path given.
#include <gtest/gtest.h>
#include <string>
#include "reports/about_box_text.h"
#include "text/text.h"

namespace {

std::wstring AboutText(const std::wstring &date, const std::wstring &menuPath)
{
    return L"KQ LUMENTA  -  versi\u00F3n 2.0\r\n"
           L"\r\n"
           L"Lanzador de men\u00FA para Windows XP 32 bits.\r\n"
           L"Compilado el " + date + L"\r\n"
           L"\r\n"
           L"Configuraci\u00F3n: " + menuPath + L"\r\n"
           L"\r\n"
           L"Atajos: 1-8 columna izquierda, A-G columna derecha,\r\n"
           L"F5 verificar, F1 acerca de, Esc salir.";
}

TEST(BuildAboutText, NineLinesWithDateAndMenuPath)
{
    std::wstring longPath = L"C:\\";
    while (longPath.size() < PathCapacity - 1 - 9) longPath += L"Carpeta larga\\";
    longPath = longPath.substr(0, PathCapacity - 1 - 9) + L"\\menu.ini";
    ASSERT_EQ(259u, longPath.size());
    struct Case { std::wstring date; std::wstring menuPath; };
    const Case cases[] = {
        {L"Nov  9 2026", L"C:\\KQ-lumenta-XP\\menu.ini"},
        {L"Dec 31 2025", L"C:\\Mis cosas\\Diagn\u00F3stico\\menu.ini"},
        {L"Jan  1 2027", longPath},
    };
    for (const Case &c : cases) {
        static wchar_t text[AboutTextCapacity];
        BuildAboutText(c.date.c_str(), c.menuPath.c_str(), text);
        EXPECT_EQ(AboutText(c.date, c.menuPath), std::wstring(text));
    }
}

}  // namespace
