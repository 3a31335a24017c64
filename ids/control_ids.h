// Control identifiers of both windows: the one header every layer may include, so that a
// command, a shortcut and the window that makes the button all name the same number.
// Nothing but numbers: it includes nothing.
#pragma once

enum {
    ProgramButtonId = 1101,   // 1101..1106 programs, 1107 product folder
    FolderButtonId = 1107,
    ExitButtonId = 1108,
    DocumentButtonId = 1201,  // 1201..1207
    ToolButtonFirstId = 1301, // 1301..1306, see the tool row table
    ToolButtonLastId = 1306,
    VerifyToolId = 1301,
    InstallersToolId = 1302,
    SerialPortsToolId = 1303,
    UtilitiesToolId = 1304,
    AboutToolId = 1305,
    ScanToolId = 1306,
    UtilityButtonFirstId = 1401  // 1401..1410, the utilities window's buttons in their order
};

enum {
    ToolButtonCount = 6,
    UtilityButtonCount = 10
};
