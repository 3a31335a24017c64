// What the report and tool-row tests share: a menu.ini that names a product folder the test
// builds, pressing a main-window button, reading a message box whole, and the SERIALCOMM
// registry values the serial report lists.
#pragma once
#include <windows.h>
#include <string>
#include <vector>
#include "driver.h"

namespace kq {

// The configured items of a menu.ini; an empty path keeps the built-in entry.
struct MenuItems {
    std::wstring programs[6];
    std::wstring documents[7];
    std::wstring folder;
};
// The labels of the built-in menu, in button order.
extern const wchar_t *const DefaultProgramLabels[6];
extern const wchar_t *const DefaultDocumentLabels[7];

// Writes folder\menu.ini naming the given paths (labels stay the built-in ones).
bool WriteMenuItems(const std::wstring &folder, const MenuItems &items);

// Presses the main window's button with control id (posted BM_CLICK, as a click).
bool PressButton(HWND mainWindow, int id);

// A message box as the user saw it; pressing OK closes it.
struct BoxSeen {
    bool shown = false;
    std::wstring text;
    BoxIcon icon = BoxIcon::None;
    std::vector<int> buttons;
};
// Waits for the box owned by owner, reads it and presses OK.
BoxSeen ReadAndCloseBox(HWND owner, DWORD timeoutMs = 10000);

// The values of HKLM\HARDWARE\DEVICEMAP\SERIALCOMM for one test: the values found there (a
// host port Wine maps as COM1) are taken away and put back at the end, with the test's own
// values removed. The system rebuilds this key at every start of the Wine server, so nothing
// lasting is touched.
class SerialCommKey {
public:
    SerialCommKey();
    ~SerialCommKey();
    bool Ready() const { return key_ != NULL; }
    // A REG_SZ value; withNul false stores the text without its terminating NUL.
    bool SetText(const std::wstring &name, const std::wstring &data, bool withNul = true);
    bool SetDword(const std::wstring &name, DWORD data);
    // Removes every value of the key.
    bool Clear();
    // Removes the key itself (and puts it back at the end), as on a machine without ports.
    bool RemoveKey();

private:
    struct Saved {
        std::wstring name;
        DWORD type;
        std::vector<BYTE> data;
    };
    HKEY key_ = NULL;
    std::vector<Saved> saved_;
};

}  // namespace kq
