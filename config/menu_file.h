// menu.ini: read over the built-in defaults at start-up, or written with them when absent.
// An existing file is only ever read.
#pragma once
#include "menu_config.h"

enum {
    MenuValueCapacity = 340,        // a list value: at most its first 339 units count
    DefaultMenuTextCapacity = 2600  // the default file's text (and its ANSI bytes)
};

// Reads menu.ini over config, or writes the default file when there is none.
void LoadMenuFile(MenuConfig *config);

// Reads key index + 1 of section into entry (index counts from 0).
void ReadMenuEntry(const MenuConfig *config, const wchar_t *section, int index, MenuEntry *entry);

// Splits a list value "path|label" into entry: an empty part leaves that field as it was.
void ApplyMenuValue(const wchar_t *value, MenuEntry *entry);

// Builds the UTF-16 text of the default menu.ini from config into 2600 units.
void BuildDefaultMenuText(const MenuConfig *config, wchar_t *text);

// Writes the default file with CREATE_NEW: an existing file or folder is never replaced.
void WriteDefaultMenuFile(const MenuConfig *config);
