#include "tests/kivowin/ui/MainFormFixture.h"

#include <QApplication>
#include <QMdiArea>
#include <QTimer>

MainFormTest::MainFormTest() {
    Manage::ResetProgramState();
    Manage::SetSettingsStore(&settings_);
    form_ = std::make_unique<TMainForm>();
    // Has to follow the construction of the main window, which registers its own windows for these
    // kinds; the probes then replace them.
    RegisterProbeWindows();
    form_->show();
}

void MainFormTest::RegisterProbeWindows() {
    for (int k = 0; k < Manage::kWindowKindCount; ++k) {
        const auto kind = static_cast<Manage::WindowKind>(k);
        Manage::RegisterWindowKind(kind, [this, kind] {
            auto* form = new ProbeForm(kind);
            form->ShowInFrame(form_.get(), ChildPlacement::Free);
            return form;
        });
    }
}

MainFormTest::~MainFormTest() {
    form_.reset();
    // The registered makers hold a pointer to this fixture and must not outlive it.
    Manage::UnregisterAllWindowKinds();
    Manage::ResetProgramState();
    Manage::SetSettingsStore(nullptr);
}

std::string MainFormTest::WriteKey(const std::string& name, const std::vector<std::string>& title) {
    testkeys::TinyKey key;
    key.taxa = {"Quercus robur", "Fagus sylvatica", "Betula pendula"};
    key.states = {"leaves lobed", "bark smooth"};
    key.rows = {"+--", "++-"};
    key.title = title;
    return testkeys::WriteTinyKey(dir_, name, key);
}

void MainFormTest::OpenThroughMenu(const std::string& path, bool acceptTitle) {
    dialogs_.QueueOpenFile(path);
    const auto waiting = AnswerNextDialog([acceptTitle](QDialog& dialog) {
        if (acceptTitle) {
            dialog.accept();
        } else {
            dialog.close();  // the close box
        }
    });
    form_->action("Openkey1")->trigger();
    *waiting = false;  // a failed open shows no title page
}

void MainFormTest::SetClientSize(int width, int height) {
    QWidget* client = form_->clientArea();
    // Adds what the client area lacks to the window's size: a client 980 wide that should be 1000
    // makes the window 20 wider. The pass is repeated because the bars may change height with the
    // new width. After three passes it gives up silently, so a test that needs the exact size
    // asserts it.
    for (int attempt = 0; attempt < 3; ++attempt) {
        form_->resize(form_->width() + width - client->width(),
                      form_->height() + height - client->height());
        QApplication::processEvents();
        if (client->size() == QSize(width, height)) return;
    }
}

QMdiSubWindow* MainFormTest::SubWindow(Manage::WindowKind kind) {
    return dynamic_cast<QMdiSubWindow*>(Manage::Window(kind));
}

namespace {

void Poll(std::function<void(QDialog&)> answer, std::shared_ptr<bool> waiting) {
    // The flag is shared by the caller and the queued polls, so clearing it on either side ends
    // the polling.
    if (!*waiting) return;
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        *waiting = false;
        answer(*dialog);
        return;
    }
    QTimer::singleShot(0, [answer, waiting] { Poll(answer, waiting); });
}

}  // namespace

std::shared_ptr<bool> AnswerNextDialog(std::function<void(QDialog&)> answer) {
    // Polls from the event loop of the modal dialog itself; each poll is an immediate event.
    auto waiting = std::make_shared<bool>(true);
    QTimer::singleShot(0, [answer, waiting] { Poll(answer, waiting); });
    return waiting;
}
