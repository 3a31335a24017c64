// The texts the commands build into fixed buffers: the Notepad parameters and the warning
// of the column buttons (launch.h), the print parameters and the help page paths of the
// utilities window (command_text.h). Kept apart from the window and shell calls so that
// they build and are exercised anywhere.
#include "command_text.h"
#include "launch.h"
#include "../text/text.h"

void BuildNotepadParameters(wchar_t *parameters, const wchar_t *path)
{
    // Quoted so that a path with spaces reaches Notepad as one argument.
    CopyText(parameters, L"\"", NotepadParametersCapacity);
    AppendText(parameters, path, NotepadParametersCapacity);
    AppendText(parameters, L"\"", NotepadParametersCapacity);
}

void BuildMissingMessage(wchar_t *message, const wchar_t *text, const wchar_t *path)
{
    CopyText(message, text, MissingMessageCapacity);
    AppendText(message, path, MissingMessageCapacity);
}

void BuildPrintParameters(wchar_t *parameters, const wchar_t *path)
{
    CopyText(parameters, L"/p \"", PrintParametersCapacity);
    AppendText(parameters, path, PrintParametersCapacity);
    AppendText(parameters, L"\"", PrintParametersCapacity);
}

void BuildHelpPagePaths(wchar_t *first, wchar_t *second, const wchar_t *folderPath, const wchar_t *programDir)
{
    static wchar_t helpFolder[PathCapacity];
    JoinPath(helpFolder, folderPath, L"RU-dodi-obd");
    JoinPath(first, helpFolder, L"index.html");
    JoinPath(second, programDir, L"RU-dodi-obd\\index.html");
}
