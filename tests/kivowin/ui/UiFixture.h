#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <stdexcept>
#include <string>

#include "kivowin/engine/Manage.h"
#include "kivowin/engine/Util.h"
#include "kivowin/ui/ChildWindows.h"
#include "platform/ScriptedDialogs.h"
#include "tests/support/TestKeys.h"

// Opens tiny keys through the key store's steps for the window tests, with scripted dialogs,
// and closes the key again after each test.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Manage::ResetProgramState();
        RegisterChildWindows(nullptr);  // the windows stand alone
    }
    void TearDown() override {
        Manage::CloseAllWindows();
        FlushClosedWindows();
        CloseKey();
        Manage::UnregisterAllWindowKinds();
        Manage::ResetProgramState();
    }

    // Closed windows are deleted later; this lets that happen now.
    static void FlushClosedWindows() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A window made and shown as its opener would, outside a main window.
    template <class Form>
    static Form* Make() {
        auto* form = new Form;
        form->show();
        return form;
    }

    void OpenKey(const testkeys::TinyKey& key, const std::string& name = "oak") {
        const std::string path = testkeys::WriteTinyKey(dir_, name, key);
        OpenKeyAt(path);
    }

    void OpenKeyAt(const std::string& path) {
        Util::KeyPath parts = Util::SplitKeyPath(path);
        Util::SetKeyName(parts.name);
        if (!Util::ChangeToDirectory(parts.folder)) throw std::runtime_error("no folder");
        if (Util::CheckKeyFiles(parts.folder).missing != 0) throw std::runtime_error("missing");
        if (Util::OpenKeyFiles() != Util::OpenResult::Opened) throw std::runtime_error("large");
        Util::ResetScores();
        Util::SetKeyOpen(true);
        Util::ResetCellCache();
    }

    static void CloseKey() {
        if (Util::OrMode()) Util::EndOr();
        Util::ResetScores();
        Util::CloseKeyFiles();
        Util::SetKeyOpen(false);
        Util::ClearKeyNames();
    }

    testkeys::TempDir dir_;
    testkeys::CurrentDirectoryGuard cwd_;
    platform::ScriptedDialogs dialogs_;
};
