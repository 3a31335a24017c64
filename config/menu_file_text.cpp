// The pure half of menu.ini (see menu_file_text.h): no platform calls, so it builds and is
// exercised anywhere (the unit tests under Wine, the fuzz targets natively).
#include "menu_file_text.h"

void ApplyMenuValue(const wchar_t *value, MenuEntry *entry)
{
    if (value[0] == 0)
        return;

    int bar = 0;
    while (value[bar] != 0 && value[bar] != L'|')
        bar++;

    int pathLength = bar < PathCapacity - 1 ? bar : PathCapacity - 1;
    if (pathLength > 0) {
        for (int i = 0; i < pathLength; i++)
            entry->path[i] = value[i];
        entry->path[pathLength] = 0;
    }
    if (value[bar] == L'|' && value[bar + 1] != 0)
        CopyText(entry->label, value + bar + 1);
}

static void AppendEntryLines(wchar_t (&text)[DefaultMenuTextCapacity], const MenuEntry *entries, int count)
{
    for (int n = 1; n <= count; n++) {
        wchar_t number[NumberCapacity];
        FormatUnsigned((unsigned int)n, number);
        AppendText(text, number);
        AppendText(text, L"=");
        AppendText(text, entries[n - 1].path);
        AppendText(text, L"|");
        AppendText(text, entries[n - 1].label);
        AppendText(text, L"\r\n");
    }
}

void BuildDefaultMenuText(const MenuConfig *config, wchar_t (&text)[DefaultMenuTextCapacity])
{
    static const wchar_t *const Head[] = {
        L"; KQ LUMENTA - configuraci\u00F3n del men\u00FA\r\n",
        L"; Edita las rutas con el Bloc de notas y guarda.\r\n",
        L"; Formato de cada l\u00EDnea:  ruta|texto del bot\u00F3n\r\n",
        L"\r\n[menu]\r\n",
        L"iconos=1\r\n",
        L"carpeta=",
    };
    text[0] = 0;
    for (int i = 0; i < CountOf(Head); i++)
        AppendText(text, Head[i]);
    AppendText(text, config->folderPath);
    AppendText(text, L"\r\n");
    AppendText(text, L"etiqueta_carpeta=");
    AppendText(text, config->folderLabel);
    AppendText(text, L"\r\n\r\n[programas]\r\n");
    AppendEntryLines(text, config->programs, ProgramCount);
    AppendText(text, L"\r\n[archivos]\r\n");
    AppendEntryLines(text, config->documents, DocumentCount);
}
