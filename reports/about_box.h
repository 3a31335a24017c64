// "Acerca de" and F1: version, build date, menu.ini path and the shortcuts.
#pragma once

enum {
    AboutTextCapacity = 900,
    BuildDateCapacity = 32   // units of the build date once widened
};

// Pure: the message from the wide build date and the full menu.ini path, into 900 units.
void BuildAboutText(const wchar_t *buildDate, const wchar_t *menuFilePath, wchar_t *text);

void AboutBox();
