// Paths worked out from the module path, and the built-in menu.
#include <gtest/gtest.h>
#include <string>
#include "config/menu_config.h"

namespace {

TEST(InitPaths, ProgramDirAndMenuFileFromModulePath)
{
    struct Case { const wchar_t *module; const wchar_t *dir; const wchar_t *menu; };
    const Case cases[] = {
        {L"C:\\Taller\\lanzador.exe", L"C:\\Taller", L"C:\\Taller\\menu.ini"},
        {L"C:\\lanzador.exe", L"C:", L"C:\\menu.ini"},
        {L"lanzador.exe", L"lanzador.exe", L"lanzador.exe\\menu.ini"},
        {L"\\lanzador.exe", L"\\lanzador.exe", L"\\lanzador.exe\\menu.ini"},
        {L"C:\\Mis cosas\\Diagn\u00F3stico\\KQLumenta.exe", L"C:\\Mis cosas\\Diagn\u00F3stico",
         L"C:\\Mis cosas\\Diagn\u00F3stico\\menu.ini"},
    };
    for (const Case &c : cases) {
        static MenuConfig config;
        wchar_t module[PathCapacity] = {};
        wcscpy(module, c.module);
        InitPathsFromModule(&config, module);
        EXPECT_STREQ(c.dir, config.programDir);
        EXPECT_STREQ(c.menu, config.menuFilePath);
    }
}

TEST(InitPaths, ModulePathFillingTheWholeBufferIsCutTo259)
{
    static MenuConfig config;
    wchar_t module[PathCapacity + 1];
    for (wchar_t &u : module) u = L'x';
    module[2] = L'\\';
    module[PathCapacity] = L'y';  // beyond the buffer: must never be read
    InitPathsFromModule(&config, module);
    EXPECT_EQ(std::wstring(L"xx"), config.programDir);
    wchar_t full[PathCapacity];
    for (wchar_t &u : full) u = L'x';
    InitPathsFromModule(&config, full);
    EXPECT_EQ(259u, wcslen(config.programDir));
    EXPECT_EQ(std::wstring(259, L'x'), config.menuFilePath);
}

TEST(SetBuiltInDefaults, FillsTheBuiltInMenu)
{
    static MenuConfig config;
    config.showIcons = 0;
    SetBuiltInDefaults(&config);
    EXPECT_STREQ(L"C:\\Archivos de Programa\\EOBD Facile\\EOBD Facile.exe", config.programs[0].path);
    EXPECT_STREQ(L"KQ-EOBD F\u00E1cil", config.programs[0].label);
    EXPECT_STREQ(L"C:\\KQ-lumenta-XP\\RU-Deduzozoz.exe", config.programs[5].path);
    EXPECT_STREQ(L"RU-Deduzozoz", config.programs[5].label);
    EXPECT_STREQ(L"C:\\KQ-lumenta-XP\\Manual_Puertos_Portatil.txt", config.documents[5].path);
    EXPECT_STREQ(L"KQ-Puertos", config.documents[5].label);
    EXPECT_STREQ(L"C:\\KQ-lumenta-XP\\Calculos.html", config.documents[6].path);
    EXPECT_STREQ(L"C:\\KQ-lumenta-XP", config.folderPath);
    EXPECT_STREQ(L"Abrir carpeta KQ-lumenta-XP", config.folderLabel);
    EXPECT_EQ(1, config.showIcons);
}

}  // namespace
