// ShellExecuteW as every command uses it (see shell_open.h).
#include <windows.h>
#include <shellapi.h>
#include "shell_open.h"

bool ShellOpen(const wchar_t *file, const wchar_t *parameters, int showCommand)
{
    HINSTANCE result = ShellExecuteW(NULL, L"open", file, parameters, NULL, showCommand);
    return (INT_PTR)result > 32;
}
