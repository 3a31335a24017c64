// The "Utilidades de Windows" window: made on first use, hidden when closed, owned by the
// main window. Ten buttons for Windows tools, the documents folder, printing the short
// manual, restart and power-off, the local help page, and closing the window.
#pragma once
#include <windows.h>
#include "command_text.h"

enum {
    UtilityButtonFirstId = 1401,  // 1401..1410, in button order
    UtilityButtonCount = 10
};

extern HWND UtilitiesWindow;  // null until the window is made; never cleared

void ShowUtilitiesWindow();
void OpenSystemTool(const wchar_t *name);
void OpenMyDocuments();
void PrintShortManual();
void ShutDownComputer(bool restart);
void OpenLocalHelp();

// What a button of the utilities window does.
enum UtilityAction {
    UtilityNone,
    UtilitySystemTool,   // tool names the program for the shell
    UtilityMyDocuments,
    UtilityPrintManual,
    UtilityRestart,
    UtilityPowerOff,
    UtilityLocalHelp,
    UtilityClose
};

struct UtilityCommand {
    UtilityAction action;
    const wchar_t *tool;  // only for UtilitySystemTool, else null
};

// Pure decisions.
UtilityCommand DecideUtilityCommand(unsigned int id);
const wchar_t *ShutDownQuestion(bool restart);
unsigned int ShutDownFlags(bool restart);  // for ExitWindowsEx
