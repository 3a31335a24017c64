// The pure half of menu.ini: splitting a list value into path and label, and the text of
// the default file. No platform calls, so both build and are exercised anywhere.
#pragma once
#include "menu_config.h"

enum {
    MenuValueCapacity = 340,        // a list value: at most its first 339 units count
    DefaultMenuTextCapacity = 2600  // the default file's text (and its ANSI bytes)
};

// The names in menu.ini, one set for the reader and the default file alike.
extern const wchar_t MenuSection[];       // "menu": the keys below
extern const wchar_t IconsKey[];          // "iconos": 0 hides the column icons
extern const wchar_t FolderKey[];         // "carpeta": the product folder
extern const wchar_t FolderLabelKey[];    // "etiqueta_carpeta": its button's text
extern const wchar_t ProgramsSection[];   // "programas": keys 1 to 6, "path|label"
extern const wchar_t DocumentsSection[];  // "archivos": keys 1 to 7, "path|label"

// Splits a list value "path|label" into entry: an empty part leaves that field as it was.
void ApplyMenuValue(const wchar_t *value, MenuEntry *entry);

// Builds the UTF-16 text of the default menu.ini from config.
void BuildDefaultMenuText(const MenuConfig *config, wchar_t (&text)[DefaultMenuTextCapacity]);
