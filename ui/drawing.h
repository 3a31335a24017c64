// Brushes, text colour and fonts shared by the main window and the utilities window.
// Made once at start-up and never deleted: the end of the process releases them.
#pragma once
#include <windows.h>

const COLORREF BackgroundColor = RGB(16, 18, 22);
const COLORREF AccentColor = RGB(51, 181, 229);
const COLORREF TextColor = RGB(233, 241, 247);

extern HBRUSH BackgroundBrush;
extern HBRUSH AccentBrush;
extern HFONT LabelFont;   // Tahoma -10 normal: headers, status fields, hint line
extern HFONT ButtonFont;  // Tahoma -12 bold: column buttons, utilities buttons
extern HFONT ToolFont;    // Tahoma -10 bold: tool row
extern HFONT TitleFont;   // Tahoma -11 normal: title line of the utilities window

void CreateDrawingResources();

// Fills the whole client area of window with BackgroundBrush (WM_ERASEBKGND of both
// windows); returns the client rectangle.
RECT FillBackground(HWND window, HDC dc);

// Static text in TextColor straight onto the background; returns the brush for the
// static's own background (WM_CTLCOLORSTATIC of both windows).
LRESULT ColorStatic(HDC dc);

// The outer size of a window of style (no menu, no extended style) whose client area is
// clientWidth by clientHeight.
SIZE WindowSizeForClient(int clientWidth, int clientHeight, DWORD style);
