// The two presence tests on what GetFileAttributesW returns, shared by every command and
// report. A missing path reads as all bits set, so it fails the file test like a folder.
#pragma once

// Pure decisions on an attribute value.
bool PassesFileTest(unsigned long attributes);
bool PassesFolderTest(unsigned long attributes);

// The same tests asked of the disk.
bool IsFilePresent(const wchar_t *path);
bool IsFolderPresent(const wchar_t *path);
