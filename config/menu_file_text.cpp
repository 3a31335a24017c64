// The pure half of menu.ini (see menu_file_text.h): no platform calls, so it builds and is
// exercised anywhere (the unit tests under Wine, the fuzz targets natively).
#include "menu_file_text.h"

const wchar_t MenuSection[] = L"menu";
const wchar_t IconsKey[] = L"iconos";
const wchar_t FolderKey[] = L"carpeta";
const wchar_t FolderLabelKey[] = L"etiqueta_carpeta";
const wchar_t ProgramsSection[] = L"programas";
const wchar_t DocumentsSection[] = L"archivos";

void ApplyMenuValue(const wchar_t *value, MenuEntry *entry)
{
    if (value[0] == 0)
        return;

    int bar = 0;
    while (value[bar] != 0 && value[bar] != L'|')
        bar++;

    // The path is the part before the bar, cut to the field's 259 units.
    if (bar > 0)
        CopyTextAtMost(entry->path, value, bar);
    if (value[bar] == L'|' && value[bar + 1] != 0)
        CopyText(entry->label, value + bar + 1);
}

// Appends first, second and third, then the line break: a key line ("key", "=", value) or a
// section's head ("\r\n[", name, "]") after a blank line.
static void AppendLine(wchar_t (&text)[DefaultMenuTextCapacity], const wchar_t *first, const wchar_t *second,
                       const wchar_t *third)
{
    AppendText(text, first);
    AppendText(text, second);
    AppendText(text, third);
    AppendText(text, L"\r\n");
}

// "n=path|label" for n from 1.
static void AppendEntryLines(wchar_t (&text)[DefaultMenuTextCapacity], const MenuEntry *entries, int count)
{
    for (int n = 1; n <= count; n++) {
        AppendNumber(text, (unsigned int)n);
        AppendText(text, L"=");
        AppendLine(text, entries[n - 1].path, L"|", entries[n - 1].label);
    }
}

void BuildDefaultMenuText(const MenuConfig *config, wchar_t (&text)[DefaultMenuTextCapacity])
{
    CopyText(text, L"; KQ LUMENTA - configuraci\u00F3n del men\u00FA\r\n"
                   L"; Edita las rutas con el Bloc de notas y guarda.\r\n"
                   L"; Formato de cada l\u00EDnea:  ruta|texto del bot\u00F3n\r\n");
    AppendLine(text, L"\r\n[", MenuSection, L"]");
    AppendLine(text, IconsKey, L"=", L"1");
    AppendLine(text, FolderKey, L"=", config->folderPath);
    AppendLine(text, FolderLabelKey, L"=", config->folderLabel);
    AppendLine(text, L"\r\n[", ProgramsSection, L"]");
    AppendEntryLines(text, config->programs, ProgramCount);
    AppendLine(text, L"\r\n[", DocumentsSection, L"]");
    AppendEntryLines(text, config->documents, DocumentCount);
}
