// The installation check text: line by line as the technician reads it, with the presence
// tests put in place of the disk, and once against real files and folders.
#include <gtest/gtest.h>
#include <windows.h>
#include <set>
#include <string>
#include "reports/install_check_text.h"
#include "system/presence.h"

namespace {

// Fake disk: what the file test and the folder test each find present.
std::set<std::wstring> PresentFiles, PresentFolders;
bool FakeFileTest(const wchar_t *path) { return PresentFiles.count(path) != 0; }
bool FakeFolderTest(const wchar_t *path) { return PresentFolders.count(path) != 0; }

void PutEverythingOnDisk(const MenuConfig &config)
{
    PresentFiles.clear();
    PresentFolders.clear();
    for (const MenuEntry &e : config.programs) PresentFiles.insert(e.path);
    for (const MenuEntry &e : config.documents) PresentFiles.insert(e.path);
    PresentFolders.insert(config.folderPath);
}

std::wstring Repeat(wchar_t c, int n) { return std::wstring((size_t)n, c); }

const wchar_t AllPresentReport[] =
    L"Verificaci\u00F3n de KQ LUMENTA\r\n"
    L"\r\n"
    L"PROGRAMAS\r\n"
    L"  OK     KQ-EOBD F\u00E1cil\r\n"
    L"  OK     KQ-FORScan\r\n"
    L"  OK     KQ-VCDS-Lite\r\n"
    L"  OK     KQ-Multiecuscan\r\n"
    L"  OK     KQ-DDT4All\r\n"
    L"  OK     RU-Deduzozoz\r\n"
    L"\r\n"
    L"CARPETA Y ARCHIVOS\r\n"
    L"  OK     C:\\KQ-lumenta-XP\r\n"
    L"  OK     KQ-Tabla Lecturas\r\n"
    L"  OK     KQ-Conector OBD\r\n"
    L"  OK     KQ-Manual Breve\r\n"
    L"  OK     KQ-Manual Programas\r\n"
    L"  OK     KQ-Avisos Clave\r\n"
    L"  OK     KQ-Puertos\r\n"
    L"  OK     KQ-Calculos\r\n"
    L"\r\n"
    L"Elementos revisados: 14     Faltan: 0\r\n"
    L"\r\n"
    L"Todo en su lugar.";

const wchar_t NothingPresentReport[] =
    L"Verificaci\u00F3n de KQ LUMENTA\r\n"
    L"\r\n"
    L"PROGRAMAS\r\n"
    L"  FALTA  KQ-EOBD F\u00E1cil\r\n"
    L"         C:\\Archivos de Programa\\EOBD Facile\\EOBD Facile.exe\r\n"
    L"  FALTA  KQ-FORScan\r\n"
    L"         C:\\Archivos de Programa\\FORScan\\FORScan.exe\r\n"
    L"  FALTA  KQ-VCDS-Lite\r\n"
    L"         C:\\Archivos de Programa\\VCDS-Lite\\VCDS-Lite.exe\r\n"
    L"  FALTA  KQ-Multiecuscan\r\n"
    L"         C:\\Archivos de Programa\\Multiecuscan\\Multiecuscan.exe\r\n"
    L"  FALTA  KQ-DDT4All\r\n"
    L"         C:\\Archivos de Programa\\DDT4All\\DDT4All.exe\r\n"
    L"  FALTA  RU-Deduzozoz\r\n"
    L"         C:\\KQ-lumenta-XP\\RU-Deduzozoz.exe\r\n"
    L"\r\n"
    L"CARPETA Y ARCHIVOS\r\n"
    L"  FALTA  C:\\KQ-lumenta-XP\r\n"
    L"  FALTA  KQ-Tabla Lecturas\r\n"
    L"  FALTA  KQ-Conector OBD\r\n"
    L"  FALTA  KQ-Manual Breve\r\n"
    L"  FALTA  KQ-Manual Programas\r\n"
    L"  FALTA  KQ-Avisos Clave\r\n"
    L"  FALTA  KQ-Puertos\r\n"
    L"  FALTA  KQ-Calculos\r\n"
    L"\r\n"
    L"Elementos revisados: 14     Faltan: 14\r\n"
    L"\r\n"
    L"Revisa las rutas o edita menu.ini.";

TEST(BuildInstallCheckText, DefaultMenuAllPresentAndNothingPresent)
{
    static MenuConfig config;
    SetBuiltInDefaults(&config);
    static wchar_t report[InstallReportCapacity];

    // Each test finds only its own kind: swapping the two would make the folder or the files fail.
    PutEverythingOnDisk(config);
    EXPECT_EQ(0u, BuildInstallCheckText(&config, FakeFileTest, FakeFolderTest, report));
    EXPECT_EQ(std::wstring(AllPresentReport), report);

    PresentFiles.clear();
    PresentFolders.clear();
    EXPECT_EQ(14u, BuildInstallCheckText(&config, FakeFileTest, FakeFolderTest, report));
    EXPECT_EQ(std::wstring(NothingPresentReport), report);
}

TEST(BuildInstallCheckText, OneMissingItemOfEachKind)
{
    static MenuConfig config;
    SetBuiltInDefaults(&config);
    static wchar_t report[InstallReportCapacity];
    struct Case { const wchar_t *missingPath; bool folder; const wchar_t *changedLines; };
    const Case cases[] = {
        {L"C:\\Archivos de Programa\\FORScan\\FORScan.exe", false,
         L"  FALTA  KQ-FORScan\r\n         C:\\Archivos de Programa\\FORScan\\FORScan.exe\r\n"},
        {L"C:\\KQ-lumenta-XP", true, L"  FALTA  C:\\KQ-lumenta-XP\r\n"},
        {L"C:\\KQ-lumenta-XP\\Calculos.html", false, L"  FALTA  KQ-Calculos\r\n"},
    };
    const wchar_t *presentLines[] = {L"  OK     KQ-FORScan\r\n", L"  OK     C:\\KQ-lumenta-XP\r\n",
                                     L"  OK     KQ-Calculos\r\n"};
    for (int i = 0; i < 3; i++) {
        const Case &c = cases[i];
        PutEverythingOnDisk(config);
        (c.folder ? PresentFolders : PresentFiles).erase(c.missingPath);
        EXPECT_EQ(1u, BuildInstallCheckText(&config, FakeFileTest, FakeFolderTest, report)) << c.missingPath;
        std::wstring expected = AllPresentReport;
        expected.replace(expected.find(presentLines[i]), wcslen(presentLines[i]), c.changedLines);
        expected.replace(expected.find(L"Faltan: 0\r\n\r\nTodo en su lugar."), std::wstring::npos,
                         L"Faltan: 1\r\n\r\nRevisa las rutas o edita menu.ini.");
        EXPECT_EQ(expected, std::wstring(report)) << c.missingPath;
    }
}

// The documents are tested by their own full paths, not inside the product folder, and the
// product folder line shows the folder's path, never the folder button's label.
TEST(BuildInstallCheckText, DocumentsIndependentOfTheProductFolder)
{
    static MenuConfig config;
    SetBuiltInDefaults(&config);
    wcscpy(config.folderPath, L"D:\\Otra carpeta");
    wcscpy(config.folderLabel, L"Etiqueta del bot\u00F3n");
    wcscpy(config.documents[0].path, L"E:\\docs\\Tabla.txt");
    static wchar_t report[InstallReportCapacity];
    PutEverythingOnDisk(config);
    EXPECT_EQ(0u, BuildInstallCheckText(&config, FakeFileTest, FakeFolderTest, report));
    std::wstring text = report;
    EXPECT_NE(std::wstring::npos, text.find(L"\r\n  OK     D:\\Otra carpeta\r\n  OK     KQ-Tabla Lecturas\r\n"));
    EXPECT_EQ(std::wstring::npos, text.find(L"Etiqueta"));
}

// Every program missing, every path and label at its limit: 2,993 units, nothing cut.
TEST(BuildInstallCheckText, LongestReportFitsUncut)
{
    static MenuConfig config;
    for (int i = 0; i < ProgramCount; i++) {
        wcscpy(config.programs[i].path, Repeat(L'0' + i, PathCapacity - 1).c_str());
        wcscpy(config.programs[i].label, Repeat(L'a' + i, LabelCapacity - 1).c_str());
    }
    for (int i = 0; i < DocumentCount; i++) {
        wcscpy(config.documents[i].path, Repeat(L'A' + i, PathCapacity - 1).c_str());
        wcscpy(config.documents[i].label, Repeat(L'h' + i, LabelCapacity - 1).c_str());
    }
    wcscpy(config.folderPath, Repeat(L'z', PathCapacity - 1).c_str());
    static wchar_t report[InstallReportCapacity];
    PresentFiles.clear();
    PresentFolders.clear();
    EXPECT_EQ(14u, BuildInstallCheckText(&config, FakeFileTest, FakeFolderTest, report));
    std::wstring text = report;
    EXPECT_EQ(2993u, text.size());
    EXPECT_NE(std::wstring::npos,
              text.find(L"  FALTA  " + Repeat(L'f', 63) + L"\r\n         " + Repeat(L'5', 259) + L"\r\n\r\n"));
    const std::wstring ending = L"Faltan: 14\r\n\r\nRevisa las rutas o edita menu.ini.";
    EXPECT_EQ(ending, text.substr(text.size() - ending.size()));
}

// The real presence tests: a folder where a file is expected and a file where the folder is.
TEST(BuildInstallCheckText, FolderWhereAFileIsExpectedOnTheRealDisk)
{
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    std::wstring base = std::wstring(temp) + L"kq verificar " + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(base.c_str(), NULL);
    std::wstring folderNamedAsProgram = base + L"\\Programa.exe";
    std::wstring folderNamedAsDocument = base + L"\\Documento.txt";
    std::wstring fileNamedAsFolder = base + L"\\Carpeta";
    std::wstring realFile = base + L"\\real.txt";
    CreateDirectoryW(folderNamedAsProgram.c_str(), NULL);
    CreateDirectoryW(folderNamedAsDocument.c_str(), NULL);
    for (const std::wstring &f : {fileNamedAsFolder, realFile}) {
        HANDLE h = CreateFileW(f.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
        ASSERT_NE(INVALID_HANDLE_VALUE, h);
        CloseHandle(h);
    }

    static MenuConfig config;
    SetBuiltInDefaults(&config);
    for (MenuEntry &e : config.programs) wcscpy(e.path, realFile.c_str());
    for (MenuEntry &e : config.documents) wcscpy(e.path, realFile.c_str());
    wcscpy(config.programs[0].path, folderNamedAsProgram.c_str());
    wcscpy(config.documents[0].path, folderNamedAsDocument.c_str());
    wcscpy(config.folderPath, fileNamedAsFolder.c_str());
    static wchar_t report[InstallReportCapacity];
    EXPECT_EQ(3u, BuildInstallCheckText(&config, IsFilePresent, IsFolderPresent, report));
    std::wstring text = report;
    EXPECT_NE(std::wstring::npos, text.find(L"  FALTA  KQ-EOBD F\u00E1cil\r\n         " + folderNamedAsProgram + L"\r\n"));
    EXPECT_NE(std::wstring::npos, text.find(L"  FALTA  " + fileNamedAsFolder + L"\r\n  FALTA  KQ-Tabla Lecturas\r\n"));
    EXPECT_EQ(std::wstring::npos, text.find(folderNamedAsDocument));
    EXPECT_NE(std::wstring::npos, text.find(L"  OK     KQ-FORScan\r\n"));

    // The same folder, now where a folder is expected, is present.
    wcscpy(config.folderPath, base.c_str());
    EXPECT_EQ(2u, BuildInstallCheckText(&config, IsFilePresent, IsFolderPresent, report));
    EXPECT_NE(std::wstring::npos, std::wstring(report).find(L"  OK     " + base + L"\r\n"));

    for (const std::wstring &f : {fileNamedAsFolder, realFile}) DeleteFileW(f.c_str());
    RemoveDirectoryW(folderNamedAsProgram.c_str());
    RemoveDirectoryW(folderNamedAsDocument.c_str());
    RemoveDirectoryW(base.c_str());
}

}  // namespace
