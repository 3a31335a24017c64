// The text of the installation check. Pure code (install_check_text.cpp): the presence
// tests are handed in, so any disk can be put in place.
#pragma once
#include "../config/menu_config.h"

enum { InstallReportCapacity = 3200, InstallLineCapacity = 420 };

typedef bool (*PresenceTest)(const wchar_t *path);

// Builds the report; returns the number of missing items.
unsigned int BuildInstallCheckText(const MenuConfig *config, PresenceTest fileTest, PresenceTest folderTest,
                                   wchar_t (&report)[InstallReportCapacity]);
