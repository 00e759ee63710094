#pragma once

// Registers with Manage the factory of every kind of child window (Manage::RegisterWindowKind).
// Called once by the main window when it is created.
void RegisterChildWindows();
