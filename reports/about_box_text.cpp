// The text of the About message: product and version, build date, the menu.ini in use and
// the keyboard shortcuts. No platform calls.
#include "about_box_text.h"
#include "../text/text.h"

void BuildAboutText(const wchar_t *buildDate, const wchar_t *menuFilePath, wchar_t (&text)[AboutTextCapacity])
{
    CopyText(text, L"KQ LUMENTA  -  versi\u00F3n 2.0\r\n\r\n");
    AppendText(text, L"Lanzador de men\u00FA para Windows XP 32 bits.\r\n");
    AppendText(text, L"Compilado el ");
    AppendText(text, buildDate);
    AppendText(text, L"\r\n\r\n");
    AppendText(text, L"Configuraci\u00F3n: ");
    AppendText(text, menuFilePath);
    AppendText(text, L"\r\n\r\n");
    AppendText(text, L"Atajos: 1-8 columna izquierda, A-G columna derecha,\r\n");
    AppendText(text, L"F5 verificar, F1 acerca de, Esc salir.");
}
