#pragma once

class TMainForm;

// Registers with Manage the factory of every kind of child window (Manage::RegisterWindowKind),
// each showing its window in `frame` (nullptr: windows that stand alone). Called once by the
// main window when it is created.
void RegisterChildWindows(TMainForm* frame);
