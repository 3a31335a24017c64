// The brushes and fonts that both windows share. Made once at start-up and never deleted:
// the end of the process releases them. No result is tested: a null font leaves a control
// in the system font, a null brush leaves the background unpainted.
#include "drawing.h"

HBRUSH BackgroundBrush;
HBRUSH AccentBrush;
HFONT LabelFont;
HFONT ButtonFont;
HFONT ToolFont;
HFONT TitleFont;

// Tahoma at a character height of -height pixels; every other argument is the default.
static HFONT CreateTahoma(int height, int weight)
{
    return CreateFontW(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS | DEFAULT_PITCH, L"Tahoma");
}

void CreateDrawingResources()
{
    BackgroundBrush = CreateSolidBrush(BackgroundColor);
    AccentBrush = CreateSolidBrush(AccentColor);
    LabelFont = CreateTahoma(-10, FW_NORMAL);
    ButtonFont = CreateTahoma(-12, FW_BOLD);
    ToolFont = CreateTahoma(-10, FW_BOLD);
    TitleFont = CreateTahoma(-11, FW_NORMAL);
}

RECT FillBackground(HWND window, HDC dc)
{
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, BackgroundBrush);
    return client;
}

LRESULT ColorStatic(HDC dc)
{
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, TextColor);
    return (LRESULT)BackgroundBrush;
}

SIZE WindowSizeForClient(int clientWidth, int clientHeight, DWORD style)
{
    // Filled field by field: GCC keeps the template of an initialised local record in .data,
    // which costs the executable a section of 512 bytes for these 16.
    RECT frame;
    frame.left = 0;
    frame.top = 0;
    frame.right = clientWidth;
    frame.bottom = clientHeight;
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    SIZE size;
    size.cx = frame.right - frame.left;
    size.cy = frame.bottom - frame.top;
    return size;
}
