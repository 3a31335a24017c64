// The file and folder tests on GetFileAttributesW, the one implementation every command and
// report uses. The file test is a single bit test on purpose: INVALID_FILE_ATTRIBUTES has
// the directory bit set, so a missing path fails exactly like a folder.
#include <windows.h>
#include "presence.h"

bool PassesFileTest(unsigned long attributes)
{
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool PassesFolderTest(unsigned long attributes)
{
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool IsFilePresent(const wchar_t *path)
{
    return PassesFileTest(GetFileAttributesW(path));
}

bool IsFolderPresent(const wchar_t *path)
{
    return PassesFolderTest(GetFileAttributesW(path));
}
