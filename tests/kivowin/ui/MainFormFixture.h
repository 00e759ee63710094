#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <functional>
#include <memory>

#include "kivowin/ui/ChildForm.h"
#include "kivowin/ui/FMain.h"
#include "platform/ScriptedDialogs.h"
#include "tests/kivowin/engine/RecordingWindows.h"
#include "tests/support/TestKeys.h"

// A plain child form of one kind, for tests that need real sub-windows before the list
// windows exist.
class ProbeForm : public TChildForm {
    Q_OBJECT

public:
    explicit ProbeForm(Manage::WindowKind kind) : TChildForm(kind) {
        setWindowTitle(recording::KindName(kind));
    }
};

// The real main window, shown on the offscreen platform, with scripted dialogs and the
// settings in memory. Every child window kind opens as a ProbeForm.
class MainFormTest : public ::testing::Test {
protected:
    MainFormTest();
    ~MainFormTest() override;

    // Writes a three-taxon key into the temporary folder; returns the path of its .DES file.
    std::string WriteKey(const std::string& name,
                         const std::vector<std::string>& title = {"A key"});
    // Opens a key through the Open command, answering its title page with OK or not.
    void OpenThroughMenu(const std::string& path, bool acceptTitle = true);
    // Resizes the main window so that its whole client area is width x height.
    void SetClientSize(int width, int height);
    QMdiSubWindow* SubWindow(Manage::WindowKind kind);
    // Every kind of child window opens as a ProbeForm in form_, cascaded.
    void RegisterProbeWindows();

    testkeys::TempDir dir_;
    testkeys::CurrentDirectoryGuard cwd_;
    platform::ScriptedDialogs dialogs_;
    recording::MemorySettings settings_;
    std::unique_ptr<TMainForm> form_;
};

// Runs `answer` on the next modal dialog as soon as it is shown (from the event loop, never
// from a timer that waits), unless the returned flag is cleared first.
std::shared_ptr<bool> AnswerNextDialog(std::function<void(QDialog&)> answer);
