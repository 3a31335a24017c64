// The menu record, its built-in defaults and the paths worked out from the module path.
#include <windows.h>
#include "menu_config.h"

// Zero-initialised so that its ten kilobytes cost nothing in the executable file;
// showIcons takes its value 1 from SetBuiltInDefaults before anything reads it.
MenuConfig Config;

static const wchar_t *const DefaultProgramPaths[ProgramCount] = {
    L"C:\\Archivos de Programa\\EOBD Facile\\EOBD Facile.exe",
    L"C:\\Archivos de Programa\\FORScan\\FORScan.exe",
    L"C:\\Archivos de Programa\\VCDS-Lite\\VCDS-Lite.exe",
    L"C:\\Archivos de Programa\\Multiecuscan\\Multiecuscan.exe",
    L"C:\\Archivos de Programa\\DDT4All\\DDT4All.exe",
    L"C:\\KQ-lumenta-XP\\RU-Deduzozoz.exe",
};
static const wchar_t *const DefaultProgramLabels[ProgramCount] = {
    L"KQ-EOBD F\u00E1cil",
    L"KQ-FORScan",
    L"KQ-VCDS-Lite",
    L"KQ-Multiecuscan",
    L"KQ-DDT4All",
    L"RU-Deduzozoz",
};
static const wchar_t *const DefaultDocumentPaths[DocumentCount] = {
    L"C:\\KQ-lumenta-XP\\Tabla_Lecturas.txt",
    L"C:\\KQ-lumenta-XP\\Conector_OBD.txt",
    L"C:\\KQ-lumenta-XP\\Manual_Breve.txt",
    L"C:\\KQ-lumenta-XP\\Manual_Programas.txt",
    L"C:\\KQ-lumenta-XP\\Avisos_Clave.txt",
    L"C:\\KQ-lumenta-XP\\Manual_Puertos_Portatil.txt",
    L"C:\\KQ-lumenta-XP\\Calculos.html",
};
static const wchar_t *const DefaultDocumentLabels[DocumentCount] = {
    L"KQ-Tabla Lecturas",
    L"KQ-Conector OBD",
    L"KQ-Manual Breve",
    L"KQ-Manual Programas",
    L"KQ-Avisos Clave",
    L"KQ-Puertos",
    L"KQ-Calculos",
};

void InitPathsFromModule(MenuConfig *config, const wchar_t *modulePath)
{
    // The platform may fill all 260 units without a terminator: never copy more than 259.
    int n = CopyTextAtMost(config->programDir, modulePath, PathCapacity - 1);

    int lastSlash = -1;
    for (int i = 0; i < n; i++) {
        if (config->programDir[i] == L'\\')
            lastSlash = i;
    }
    if (lastSlash > 0)
        config->programDir[lastSlash] = 0;

    JoinPath(config->menuFilePath, config->programDir, L"menu.ini");
}

void InitPaths(MenuConfig *config)
{
    static wchar_t modulePath[PathCapacity];
    GetModuleFileNameW(NULL, modulePath, CountOf(modulePath));
    InitPathsFromModule(config, modulePath);
}

void SetBuiltInDefaults(MenuConfig *config)
{
    for (int i = 0; i < ProgramCount; i++) {
        CopyText(config->programs[i].path, DefaultProgramPaths[i]);
        CopyText(config->programs[i].label, DefaultProgramLabels[i]);
    }
    for (int i = 0; i < DocumentCount; i++) {
        CopyText(config->documents[i].path, DefaultDocumentPaths[i]);
        CopyText(config->documents[i].label, DefaultDocumentLabels[i]);
    }
    CopyText(config->folderPath, L"C:\\KQ-lumenta-XP");
    CopyText(config->folderLabel, L"Abrir carpeta KQ-lumenta-XP");
    config->showIcons = 1;
}
