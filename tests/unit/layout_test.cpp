// The layout rule of the main window and its place on the screen, for any width: the shown
// width 500, the creation width 492, width 0 of a minimised window, and screens of all sizes.
#include <gtest/gtest.h>
#include "ui/layout.h"

namespace {

void ExpectRect(ControlRect want, ControlRect got, const char *what)
{
    EXPECT_EQ(want.x, got.x) << what;
    EXPECT_EQ(want.y, got.y) << what;
    EXPECT_EQ(want.width, got.width) << what;
    EXPECT_EQ(want.height, got.height) << what;
}

TEST(Layout, ColumnButtonsPerWidthAndIconSwitch)
{
    // Row 0 of each column; rows follow 31 pixels apart.
    struct Case { unsigned width; bool icons; ControlRect left, right; };
    const Case cases[] = {
        {500, true, {42, 112, 203, 28}, {281, 112, 203, 28}},
        {500, false, {20, 112, 221, 28}, {259, 112, 221, 28}},
        {492, true, {42, 112, 199, 28}, {277, 112, 199, 28}},   // the creation rectangles
        {492, false, {20, 112, 217, 28}, {255, 112, 217, 28}},
        {0, true, {42, 112, -47, 28}, {31, 112, -47, 28}},       // minimised: H = -21
        {0, false, {20, 112, -29, 28}, {9, 112, -29, 28}},
        {43, true, {42, 112, -26, 28}, {52, 112, -26, 28}},      // (43 - 42) / 2 truncates to 0
        {41, true, {42, 112, -26, 28}, {52, 112, -26, 28}},      // (41 - 42) / 2 truncates to 0, not -1
        {65535, true, {42, 112, 32720, 28}, {32798, 112, 32720, 28}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "width " << c.width << (c.icons ? " with" : " without") << " icons");
        ExpectRect(c.left, ColumnButtonRect(LeftColumn, 0, c.width, c.icons), "left");
        ExpectRect(c.right, ColumnButtonRect(RightColumn, 0, c.width, c.icons), "right");
        ControlRect last = ColumnButtonRect(RightColumn, 6, c.width, c.icons);
        EXPECT_EQ(112 + 31 * 6, last.y);
    }
}

TEST(Layout, SalirIsTheEighthLeftRowAtTheCreationWidth)
{
    ExpectRect({42, 329, 199, 28}, ColumnButtonRect(LeftColumn, ExitRow, CreationWidth, true), "with icons");
    ExpectRect({20, 329, 217, 28}, ColumnButtonRect(LeftColumn, ExitRow, CreationWidth, false), "without icons");
}

TEST(Layout, IconStaticsSitFiveBelowTheirButtonsAtTheCreationColumns)
{
    for (int row = 0; row < ColumnRowCount; row++) {
        ExpectRect({21, 117 + 31 * row, 18, 18}, ColumnIconRect(LeftColumn, row), "left");
        ExpectRect({256, 117 + 31 * row, 18, 18}, ColumnIconRect(RightColumn, row), "right");
    }
}

TEST(Layout, ToolRowPerWidth)
{
    struct Case { unsigned width; int position; ControlRect rect; };
    const Case cases[] = {
        {500, 0, {16, 362, 74, 26}},  {500, 3, {250, 362, 74, 26}}, {500, 5, {406, 362, 74, 26}},
        {492, 0, {16, 362, 73, 26}},  {492, 5, {401, 362, 73, 26}},
        {0, 0, {16, 362, -8, 26}},    {0, 5, {-4, 362, -8, 26}},     // (0 - 52) / 6 truncates to -8
        {57, 1, {20, 362, 0, 26}},                                    // (57 - 52) / 6 = 0
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "width " << c.width << " position " << c.position);
        ExpectRect(c.rect, ToolButtonRect(c.position, c.width), "tool");
    }
}

TEST(Layout, UtilityButtonsFillTheColumnBetweenTitleAndHint)
{
    struct Case { int position; ControlRect rect; };
    const Case cases[] = {
        {0, {16, 38, 368, 28}},   // 8 below the title line (8 + 22)
        {1, {16, 72, 368, 28}},
        {4, {16, 174, 368, 28}},
        {9, {16, 344, 368, 28}},  // "Cerrar": ends at 372, 10 above the hint line at 382
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "position " << c.position);
        ExpectRect(c.rect, UtilityButtonRect(c.position), "utility button");
    }
    // 16 pixels of margin on both sides of the 400-pixel client area.
    ControlRect last = UtilityButtonRect(9);
    EXPECT_EQ(UtilitiesClientWidth - 16, last.x + last.width);
    EXPECT_LT(last.y + last.height, UtilitiesClientHeight - 20);
}

TEST(Layout, WindowIsCentredAndNeverPlacedBelowZero)
{
    struct Case { int screen, window, position; };
    const Case cases[] = {
        {1024, 506, 259},  // an even remainder splits evenly
        {1024, 505, 259},  // an odd remainder pixel goes to the right or bottom
        {768, 477, 145},
        {506, 506, 0},     // exactly the screen
        {800, 801, 0},     // one pixel too small: 0, not -1 / 2 = 0 by chance
        {640, 700, 0},     // smaller than the window
        {0, 506, 0},
    };
    for (const Case &c : cases) EXPECT_EQ(c.position, CentredPosition(c.screen, c.window)) << c.screen << " / " << c.window;
}

}  // namespace
