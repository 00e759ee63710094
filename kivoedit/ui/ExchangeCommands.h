#pragma once

#include <QObject>
#include <string>

class QWidget;
class DocumentController;
class EditorPages;
class ImportReportWindow;
namespace kivoedit {
struct ImportedKey;
}

// The File menu's import and export of other formats: a DELTA data set or a spreadsheet opened
// as a new, unsaved key (with a report window when something was skipped or ignored), and the
// open key's matrix written as a spreadsheet.
class ExchangeCommands : public QObject {
    Q_OBJECT

public:
    // `window` is the parent of the report window.
    ExchangeCommands(DocumentController& documents, EditorPages& pages, QWidget* window);

    void ImportDelta();
    void ImportSpreadsheet();
    void ExportSpreadsheet();
    // The report of the last import that had something to say; none before.
    ImportReportWindow* Report() const { return report_; }

private:
    void ShowImportedKey(const kivoedit::ImportedKey& key, const std::string& source);

    DocumentController& documents_;
    EditorPages& pages_;
    QWidget* window_;
    ImportReportWindow* report_ = nullptr;
};
