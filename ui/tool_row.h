// The tool row under the columns: one record per button, from left to right. The main window
// makes and moves the buttons from this table and the layout shares the row among them; what
// a button does is decided from its identifier by DecideCommand (commands/dispatch.h).
#pragma once
#include "../ids/control_ids.h"

struct ToolButton {
    int id;
    const wchar_t *label;
};

// "DE-Rede", fourth in the row, carries the last identifier: it was added last.
constexpr ToolButton ToolRow[] = {
    {VerifyToolId, L"Verificar"},
    {InstallersToolId, L"Instaladores"},
    {SerialPortsToolId, L"Puertos COM"},
    {ScanToolId, L"DE-Rede"},
    {UtilitiesToolId, L"Utilidades"},
    {AboutToolId, L"Acerca de"},
};

enum { ToolButtonCount = sizeof ToolRow / sizeof ToolRow[0] };

static_assert(ToolButtonFirstId + ToolButtonCount == ToolButtonEndId, "one button in the row per tool identifier");
