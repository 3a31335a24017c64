// Child controls and window classes, made the same way for both windows (see controls.h).
#include "controls.h"
#include "drawing.h"

HWND CreateChild(HWND window, const wchar_t *className, const wchar_t *text, DWORD style, ControlRect rect, int id)
{
    HINSTANCE instance = (HINSTANCE)GetWindowLongPtrW(window, GWLP_HINSTANCE);
    return CreateWindowExW(0, className, text, style, rect.x, rect.y, rect.width, rect.height, window,
                           (HMENU)(INT_PTR)id, instance, NULL);
}

void GiveFont(HWND control, HFONT font)
{
    if (control)
        SendMessageW(control, WM_SETFONT, (WPARAM)font, TRUE);
}

void RegisterWindowClass(HINSTANCE instance, const wchar_t *className, WNDPROC procedure, HICON icon,
                         HICON smallIcon)
{
    WNDCLASSEXW windowClass;
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = 0;
    windowClass.lpfnWndProc = procedure;
    windowClass.cbClsExtra = 0;
    windowClass.cbWndExtra = 0;
    windowClass.hInstance = instance;
    windowClass.hIcon = icon;
    windowClass.hCursor = LoadCursorW(NULL, IDC_ARROW);
    windowClass.hbrBackground = BackgroundBrush;
    windowClass.lpszMenuName = NULL;
    windowClass.lpszClassName = className;
    windowClass.hIconSm = smallIcon;
    RegisterClassExW(&windowClass);
}
