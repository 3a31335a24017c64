// The shared brushes and fonts as the platform reports them once made.
#include <gtest/gtest.h>
#include <windows.h>
#include "ui/drawing.h"

namespace {

TEST(DrawingResources, BrushColoursAndTheFourTahomaFonts)
{
    CreateDrawingResources();
    LOGBRUSH brush = {};
    ASSERT_NE(0, GetObjectW(BackgroundBrush, sizeof brush, &brush));
    EXPECT_EQ((COLORREF)0x00161210, brush.lbColor);
    EXPECT_EQ((UINT)BS_SOLID, brush.lbStyle);
    ASSERT_NE(0, GetObjectW(AccentBrush, sizeof brush, &brush));
    EXPECT_EQ((COLORREF)0x00E5B533, brush.lbColor);
    EXPECT_EQ((COLORREF)0x00F7F1E9, TextColor);

    struct Case { HFONT font; const char *name; LONG height, weight; };
    const Case cases[] = {
        {LabelFont, "LabelFont", -10, FW_NORMAL},
        {ButtonFont, "ButtonFont", -12, FW_BOLD},
        {ToolFont, "ToolFont", -10, FW_BOLD},
        {TitleFont, "TitleFont", -11, FW_NORMAL},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LOGFONTW font = {};
        ASSERT_NE(0, GetObjectW(c.font, sizeof font, &font));
        EXPECT_STREQ(L"Tahoma", font.lfFaceName);
        EXPECT_EQ(c.height, font.lfHeight);
        EXPECT_EQ(c.weight, font.lfWeight);
        EXPECT_EQ(0, font.lfWidth);
        EXPECT_EQ(0, font.lfEscapement);
        EXPECT_EQ(0, font.lfOrientation);
        EXPECT_EQ(0, font.lfItalic + font.lfUnderline + font.lfStrikeOut);
        EXPECT_EQ(DEFAULT_CHARSET, font.lfCharSet);
        EXPECT_EQ(OUT_DEFAULT_PRECIS, font.lfOutPrecision);
        EXPECT_EQ(CLIP_DEFAULT_PRECIS, font.lfClipPrecision);
        EXPECT_EQ(DEFAULT_QUALITY, font.lfQuality);
        EXPECT_EQ(FF_SWISS | DEFAULT_PITCH, font.lfPitchAndFamily);
    }
}

}  // namespace
