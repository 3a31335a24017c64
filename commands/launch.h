// The column buttons: starting programs, opening documents and the product folder, and the
// warning that names a path that could not be used.
#pragma once

enum {
    NotepadParametersCapacity = 268,
    MissingMessageCapacity = 520
};

extern const wchar_t MissingProgramText[];   // programs 1 to 5
extern const wchar_t MissingFileText[];      // program 6 and every document
extern const wchar_t MissingFolderText[];    // the product folder

void LaunchProgram(int index);    // program entry index + 1
void OpenDocument(int index);     // document entry index + 1
void OpenProductFolder();

// A warning box owned by the main window: text, then the path on its own line.
void ShowMissing(const wchar_t *text, const wchar_t *path);

// ShellExecuteW with no owner, the verb "open" and no working directory; true when the
// shell's result is above 32 (started or opened).
bool ShellOpen(const wchar_t *file, const wchar_t *parameters, int showCommand);

// Pure decisions.
const wchar_t *ProgramFailureText(int index);  // by position only: index 5 is the product's own
bool IsWebPage(const wchar_t *path);  // ends in ".html", letters in any case
void BuildNotepadParameters(wchar_t *parameters, const wchar_t *path);  // "\"path\"" in 268 units
void BuildMissingMessage(wchar_t *message, const wchar_t *text, const wchar_t *path);  // 520 units
