// The texts and decisions behind the column buttons: which warning a failure shows, which
// documents are web pages, and the exact texts handed to Notepad and the warning box. Pure
// code (launch_text.cpp): no platform calls, so any input can be given to it.
#pragma once
#include "../text/text.h"

enum {
    NotepadParametersCapacity = PathTextCapacity,          // the quoted path
    MissingMessageCapacity = PathCapacity + PathCapacity   // the warning text, then the path
};

extern const wchar_t MissingProgramText[];   // programs 1 to 5
extern const wchar_t MissingFileText[];      // program 6 and every document
extern const wchar_t MissingFolderText[];    // the product folder

const wchar_t *ProgramFailureText(int index);  // by position only: index 5 is the product's own
bool IsWebPage(const wchar_t *path);  // ends in ".html", letters in any case
void BuildNotepadParameters(wchar_t (&parameters)[NotepadParametersCapacity], const wchar_t *path);  // "\"path\""
void BuildMissingMessage(wchar_t (&message)[MissingMessageCapacity], const wchar_t *text, const wchar_t *path);
