#pragma once

#include <string>
#include <vector>

// The three programs driven the way a user drives them, each reporting what the user saw.
namespace badinput {

struct Outcome {
    bool opened = false;
    int taxa = -1;  // counts of the open key, -1 when none opened
    int states = -1;
    std::vector<std::string> messages;  // every box shown, in order (kivokey: its error line)
};

// KivoWin: the Open command of the main window (offscreen) with the title page answered OK,
// then every taxon and state text read and the first and last states scored, as the windows
// would. Error boxes of escaped file errors are collected like the other messages.
Outcome OpenInKivoWin(const std::string& path);

// Lines the last title page showed (its labels), -1 before any.
int LastTitlePageLines();

// KivoWin with the key left open for what the row does next; false when it did not open.
bool OpenKeyInKivoWin(const std::string& path);
void CloseKeyInKivoWin();
// Reads every text of the open key and scores the state present, as the windows do.
void ScoreInKivoWin(int state);

// KivoEdit: File/Open with the path chosen in the file dialog.
Outcome OpenInKivoEdit(const std::string& path);

// KivoEdit: File/Open, then File/Save over the same key; what the user saw on the way.
Outcome OpenAndSaveInKivoEdit(const std::string& path);

// kivokey info KEY --json: the taxa it reports, or its error line, without the final line break,
// when it fails.
Outcome OpenInKivokey(const std::string& path);

// Called once by the test's main, with the application running: makes the main windows.
void CreatePrograms();
void DestroyPrograms();

}  // namespace badinput
