// The six tool-row buttons under the columns.
#pragma once

// Carries out tool-row identifier 1301..1306.
void RunToolCommand(unsigned int id);

void OpenInstallersFolder();
void RunScanTool();
