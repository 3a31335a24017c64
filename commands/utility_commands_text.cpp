// The texts the utilities window's commands build into fixed buffers (see
// utility_commands_text.h).
#include "utility_commands_text.h"
#include "../text/text.h"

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
