// The one way the launcher starts a program or opens a file, folder or page: the shell's
// "open" verb, with no owner window and no working directory.
#pragma once
#include <windows.h>

// True when the shell's result is above 32 (started or opened).
bool ShellOpen(const wchar_t *file, const wchar_t *parameters, int showCommand);
