// The utilities window and its system commands. The window is made once, on first use, and
// closing it only hides it, so its place and its buttons survive until the main window (its
// owner) is destroyed. Every box raised here is owned by this window, not the main one.
#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>
#include "utilities_window.h"
#include "launch.h"
#include "presence.h"
#include "../config/menu_config.h"
#include "../ui/drawing.h"
#include "../ui/main_window.h"
#include "../ui/message_box.h"

HWND UtilitiesWindow;

static const wchar_t UtilitiesClassName[] = L"KQUtils";
static const wchar_t UtilitiesTitle[] = L"Utilidades de Windows";
static const wchar_t HintText[] = L"Atajos: 1-8 izquierda  -  A-G derecha  -  F5 verificar";

static const DWORD UtilitiesStyle = WS_CAPTION | WS_SYSMENU;  // 0x00C80000: close box only
static const int ClientWidth = 400;
static const int ClientHeight = 402;

static const wchar_t ToolFailedText[] = L"No se pudo abrir esta herramienta del sistema.";
static const wchar_t ManualMissingText[] = L"Falta Manual_Breve.txt en C:\\KQ-lumenta-XP.";
static const wchar_t RestartQuestion[] = L"Se reiniciar\u00E1 el equipo.\r\n\r\nGuardaste tu trabajo?";
static const wchar_t PowerOffQuestion[] = L"Se apagar\u00E1 el equipo.\r\n\r\nGuardaste tu trabajo?";
static const wchar_t HelpMissingText[] =
    L"No se encontr\u00F3 la ayuda de RU-dodi.\r\n\r\n"
    L"Descomprime RU-dodi-obd.zip en:\r\nC:\\KQ-lumenta-XP\\RU-dodi-obd";

// The ten buttons, top to bottom: labels and identifiers side by side.
static const wchar_t *const UtilityLabels[UtilityButtonCount] = {
    L"Administrador de dispositivos",
    L"Servicios de Windows",
    L"Conexiones de red",
    L"Panel de control",
    L"Mis documentos",
    L"Imprimir manual breve",
    L"Reiniciar el equipo",
    L"Apagar el equipo",
    L"Abrir RU-dodi (ayuda local)",
    L"Cerrar",
};
static const unsigned int UtilityIds[UtilityButtonCount] = {
    1401, 1402, 1403, 1404, 1405, 1406, 1407, 1408, 1409, 1410,
};

UtilityCommand DecideUtilityCommand(unsigned int id)
{
    UtilityCommand command = {UtilityNone, NULL};
    switch (id) {
    case 1401: command.action = UtilitySystemTool; command.tool = L"devmgmt.msc"; break;
    case 1402: command.action = UtilitySystemTool; command.tool = L"services.msc"; break;
    case 1403: command.action = UtilitySystemTool; command.tool = L"ncpa.cpl"; break;
    case 1404: command.action = UtilitySystemTool; command.tool = L"control.exe"; break;
    case 1405: command.action = UtilityMyDocuments; break;
    case 1406: command.action = UtilityPrintManual; break;
    case 1407: command.action = UtilityRestart; break;
    case 1408: command.action = UtilityPowerOff; break;
    case 1409: command.action = UtilityLocalHelp; break;
    case 1410: command.action = UtilityClose; break;
    }
    return command;
}

const wchar_t *ShutDownQuestion(bool restart)
{
    return restart ? RestartQuestion : PowerOffQuestion;
}

unsigned int ShutDownFlags(bool restart)
{
    // FORCEIFHUNG: a hung program must not stop the restart or the power-off.
    return restart ? EWX_REBOOT | EWX_FORCEIFHUNG : EWX_SHUTDOWN | EWX_POWEROFF | EWX_FORCEIFHUNG;
}

static void ShowUtilityWarning(const wchar_t *text)
{
    ShowMessage(UtilitiesWindow, text, MB_OK | MB_ICONWARNING);
}

void OpenSystemTool(const wchar_t *name)
{
    if (!ShellOpen(name, NULL, SW_SHOWNORMAL))
        ShowUtilityWarning(ToolFailedText);
}

void OpenMyDocuments()
{
    static wchar_t folder[PathCapacity];
    folder[0] = 0;
    // A system that cannot name the documents folder gets no window and no message.
    if (!SHGetSpecialFolderPathW(NULL, folder, CSIDL_PERSONAL, FALSE))
        return;
    ShellOpen(folder, NULL, SW_SHOWNORMAL);
}

void PrintShortManual()
{
    static wchar_t manual[PathCapacity];
    static wchar_t parameters[PrintParametersCapacity];
    // Always the product folder's manual, whatever the document entries name.
    JoinPath(manual, Config.folderPath, L"Manual_Breve.txt");
    if (!IsFilePresent(manual)) {
        ShowUtilityWarning(ManualMissingText);
        return;
    }
    // Notepad prints through its /p switch; hidden, it shows no window while it does.
    BuildPrintParameters(parameters, manual);
    ShellOpen(L"notepad.exe", parameters, SW_HIDE);
}

// Gives the process the right to shut the system down; failures are left to ExitWindowsEx.
static void EnableShutdownPrivilege()
{
    HANDLE token;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token))
        return;
    TOKEN_PRIVILEGES privileges;
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    if (LookupPrivilegeValueW(NULL, L"SeShutdownPrivilege", &privileges.Privileges[0].Luid))
        AdjustTokenPrivileges(token, FALSE, &privileges, 0, NULL, NULL);
    CloseHandle(token);
}

void ShutDownComputer(bool restart)
{
    if (ShowMessage(UtilitiesWindow, ShutDownQuestion(restart), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    EnableShutdownPrivilege();
    ExitWindowsEx(ShutDownFlags(restart), 0);
}

void OpenLocalHelp()
{
    static wchar_t first[PathCapacity];
    static wchar_t second[PathCapacity];
    BuildHelpPagePaths(first, second, Config.folderPath, Config.programDir);
    const wchar_t *page = IsFilePresent(first) ? first : second;
    if (!IsFilePresent(page)) {
        ShowUtilityWarning(HelpMissingText);
        return;
    }
    ShellOpen(page, NULL, SW_SHOWNORMAL);
}

static void OnUtilityCommand(HWND window, unsigned int id)
{
    UtilityCommand command = DecideUtilityCommand(id);
    switch (command.action) {
    case UtilitySystemTool: OpenSystemTool(command.tool); break;
    case UtilityMyDocuments: OpenMyDocuments(); break;
    case UtilityPrintManual: PrintShortManual(); break;
    case UtilityRestart: ShutDownComputer(true); break;
    case UtilityPowerOff: ShutDownComputer(false); break;
    case UtilityLocalHelp: OpenLocalHelp(); break;
    case UtilityClose: ShowWindow(window, SW_HIDE); break;
    case UtilityNone: break;
    }
}

static LRESULT CALLBACK UtilitiesProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE: ShowWindow(window, SW_HIDE); return 0;  // hidden, never destroyed
    case WM_ERASEBKGND: FillBackground(window, (HDC)wParam); return 1;
    case WM_CTLCOLORSTATIC: return ColorStatic((HDC)wParam);
    case WM_COMMAND: OnUtilityCommand(window, LOWORD(wParam)); return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

static void RegisterUtilitiesClass(HINSTANCE instance)
{
    WNDCLASSEXW windowClass;
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = 0;
    windowClass.lpfnWndProc = UtilitiesProcedure;
    windowClass.cbClsExtra = 0;
    windowClass.cbWndExtra = 0;
    windowClass.hInstance = instance;
    windowClass.hIcon = NULL;
    windowClass.hCursor = LoadCursorW(NULL, IDC_ARROW);
    windowClass.hbrBackground = BackgroundBrush;
    windowClass.lpszMenuName = NULL;
    windowClass.lpszClassName = UtilitiesClassName;
    windowClass.hIconSm = NULL;
    // A second registration after a failed creation is refused and does no harm.
    RegisterClassExW(&windowClass);
}

// One control of the window; the font is set only on a control that was made.
static void MakeControl(HINSTANCE instance, const wchar_t *className, const wchar_t *text, DWORD style,
                        int x, int y, int width, int height, unsigned int id, HFONT font)
{
    HWND control = CreateWindowExW(0, className, text, style, x, y, width, height, UtilitiesWindow,
                                   (HMENU)(UINT_PTR)id, instance, NULL);
    if (control != NULL)
        SendMessageW(control, WM_SETFONT, (WPARAM)font, TRUE);
}

static void MakeUtilitiesWindow()
{
    HINSTANCE instance = GetModuleHandleW(NULL);
    RegisterUtilitiesClass(instance);

    SIZE size = WindowSizeForClient(ClientWidth, ClientHeight, UtilitiesStyle);
    // The main window is the owner: this window stays above it and dies with it.
    UtilitiesWindow = CreateWindowExW(0, UtilitiesClassName, UtilitiesTitle, UtilitiesStyle,
                                      CW_USEDEFAULT, CW_USEDEFAULT, size.cx, size.cy, LauncherWindow, NULL,
                                      instance, NULL);
    if (UtilitiesWindow == NULL)
        return;

    const DWORD staticStyle = WS_CHILD | WS_VISIBLE | SS_LEFT;
    const DWORD buttonStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
    MakeControl(instance, L"STATIC", UtilitiesTitle, staticStyle, 16, 8, 368, 22, 0, TitleFont);
    for (int k = 0; k < UtilityButtonCount; k++)
        MakeControl(instance, L"BUTTON", UtilityLabels[k], buttonStyle, 16, 38 + 34 * k, 368, 28, UtilityIds[k],
                    ButtonFont);
    MakeControl(instance, L"STATIC", HintText, staticStyle, 16, 382, 368, 14, 0, LabelFont);
    ShowWindow(UtilitiesWindow, SW_SHOW);
}

void ShowUtilitiesWindow()
{
    if (UtilitiesWindow != NULL) {
        // Shown again where it was, or brought to the front if it was behind.
        ShowWindow(UtilitiesWindow, SW_SHOW);
        SetForegroundWindow(UtilitiesWindow);
        return;
    }
    MakeUtilitiesWindow();
}
