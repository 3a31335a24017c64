// menu.ini: read over the built-in defaults at start-up, or written with them when absent.
// An existing file is only ever read. The pure half (splitting a value, the default text)
// is menu_file_text.h.
#pragma once
#include "menu_config.h"

// Reads menu.ini over config, or writes the default file when there is none.
void LoadMenuFile(MenuConfig *config);
