#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <string>
#include <vector>

class QWidget;
class DocumentController;
class EditorPages;
class ImportReportWindow;
namespace kivoedit {
struct ImportedKey;
}

// The File menu's import and export of other formats: a DELTA data set, a spreadsheet or an
// SDD document opened as a new, unsaved key (with a report window when something was skipped
// or ignored; the notes and pictures it brings are written beside the key when it is first
// saved), and the open key written as a spreadsheet, an SDD document, a DELTA data set or a
// NEXUS matrix.
class ExchangeCommands : public QObject {
    Q_OBJECT

public:
    // `window` is the parent of the report window.
    ExchangeCommands(DocumentController& documents, EditorPages& pages, QWidget* window);

    void ImportDelta();
    void ImportSpreadsheet();
    void ExportSpreadsheet();
    void ImportSdd();
    void ExportSdd();
    void ExportDelta();
    void ExportNexus();
    // The report of the last import that had something to say; none before.
    ImportReportWindow* Report() const { return report_; }

private:
    void ShowImportedKey(const kivoedit::ImportedKey& key, const std::string& source);
    // The file an export writes, chosen in a save dialog offering it beside a saved key as
    // NAME + `extension`; nothing when the user cancels or no key is open.
    std::optional<std::string> ChooseExportFile(const QString& title, const QString& filter,
                                                const char* extension);
    // Tells what an export left out, when it left out anything.
    void ShowLeftOut(const std::vector<std::string>& report);

    DocumentController& documents_;
    EditorPages& pages_;
    QWidget* window_;
    ImportReportWindow* report_ = nullptr;
};
