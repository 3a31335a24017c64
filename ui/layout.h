// Where the two windows and their controls go: plain arithmetic on the client width, the icon
// switch and the screen size, with no window calls, so every width can be tried in a test.
#pragma once

struct ControlRect {
    int x, y, width, height;
};

enum {
    LauncherClientWidth = 500,
    LauncherClientHeight = 451,
    // The controls are created where the layout rule puts them for a client 492 pixels wide
    // (the banner's width); the first WM_SIZE (width 500) then widens the column buttons and
    // the tool row by 4 pixels and moves the right column 4 pixels to the right.
    CreationWidth = 492,
    ColumnRowCount = 7,  // buttons per column that follow the layout; "Salir" is row 7 of the left
    ExitRow = 7
};

enum LayoutColumn { LeftColumn, RightColumn };

// A column button for client width (the low word of WM_SIZE): row 0 to 7, "Salir" being row 7
// of the left column at CreationWidth. Sizes are negative below width 42, as the window gets them.
ControlRect ColumnButtonRect(LayoutColumn column, int row, unsigned int width, bool showIcons);

// The 18 by 18 icon static beside a column button, 5 pixels below the button's top; never moved.
ControlRect ColumnIconRect(LayoutColumn column, int row);

// Tool button at position 0 to 5 from the left for client width.
ControlRect ToolButtonRect(int position, unsigned int width);

// The utilities window: 400 by 402 pixels of client area, a column of ten buttons 368 wide.
enum {
    UtilitiesClientWidth = 400,
    UtilitiesClientHeight = 402
};

// Utilities button at position 0 to 9 from the top, 34 pixels apart.
ControlRect UtilityButtonRect(int position);

// Top or left of a window of windowSize centred on a screen of screenSize, never below 0.
int CentredPosition(int screenSize, int windowSize);
