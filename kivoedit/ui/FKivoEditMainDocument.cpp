// The key document held in the main window: new, open, save, save as, close.
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include "DataGridModel.h"
#include "EditorConstants.h"
#include "FKivoEditMain.h"
#include "FNewKeyDialog.h"
#include "KeyTree.h"
#include "TextCodec.h"
#include "keyformat/FileError.h"
#include "keyformat/IndexFile.h"
#include "keyformat/Text.h"
#include "kivoedit/model/KeyFileWriter.h"
#include "kivoedit/model/SaveFileSystem.h"
#include "kivoedit/model/UEngKivoKey.h"
#include "platform/Dialogs.h"

namespace {

constexpr char kUnnamedKey[] = "$$$UnnamedKey$$$";
constexpr int kNameColumnWidth = 200;

// The memo holds each title line followed by a line break, as the title file does.
QString MemoTextOf(const std::vector<std::string>& lines) {
    QString text;
    for (const std::string& line : lines) text += kivoedit::Shown(line) + '\n';
    return text;
}

QTreeWidgetItem* AddChild(QTreeWidgetItem* root, const QString& text, int data) {
    auto* item = new QTreeWidgetItem(root, QStringList{text});
    item->setData(0, kNodeDataRole, data);
    return item;
}

std::string Bytes(const QString& text) {
    return kivoedit::Typed(text).value_or(std::string());
}

}  // namespace

void TfrmKivoEditMain::ResetEditorState() {
    PageControl->hide();
    {
        QSignalBlocker quiet(PageControl);
        PageControl->setCurrentWidget(TitlePage);
    }
    UpdateDataEntryMode();
    DataGrid->verticalHeader()->setFixedWidth(kNameColumnWidth);
    SetGridCurrent(1, 0);
    FTaxEdit = FChrEdit = FDataPageTaxEdit = FDataPageChrEdit = false;
    FTaxNode = FChrNode = nullptr;
    FModified = false;
    UpdateEditControls();
}

void TfrmKivoEditMain::CloseKeyDocument() {
    FKeyPath.clear();
    FModified = false;
    PageControl->hide();
    FTaxNode = FChrNode = FDragNode = nullptr;
    Memo->clear();
    TaxTree->clear();
    ChrTree->clear();
    DataGridModel->BeginReset().SetSize(2, 1);
    DataGridModel->EndReset();
    ResetEditorState();
    SetCaption();
}

bool TfrmKivoEditMain::QueryCloseKey() {
    if (KeyIsOpen() && FModified) {
        switch (platform::ShowMessage(platform::MessageKind::Confirmation,
                                      "Save changes to the " + KeyBaseName() + " key?",
                                      platform::MessageButtons::YesNoCancel)) {
            case platform::Answer::Yes: {
                const bool saved = SaveKey();
                if (saved) CloseKeyDocument();
                return saved;
            }
            case platform::Answer::No:
                CloseKeyDocument();
                return true;
            default:
                return false;
        }
    }
    CloseKeyDocument();
    return true;
}

void TfrmKivoEditMain::EnableEditButtons() {
    for (QToolButton* button : {SpeedButtonTaxEdit, SpeedButtonChrEdit, SpeedButtonDataPageTaxEdit,
                                SpeedButtonDataPageChrEdit}) {
        button->setEnabled(true);
        button->setChecked(false);
    }
}

void TfrmKivoEditMain::NewKeyDocument() {
    if (!frmNewKeyDialog || frmNewKeyDialog->exec() != QDialog::Accepted) return;
    const int taxa = frmNewKeyDialog->NumTaxa;
    const int states = frmNewKeyDialog->NumChars;
    FKeyPath = kUnnamedKey;
    SetCaption();
    auto* taxRoot = new QTreeWidgetItem(TaxTree, QStringList{"Taxa"});
    for (int t = 0; t < taxa; ++t) AddChild(taxRoot, QString(), t);
    taxRoot->setExpanded(true);
    auto* chrRoot = new QTreeWidgetItem(ChrTree, QStringList{"Character states"});
    for (int s = 0; s < states; ++s) AddChild(chrRoot, QString(), s);
    chrRoot->setExpanded(true);
    DataGridModel->BeginReset().Fill(states + 1, taxa, '?');
    DataGridModel->EndReset();
    SetGridCurrent(FGridCol, FGridRow);
    FChrEdit = FTaxEdit = false;
    EnableEditButtons();
    UpdateEditControls();
    FModified = true;
    PageControl->show();
}

std::optional<std::string> TfrmKivoEditMain::ChooseKeyFile() {
    platform::FileDialogRequest request;
    request.title = "Open KIVO key";
    request.filter = "KIVO keys (*.des)";
    request.defaultSuffix = "des";
    return platform::CurrentDialogs().OpenFile(request);
}

void TfrmKivoEditMain::OpenKeyDocument() {
    auto chosen = ChooseKeyFile();
    if (!chosen) return;
    FKeyPath = *chosen;
    FEngKey = std::make_unique<kivoedit::TEngKivoKey>();
    bool opened = false;
    try {
        opened = FEngKey->OpenKey(FKeyPath);
    } catch (...) {
        FEngKey.reset();
        FKeyPath.clear();
        throw;
    }
    if (!opened) {
        platform::ShowMessage(platform::MessageKind::Error,
                              "KIVO key '" + FEngKey->KeyName() +
                                  "' could not be opened.  Please check that the four main "
                                  "files (.des, .tax, .chr, and .dat) are present in the same "
                                  "folder.");
        FEngKey.reset();
        FKeyPath.clear();
        return;
    }
    try {
        LoadKeyDocument();
    } catch (const keyformat::FileError& error) {
        // No half-loaded key stays in the window.
        FEngKey.reset();
        platform::ShowMessage(platform::MessageKind::Error,
                              std::string(error.what()) + "\n\nThe key could not be loaded.");
        CloseKeyDocument();
        return;
    }
    FEngKey.reset();
    PageControl->show();
    SetCaption();
}

void TfrmKivoEditMain::LoadKeyDocument() {
    kivoedit::TEngKivoKey& key = *FEngKey;
    {
        const QString text = MemoTextOf(key.ReadTitleLines());
        FLastMemoText = text;
        Memo->setPlainText(text);
    }
    const int taxa = key.TaxonCount();
    const int states = key.StateCount();
    DataGridCells& cells = DataGridModel->BeginReset();
    struct EndReset {
        TDataGridModel* model;
        ~EndReset() { model->EndReset(); }
    } endReset{DataGridModel};
    cells.Fill(states + 1, taxa, '?');
    auto* taxRoot = new QTreeWidgetItem(TaxTree, QStringList{"Taxa"});
    for (int t = 0; t < taxa; ++t) {
        const std::string name = key.GetTaxonName(t);
        AddChild(taxRoot, kivoedit::Shown(name), t);
        cells.SetCell(0, t, name);
    }
    taxRoot->setExpanded(true);
    auto* chrRoot = new QTreeWidgetItem(ChrTree, QStringList{"Character states"});
    for (int s = 0; s < states; ++s) AddChild(chrRoot, kivoedit::Shown(key.GetStateText(s)), s);
    chrRoot->setExpanded(true);
    for (int s = 0; s < states; ++s) {
        for (int t = 0; t < taxa; ++t) cells.SetCode(s + 1, t, key.GetCellCode(s, t));
    }
    FChrEdit = FTaxEdit = false;
    EnableEditButtons();
    UpdateEditControls();
    FModified = false;
}

bool TfrmKivoEditMain::SaveKey() {
    if (!KeyIsOpen()) return true;
    if (FKeyPath == kUnnamedKey) return SaveKeyAs();
    WriteKeyFiles();
    return true;
}

bool TfrmKivoEditMain::SaveKeyAs() {
    if (!KeyIsOpen()) return true;
    platform::FileDialogRequest request;
    request.title = "Save As";
    request.filter = "KIVO keys (*.des)";
    request.defaultSuffix = "des";
    request.initialPath = FKeyPath == kUnnamedKey ? std::string() : FKeyPath;
    auto chosen = platform::CurrentDialogs().SaveFile(request);
    if (!chosen) return false;
    const std::string previous = FKeyPath;
    FKeyPath = *chosen;
    SetCaption();
    try {
        WriteKeyFiles();
    } catch (...) {
        // The key was not written under the new name: it keeps the name it had.
        FKeyPath = previous;
        SetCaption();
        throw;
    }
    return true;
}

void TfrmKivoEditMain::WriteKeyFiles() {
    if (DataGridNeedsRearranging()) RearrangeDataGrid();
    std::vector<std::string> title = keyformat::SplitLines(Bytes(Memo->toPlainText()));
    std::vector<std::string> taxa;
    std::vector<std::string> states;
    QTreeWidgetItem* taxRoot = TaxTree->Root();
    QTreeWidgetItem* chrRoot = ChrTree->Root();
    for (int i = 0; taxRoot && i < taxRoot->childCount(); ++i) {
        taxa.push_back(Bytes(taxRoot->child(i)->text(0)));
    }
    for (int i = 0; chrRoot && i < chrRoot->childCount(); ++i) {
        states.push_back(Bytes(chrRoot->child(i)->text(0)));
    }
    const DataGridCells& cells = DataGridModel->Cells();
    kivoedit::KeyDocumentData document;
    document.titleLines = std::move(title);
    document.taxa = std::move(taxa);
    document.states = std::move(states);
    document.cell = [&cells](int state, int taxon) {
        char code = ' ';
        return cells.FirstByte(state + 1, taxon, code) ? code : ' ';
    };
    try {
        kivoedit::WriteKeyFiles(KeyFolder(), KeyBaseName(), document, *FSaveFileSystem);
    } catch (const keyformat::FileError& error) {
        // The writer replaces the four files together or not at all.
        throw keyformat::FileError(error.fileName(),
                                   error.description() +
                                       "\n\nThe key was not saved; its files on disk are as "
                                       "they were before.");
    }
    FModified = false;
}
