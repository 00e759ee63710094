#include "kivoedit/ui/ExchangeCommands.h"

#include "kivoedit/exchange/DeltaImport.h"
#include "kivoedit/exchange/Spreadsheet.h"
#include "kivoedit/model/KeyDocumentFiles.h"
#include "kivoedit/ui/DataPage.h"
#include "kivoedit/ui/DocumentController.h"
#include "kivoedit/ui/EditorPages.h"
#include "kivoedit/ui/ImportReportWindow.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"

ExchangeCommands::ExchangeCommands(DocumentController& documents, EditorPages& pages,
                                   QWidget* window)
    : documents_(documents), pages_(pages), window_(window) {}

// The key has been read whole before the open key is asked to close, so a failed import leaves
// the open key as it was.
void ExchangeCommands::ShowImportedKey(const kivoedit::ImportedKey& key,
                                       const std::string& source) {
    if (!documents_.QueryCloseKey()) return;
    documents_.OpenImported([&key](kivoedit::KeyDocument& document) { key.LoadInto(document); });
    if (key.report.empty() && key.indexNote.empty()) return;
    if (!report_) report_ = new ImportReportWindow(window_);
    report_->showReport(source, key.report, key.indexNote, key.ReportedThings());
}

void ExchangeCommands::ImportDelta() {
    platform::FileDialogRequest request;
    request.title = "Import DELTA";
    const auto folder = platform::CurrentDialogs().OpenFolder(request);
    if (!folder) return;
    ShowImportedKey(kivoedit::ImportDeltaFolder(*folder),
                    "DELTA data set " + platform::NameOf(*folder));
}

void ExchangeCommands::ImportSpreadsheet() {
    platform::FileDialogRequest request;
    request.title = "Import spreadsheet";
    request.filter = "Spreadsheet tables (*.csv *.tsv *.txt)";
    const auto file = platform::CurrentDialogs().OpenFile(request);
    if (!file) return;
    ShowImportedKey(kivoedit::ReadSpreadsheetFile(*file), "Spreadsheet " + platform::NameOf(*file));
}

void ExchangeCommands::ExportSpreadsheet() {
    const kivoedit::KeySession& session = documents_.Session();
    if (!session.IsOpen()) return;
    platform::FileDialogRequest request;
    request.title = "Export spreadsheet";
    request.filter = "Spreadsheet tables (*.csv)";
    request.defaultSuffix = "csv";
    // A saved key's table is offered beside it, under its name.
    if (!session.IsUnnamed()) request.initialPath = session.FileNamed(".csv");
    const auto file = platform::CurrentDialogs().SaveFile(request);
    if (!file) return;
    if (pages_.Data()->NeedsRearranging()) pages_.Data()->Rearrange();
    kivoedit::WriteSpreadsheetFile(*file, kivoedit::SaveDataOf(session.Document()));
}
