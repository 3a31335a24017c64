// The file and folder tests: one bit decides, a missing path fails both, and the disk is
// asked afresh.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include "system/presence.h"

namespace {

TEST(PresenceTests, OneBitDecidesAndMissingFailsBoth)
{
    struct Case { unsigned long attributes; bool file; bool folder; };
    const Case cases[] = {
        {FILE_ATTRIBUTE_ARCHIVE, true, false},
        {FILE_ATTRIBUTE_NORMAL, true, false},
        {FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN, true, false},
        {0, true, false},
        {FILE_ATTRIBUTE_DIRECTORY, false, true},
        {FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY, false, true},
        {INVALID_FILE_ATTRIBUTES, false, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.file, PassesFileTest(c.attributes)) << std::hex << c.attributes;
        EXPECT_EQ(c.folder, PassesFolderTest(c.attributes)) << std::hex << c.attributes;
    }
}

TEST(PresenceTests, AskTheDiskForFilesFoldersAndMissingPaths)
{
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    std::wstring folder = std::wstring(temp) + L"kq presence \u00E1 " + std::to_wstring(GetCurrentProcessId());
    std::wstring file = folder + L"\\f.txt";
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), NULL));
    HANDLE h = CreateFileW(file.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    ASSERT_NE(INVALID_HANDLE_VALUE, h);
    CloseHandle(h);
    std::wstring missing = folder + L"\\missing.txt";

    EXPECT_TRUE(IsFilePresent(file.c_str()));
    EXPECT_FALSE(IsFolderPresent(file.c_str()));
    EXPECT_FALSE(IsFilePresent(folder.c_str()));
    EXPECT_TRUE(IsFolderPresent(folder.c_str()));
    EXPECT_FALSE(IsFilePresent(missing.c_str()));
    EXPECT_FALSE(IsFolderPresent(missing.c_str()));

    DeleteFileW(file.c_str());
    RemoveDirectoryW(folder.c_str());
}

}  // namespace
