// Control identifiers of both windows: the one header every layer may include, so that a
// command, a shortcut and the window that makes the button all name the same number.
// Nothing but numbers: it includes nothing.
#pragma once

enum {
    ProgramButtonId = 1101,   // 1101..1106 programs, then the product folder: the left column
    FolderButtonId = 1107,
    ExitButtonId = 1108,
    DocumentButtonId = 1201,  // 1201..1207

    // The tool row's buttons in the order they were added, which is not the order of the row
    // (ui/tool_row.h): a new one goes last, just before ToolButtonEndId.
    ToolButtonFirstId = 1301,
    VerifyToolId = ToolButtonFirstId,  // 1301
    InstallersToolId,                  // 1302
    SerialPortsToolId,                 // 1303
    UtilitiesToolId,                   // 1304
    AboutToolId,                       // 1305
    ScanToolId,                        // 1306
    ToolButtonEndId,                   // one past the last tool identifier

    UtilityButtonFirstId = 1401  // 1401..1410, the utilities window's buttons in their order
};

enum { UtilityButtonCount = 10 };
