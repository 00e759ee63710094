#include "tests/kivoedit/ui/EditorFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidgetItem>

#include "kivoedit/ui/EditorConstants.h"
#include "kivoedit/ui/FNewKeyDialog.h"
#include "kivoedit/ui/KeyTree.h"
#include "tests/kivoedit/ui/MouseInput.h"

EditorFixture::EditorFixture() : window_(new TfrmKivoEditMain) {
    window_->SetHelpFileOpener([](const QString&) {});
}

EditorFixture::~EditorFixture() {
    // This body runs before the members dialogs and dir are destroyed, so both outlive the window.
    delete window_;
}

void EditorFixture::NewKey(int taxa, int states) {
    // The dialog runs modally; its answer is typed once its loop has started.
    TfrmNewKeyDialog* dialog = window_->findChild<TfrmNewKeyDialog*>();
    QTimer::singleShot(0, dialog, [dialog, taxa, states] {
        dialog->Edit1->setText(QString::number(taxa));
        dialog->Edit2->setText(QString::number(states));
        dialog->butOK->click();
    });
    window_->DoFileCommand(fcNew);
}

void EditorFixture::OpenKey(const std::string& path) {
    dialogs.QueueOpenFile(path);
    window_->DoFileCommand(fcOpen);
}

std::string EditorFixture::OpenTinyKey(const testkeys::TinyKey& key, const std::string& name) {
    const std::string path = testkeys::WriteTinyKey(dir, name, key);
    OpenKey(path);
    return path;
}

std::vector<QTreeWidgetItem*> EditorFixture::Items(KeyTree* tree) const {
    std::vector<QTreeWidgetItem*> items;
    QTreeWidgetItem* root = tree->Root();
    for (int i = 0; root && i < root->childCount(); ++i) items.push_back(root->child(i));
    return items;
}

std::vector<QString> EditorFixture::ItemTexts(KeyTree* tree) const {
    std::vector<QString> texts;
    for (QTreeWidgetItem* item : Items(tree)) texts.push_back(item->text(0));
    return texts;
}

std::vector<int> EditorFixture::ItemData(KeyTree* tree) const {
    std::vector<int> data;
    for (QTreeWidgetItem* item : Items(tree)) data.push_back(item->data(0, kNodeDataRole).toInt());
    return data;
}

std::string EditorFixture::GridColumn(int col) const {
    std::string codes;
    for (int row = 0; row < window_->pages().data->GridRowCount(); ++row) {
        const std::string cell = window_->pages().data->GridCell(col, row);
        codes += cell.empty() ? std::string("_") : cell.substr(0, 1);
    }
    return codes;
}

std::string EditorFixture::GridRowText(int row) const {
    std::string codes;
    for (int col = 1; col < window_->pages().data->GridColCount(); ++col) {
        const std::string cell = window_->pages().data->GridCell(col, row);
        codes += cell.empty() ? std::string("_") : cell.substr(0, 1);
    }
    return codes;
}

void EditorFixture::ShowPage(QWidget* page) {
    window_->pages().control->setCurrentWidget(page);
}

void DragOver(KeyTree* tree, QPoint from, QPoint to) {
    QWidget* viewport = tree->viewport();
    SendMouse(viewport, QEvent::MouseButtonPress, from, Qt::LeftButton);
    SendMouse(viewport, QEvent::MouseMove, from + QPoint(0, 9), Qt::LeftButton);
    SendMouse(viewport, QEvent::MouseMove, to, Qt::LeftButton);
}

void Drag(KeyTree* tree, QPoint from, QPoint to) {
    DragOver(tree, from, to);
    SendMouse(tree->viewport(), QEvent::MouseButtonRelease, to, Qt::NoButton);
}
