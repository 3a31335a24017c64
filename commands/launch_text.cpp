// The pure half of the column buttons (see launch_text.h): the warning texts, the choice
// between them, the web-page test and the texts built into fixed buffers.
#include "launch_text.h"
#include "../config/menu_config.h"
#include "../text/text.h"

const wchar_t MissingProgramText[] =
    L"No se encontr\u00F3 el programa. Verifica que est\u00E9 instalado.\r\n\r\nRuta esperada:\r\n";
const wchar_t MissingFileText[] =
    L"Archivo no encontrado. Verifica que est\u00E9 en la carpeta C:\\KQ-lumenta-XP\r\n\r\nRuta esperada:\r\n";
const wchar_t MissingFolderText[] =
    L"No se encontr\u00F3 la carpeta C:\\KQ-lumenta-XP.\r\n\r\n"
    L"Crea la carpeta y copia dentro los 7 archivos de referencia.";

const wchar_t *ProgramFailureText(int index)
{
    // The sixth entry is the product's own tool, expected in the product folder.
    return index == ProgramCount - 1 ? MissingFileText : MissingProgramText;
}

bool IsWebPage(const wchar_t *path)
{
    static const wchar_t html[] = L"html";
    int n = TextLength(path);
    if (n < 5 || path[n - 5] != L'.')
        return false;
    // OR 0x20 folds the capitals of these four letters and nothing that could pass for them.
    for (int i = 0; i < 4; i++) {
        if ((path[n - 4 + i] | 0x20) != html[i])
            return false;
    }
    return true;
}

void BuildNotepadParameters(wchar_t (&parameters)[NotepadParametersCapacity], const wchar_t *path)
{
    // Quoted so that a path with spaces reaches Notepad as one argument.
    CopyText(parameters, L"\"");
    AppendText(parameters, path);
    AppendText(parameters, L"\"");
}

void BuildMissingMessage(wchar_t (&message)[MissingMessageCapacity], const wchar_t *text, const wchar_t *path)
{
    CopyText(message, text);
    AppendText(message, path);
}
