// LauncherMain run in this process, as the entry point runs it: when the main window cannot
// be made it ends at once with 0 and runs no message loop; when it is made, the window and
// its class carry the launcher's icon (images/window.ico, 32 by 32) as big and small icons.
// LauncherMain writes menu.ini beside this test program when there is none; it is removed
// again, so the other tests never see it.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "app/launcher.h"

namespace {

const wchar_t LauncherClass[] = L"KQLumentaMenu";

class MenuFileBesideTheTest {
public:
    MenuFileBesideTheTest()
    {
        wchar_t module[MAX_PATH] = {};
        GetModuleFileNameW(NULL, module, MAX_PATH);
        path_ = module;
        path_ = path_.substr(0, path_.rfind(L'\\') + 1) + L"menu.ini";
        existed_ = GetFileAttributesW(path_.c_str()) != INVALID_FILE_ATTRIBUTES;
    }
    ~MenuFileBesideTheTest()
    {
        if (!existed_) DeleteFileW(path_.c_str());
    }

private:
    std::wstring path_;
    bool existed_ = false;
};

bool IsLauncherWindow(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return lstrcmpW(name, LauncherClass) == 0;
}

// Makes sure this thread has a message queue, so that messages can be posted to it.
void MakeMessageQueue()
{
    MSG message;
    PeekMessageW(&message, NULL, WM_USER, WM_USER, PM_NOREMOVE);
}

LRESULT CALLBACK RefuseLauncherWindow(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND && IsLauncherWindow((HWND)wParam)) return 1;  // creation fails
    return CallNextHookEx(NULL, code, wParam, lParam);
}

TEST(LauncherMain, WithoutItsMainWindowEndsAtOnceWithZeroAndRunsNoLoop)
{
    MenuFileBesideTheTest menuFile;
    MakeMessageQueue();
    HHOOK hook = SetWindowsHookExW(WH_CBT, RefuseLauncherWindow, NULL, GetCurrentThreadId());
    ASSERT_TRUE(hook != NULL);
    // A message loop would take the marker and then end on the quit message behind it.
    ASSERT_TRUE(PostThreadMessageW(GetCurrentThreadId(), WM_APP, 0x4B51, 0));
    ASSERT_TRUE(PostThreadMessageW(GetCurrentThreadId(), WM_QUIT, 7, 0));
    int result = LauncherMain(GetModuleHandleW(NULL));
    UnhookWindowsHookEx(hook);

    EXPECT_EQ(0, result);
    MSG message = {};
    EXPECT_TRUE(PeekMessageW(&message, NULL, WM_APP, WM_APP, PM_REMOVE)) << "a message loop ran";
    EXPECT_EQ((WPARAM)0x4B51, message.wParam);
    EXPECT_TRUE(PeekMessageW(&message, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) << "a message loop ran";
    EXPECT_EQ(NULL, FindWindowW(LauncherClass, NULL));
}

// ---- Icons --------------------------------------------------------------------------------

struct IconSeen {
    bool present = false;
    int width = 0, height = 0;
    std::vector<DWORD> pixels;  // drawn at 32 by 32 over a plain background
};

std::vector<DWORD> Render(HICON icon)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = 32;
    info.bmiHeader.biHeight = -32;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC dc = CreateCompatibleDC(NULL);
    void *bits = NULL;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, NULL, 0);
    std::vector<DWORD> pixels;
    if (bitmap) {
        HGDIOBJ old = SelectObject(dc, bitmap);
        for (int i = 0; i < 32 * 32; i++) ((DWORD *)bits)[i] = 0x00405060;
        DrawIconEx(dc, 0, 0, icon, 32, 32, 0, NULL, DI_NORMAL);
        GdiFlush();
        pixels.assign((DWORD *)bits, (DWORD *)bits + 32 * 32);
        SelectObject(dc, old);
        DeleteObject(bitmap);
    }
    DeleteDC(dc);
    return pixels;
}

IconSeen See(HICON icon)
{
    IconSeen seen;
    ICONINFO info = {};
    if (!icon || !GetIconInfo(icon, &info)) return seen;
    seen.present = true;
    BITMAP bitmap = {};
    if (info.hbmColor && GetObjectW(info.hbmColor, sizeof bitmap, &bitmap)) {
        seen.width = bitmap.bmWidth;
        seen.height = bitmap.bmHeight;
    }
    if (info.hbmColor) DeleteObject(info.hbmColor);
    if (info.hbmMask) DeleteObject(info.hbmMask);
    seen.pixels = Render(icon);
    return seen;
}

struct WindowIcons {
    bool seen = false;
    IconSeen big, small, classBig, classSmall;
};
WindowIcons Seen;

// Once the launcher's loop takes the marker, its window stands: look at it and close it.
LRESULT CALLBACK LookAtTheWindow(int code, WPARAM wParam, LPARAM lParam)
{
    const MSG *message = (const MSG *)lParam;
    if (code == HC_ACTION && wParam == PM_REMOVE && message->hwnd == NULL && message->message == WM_APP && !Seen.seen) {
        HWND window = FindWindowW(LauncherClass, NULL);
        if (window) {
            Seen.seen = true;
            Seen.big = See((HICON)SendMessageW(window, WM_GETICON, ICON_BIG, 0));
            Seen.small = See((HICON)SendMessageW(window, WM_GETICON, ICON_SMALL, 0));
            Seen.classBig = See((HICON)GetClassLongPtrW(window, GCLP_HICON));
            Seen.classSmall = See((HICON)GetClassLongPtrW(window, GCLP_HICONSM));
            PostMessageW(window, WM_CLOSE, 0, 0);
        }
    }
    return CallNextHookEx(NULL, code, wParam, lParam);
}

// The icon of images/window.ico, made as the launcher makes it.
HICON IconOfTheImageFile()
{
    std::wstring path = L"Z:";
    for (const char *c = KQ_IMAGES_DIR "/window.ico"; *c; c++) path += *c == '/' ? L'\\' : (wchar_t)(unsigned char)*c;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    if (file == INVALID_HANDLE_VALUE) return NULL;
    std::vector<BYTE> bytes(GetFileSize(file, NULL));
    DWORD read = 0;
    ReadFile(file, bytes.data(), (DWORD)bytes.size(), &read, NULL);
    CloseHandle(file);
    // One directory entry: 6 bytes of directory and 16 of entry before the image.
    if (read != bytes.size() || read <= 22) return NULL;
    return CreateIconFromResourceEx(bytes.data() + 22, read - 22, TRUE, 0x00030000, 32, 32, LR_DEFAULTCOLOR);
}

TEST(LauncherMain, WindowAndClassCarryTheWindowIconBigAndSmall)
{
    MenuFileBesideTheTest menuFile;
    HICON expected = IconOfTheImageFile();
    ASSERT_TRUE(expected != NULL);
    std::vector<DWORD> expectedPixels = Render(expected);
    DestroyIcon(expected);

    MakeMessageQueue();
    HHOOK hook = SetWindowsHookExW(WH_GETMESSAGE, LookAtTheWindow, NULL, GetCurrentThreadId());
    ASSERT_TRUE(hook != NULL);
    ASSERT_TRUE(PostThreadMessageW(GetCurrentThreadId(), WM_APP, 0, 0));
    EXPECT_EQ(0, LauncherMain(GetModuleHandleW(NULL)));
    UnhookWindowsHookEx(hook);

    ASSERT_TRUE(Seen.seen) << "the launcher's window was never seen from its message loop";
    struct Case { const char *what; const IconSeen &icon; } cases[] = {
        {"WM_GETICON ICON_BIG", Seen.big}, {"WM_GETICON ICON_SMALL", Seen.small},
        {"class icon", Seen.classBig}, {"class small icon", Seen.classSmall}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.icon.present);
        EXPECT_EQ(32, c.icon.width);
        EXPECT_EQ(32, c.icon.height);
        EXPECT_TRUE(c.icon.pixels == expectedPixels) << "not the picture of images/window.ico";
    }
}

}  // namespace
