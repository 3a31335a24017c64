// The texts the utilities window's commands build into fixed buffers (see
// utility_commands_text.h).
#include "utility_commands_text.h"

void BuildPrintParameters(wchar_t (&parameters)[PrintParametersCapacity], const wchar_t *path)
{
    CopyText(parameters, L"/p \"");
    AppendText(parameters, path);
    AppendText(parameters, L"\"");
}

void BuildHelpPagePaths(wchar_t (&first)[PathCapacity], wchar_t (&second)[PathCapacity], const wchar_t *folderPath,
                        const wchar_t *programDir)
{
    static wchar_t helpFolder[PathCapacity];
    JoinPath(helpFolder, folderPath, L"RU-dodi-obd");
    JoinPath(first, helpFolder, L"index.html");
    JoinPath(second, programDir, L"RU-dodi-obd\\index.html");
}
