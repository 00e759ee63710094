#pragma once

#include "kivowin/engine/Manage.h"

// Shared between the two files of Manage; not for other units.
namespace Manage::internal {

Frame* CurrentFrame();
SettingsStore* CurrentSettings();
// Sets the modes as read from the settings, without repainting.
void SetModes(bool numberMode, bool countMode, TNameMode nameMode, bool askBeforeLongLists,
              bool desktopColours);
void ResetWindowState();
void ResetModes();
// Writes the settings at once when they have been read from the store this run (so a crash
// keeps what changed); nothing before that, which would overwrite the file with the defaults.
void SettingsChanged();

}  // namespace Manage::internal
