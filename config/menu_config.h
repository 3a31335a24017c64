// The menu held in memory: what the thirteen menu buttons show and open, the product
// folder, the icon switch, and where the program and its menu.ini lie. Filled once at
// start-up (built-in defaults, then menu.ini) and only read afterwards.
#pragma once
#include "../text/text.h"

enum {
    ProgramCount = 6,
    DocumentCount = 7
};

struct MenuEntry {
    wchar_t path[PathCapacity];    // program to start or document to open
    wchar_t label[LabelCapacity];  // text of its button
};

struct MenuConfig {
    MenuEntry programs[ProgramCount];
    MenuEntry documents[DocumentCount];
    wchar_t folderPath[PathCapacity];
    wchar_t folderLabel[LabelCapacity];
    int showIcons;                       // 1: the column buttons carry their icons
    wchar_t programDir[PathCapacity];    // the executable's folder, no trailing backslash
    wchar_t menuFilePath[PathCapacity];  // programDir\menu.ini
};

// The process's one configuration record.
extern MenuConfig Config;

// Fills programDir and menuFilePath from the running module's path.
void InitPaths(MenuConfig *config);

// The same from a given module path (a 260-unit buffer, possibly without a NUL).
void InitPathsFromModule(MenuConfig *config, const wchar_t *modulePath);

// Writes the built-in defaults into every entry, folderPath and folderLabel; showIcons = 1.
void SetBuiltInDefaults(MenuConfig *config);
