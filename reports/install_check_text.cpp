// The text of the installation check: every program, the product folder and every document
// with OK or FALTA, then the count of missing items. No platform calls: the two presence
// tests are handed in, so the text is exercised with any disk put in place.
#include "install_check_text.h"

// Six programs, the product folder and seven documents: a fixed number, never counted.
enum { InstallItemCount = ProgramCount + 1 + DocumentCount };

// Each item line opens with a status field of exactly 9 units.
static const wchar_t PresentField[] = L"  OK     ";
static const wchar_t MissingField[] = L"  FALTA  ";
// Second line of a missing program: its path stands under the label.
static const wchar_t ContinuationPrefix[] = L"\r\n         ";

// Starts the line buffer with the status field; counts the item when it is missing.
static void StartItemLine(wchar_t (&line)[InstallLineCapacity], bool present, unsigned int *missing)
{
    if (present) {
        CopyText(line, PresentField);
    } else {
        CopyText(line, MissingField);
        (*missing)++;
    }
}

unsigned int BuildInstallCheckText(const MenuConfig *config, PresenceTest fileTest, PresenceTest folderTest,
                                   wchar_t (&report)[InstallReportCapacity])
{
    wchar_t line[InstallLineCapacity];
    unsigned int missing = 0;

    CopyText(report, L"Verificaci\u00F3n de KQ LUMENTA\r\n\r\nPROGRAMAS\r\n");

    for (int i = 0; i < ProgramCount; i++) {
        const MenuEntry *program = &config->programs[i];
        bool present = fileTest(program->path);
        StartItemLine(line, present, &missing);
        AppendText(line, program->label);
        if (!present) {
            AppendText(line, ContinuationPrefix);
            AppendText(line, program->path);
        }
        AppendText(line, L"\r\n");
        AppendText(report, line);
    }

    AppendText(report, L"\r\nCARPETA Y ARCHIVOS\r\n");

    // The folder line names the path, present or not; a document line names only its label.
    StartItemLine(line, folderTest(config->folderPath), &missing);
    AppendText(line, config->folderPath);
    AppendText(line, L"\r\n");
    AppendText(report, line);

    for (int i = 0; i < DocumentCount; i++) {
        const MenuEntry *document = &config->documents[i];
        StartItemLine(line, fileTest(document->path), &missing);
        AppendText(line, document->label);
        AppendText(line, L"\r\n");
        AppendText(report, line);
    }

    AppendText(report, L"\r\nElementos revisados: ");
    AppendNumber(report, InstallItemCount);
    AppendText(report, L"     Faltan: ");
    AppendNumber(report, missing);

    if (missing > 0)
        AppendText(report, L"\r\n\r\nRevisa las rutas o edita menu.ini.");
    else
        AppendText(report, L"\r\n\r\nTodo en su lugar.");
    return missing;
}
