// "Acerca de" and F1: version, build date, menu.ini path and the shortcuts.
#pragma once

void AboutBox();
