// The text of the default menu.ini, built from any menu (every path and label up to its
// limit), against a plain model: the fixed lines and the fields in their order, the whole
// cut to 2599 units, in an array of exactly 2600.
// kq-fuzz-sources: text/text.cpp config/menu_file_text.cpp
#include "fuzz_support.h"
#include "config/menu_file_text.h"

using fuzz::Text;

static Text EntryLines(int count, const Text *paths, const Text *labels)
{
    Text lines;
    for (int n = 1; n <= count; n++) {
        std::string number = std::to_string(n);
        lines += Text(number.begin(), number.end()) + u"=" + paths[n - 1] + u"|" + labels[n - 1] + u"\r\n";
    }
    return lines;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    MenuConfig *config = new MenuConfig;
    Text paths[ProgramCount + DocumentCount], labels[ProgramCount + DocumentCount];
    for (int i = 0; i < ProgramCount + DocumentCount; i++) {
        paths[i] = input.TextUpTo(PathCapacity - 1);
        labels[i] = input.TextUpTo(LabelCapacity - 1);
        MenuEntry *entry = i < ProgramCount ? &config->programs[i] : &config->documents[i - ProgramCount];
        fuzz::Put(entry->path, PathCapacity, paths[i]);
        fuzz::Put(entry->label, LabelCapacity, labels[i]);
    }
    Text folderPath = input.TextUpTo(PathCapacity - 1);
    Text folderLabel = input.TextUpTo(LabelCapacity - 1);
    fuzz::Put(config->folderPath, PathCapacity, folderPath);
    fuzz::Put(config->folderLabel, LabelCapacity, folderLabel);
    std::vector<wchar_t> text = fuzz::Buffer(DefaultMenuTextCapacity);

    BuildDefaultMenuText(config, fuzz::Array<DefaultMenuTextCapacity>(text));

    Text expected = u"; KQ LUMENTA - configuraci\u00F3n del men\u00FA\r\n"
                    u"; Edita las rutas con el Bloc de notas y guarda.\r\n"
                    u"; Formato de cada l\u00EDnea:  ruta|texto del bot\u00F3n\r\n"
                    u"\r\n[menu]\r\n"
                    u"iconos=1\r\n"
                    u"carpeta=" + folderPath + u"\r\n"
                    u"etiqueta_carpeta=" + folderLabel + u"\r\n\r\n[programas]\r\n" +
                    EntryLines(ProgramCount, paths, labels) + u"\r\n[archivos]\r\n" +
                    EntryLines(DocumentCount, paths + ProgramCount, labels + ProgramCount);
    FUZZ_EXPECT_TEXT(fuzz::Cut(expected, DefaultMenuTextCapacity - 1),
                     fuzz::Read(text.data(), DefaultMenuTextCapacity, "menu text"));
    delete config;
    return 0;
}
