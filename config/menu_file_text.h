// The pure half of menu.ini: splitting a list value into path and label, and the text of
// the default file. No platform calls, so both build and are exercised anywhere.
#pragma once
#include "menu_config.h"

enum {
    MenuValueCapacity = 340,        // a list value: at most its first 339 units count
    DefaultMenuTextCapacity = 2600  // the default file's text (and its ANSI bytes)
};

// Splits a list value "path|label" into entry: an empty part leaves that field as it was.
void ApplyMenuValue(const wchar_t *value, MenuEntry *entry);

// Builds the UTF-16 text of the default menu.ini from config.
void BuildDefaultMenuText(const MenuConfig *config, wchar_t (&text)[DefaultMenuTextCapacity]);
