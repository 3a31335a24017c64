// The text of the About message. Pure code (about_box_text.cpp): no platform calls.
#pragma once

enum {
    AboutTextCapacity = 900,
    BuildDateCapacity = 32   // units of the build date once widened
};

// The message from the wide build date and the full menu.ini path.
void BuildAboutText(const wchar_t *buildDate, const wchar_t *menuFilePath, wchar_t (&text)[AboutTextCapacity]);
