// The layout rules of the two windows (see layout.h). A column is (W - 42) / 2 pixels wide:
// 16 pixels of margin on each side and 10 between the columns; with icons, 22 pixels at
// the left of each column hold the icon.
#include "layout.h"

enum {
    ColumnTop = 112,
    RowStep = 31,
    ButtonHeight = 28,
    IconOffsetX = 21,  // from an icon's left to its button's left
    IconOffsetY = 5,   // from a button's top to its icon's top
    IconSize = 18,
    ToolTop = 362,
    ToolHeight = 26
};

ControlRect ColumnButtonRect(LayoutColumn column, int row, unsigned int width, bool showIcons)
{
    int half = ((int)width - 42) / 2;
    ControlRect rect;
    rect.x = showIcons ? 42 : 20;
    if (column == RightColumn)
        rect.x += half + 10;
    rect.y = ColumnTop + RowStep * row;
    rect.width = showIcons ? half - 26 : half - 8;
    rect.height = ButtonHeight;
    return rect;
}

ControlRect ColumnIconRect(LayoutColumn column, int row)
{
    ControlRect button = ColumnButtonRect(column, row, CreationWidth, true);
    ControlRect rect = {button.x - IconOffsetX, button.y + IconOffsetY, IconSize, IconSize};
    return rect;
}

ControlRect ToolButtonRect(int position, unsigned int width)
{
    int toolWidth = ((int)width - 52) / 6;
    ControlRect rect = {16 + position * (toolWidth + 4), ToolTop, toolWidth, ToolHeight};
    return rect;
}

ControlRect UtilityButtonRect(int position)
{
    ControlRect rect = {16, 38 + 34 * position, 368, 28};
    return rect;
}

int CentredPosition(int screenSize, int windowSize)
{
    int position = (screenSize - windowSize) / 2;
    return position > 0 ? position : 0;
}
