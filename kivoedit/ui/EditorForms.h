#pragma once

class TfrmKivoEditMain;

// Creates the program's forms in their order (the main window, the about box, the notice
// window, the new-key dialog and the one-moment window), each held in the global variable of
// its unit; the last four belong to the main window. Returns the main window.
TfrmKivoEditMain* CreateEditorForms();

// Destroys them and empties the global variables.
void DestroyEditorForms();
