#pragma once

// Runs a window's list loading when it is shown for the first time (not again when an MDI
// frame is restored from its minimized state).
template <class Form>
void LoadListOnFirstShow(Form* form, bool& loaded) {
    if (loaded) return;
    loaded = true;
    form->LoadList();
}
