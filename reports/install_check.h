// "Verificar" and F5: which configured programs, folder and documents are on the disk.
#pragma once
#include "../config/menu_config.h"

enum { InstallReportCapacity = 3200, InstallLineCapacity = 420 };

typedef bool (*PresenceTest)(const wchar_t *path);

// Pure: builds the report into 3200 units; returns the number of missing items.
unsigned int BuildInstallCheckText(const MenuConfig *config, PresenceTest fileTest, PresenceTest folderTest,
                                   wchar_t *report);

void InstallCheckReport();
