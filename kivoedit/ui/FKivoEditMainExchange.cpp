// The File menu's import and export: DELTA data sets and spreadsheets.
#include "keyformat/FileError.h"
#include "kivoedit/exchange/DeltaImport.h"
#include "kivoedit/exchange/Spreadsheet.h"
#include "kivoedit/model/KeyDocumentFiles.h"
#include "kivoedit/ui/DataPage.h"
#include "kivoedit/ui/FKivoEditMain.h"
#include "kivoedit/ui/ImportReportWindow.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"

// The key has been read whole before the open key is asked to close, so a failed import leaves
// the open key as it was.
void TfrmKivoEditMain::ShowImportedKey(const kivoedit::ImportedKey& key,
                                       const std::string& source) {
    if (!QueryCloseKey()) return;
    OpenImportedDocument([&key](kivoedit::KeyDocument& document) { key.LoadInto(document); });
    if (key.report.empty() && key.indexNote.empty()) return;
    if (!FImportReport) FImportReport = new ImportReportWindow(this);
    FImportReport->showReport(source, key.report, key.indexNote, key.ReportedThings());
}

void TfrmKivoEditMain::MenuImportDeltaClick() {
    platform::FileDialogRequest request;
    request.title = "Import DELTA";
    const auto folder = platform::CurrentDialogs().OpenFolder(request);
    if (!folder) return;
    ShowImportedKey(kivoedit::ImportDeltaFolder(*folder),
                    "DELTA data set " + platform::NameOf(*folder));
}

void TfrmKivoEditMain::MenuImportSpreadsheetClick() {
    platform::FileDialogRequest request;
    request.title = "Import spreadsheet";
    request.filter = "Spreadsheet tables (*.csv *.tsv *.txt)";
    const auto file = platform::CurrentDialogs().OpenFile(request);
    if (!file) return;
    ShowImportedKey(kivoedit::ReadSpreadsheetFile(*file), "Spreadsheet " + platform::NameOf(*file));
}

void TfrmKivoEditMain::MenuExportSpreadsheetClick() {
    if (!KeyIsOpen()) return;
    platform::FileDialogRequest request;
    request.title = "Export spreadsheet";
    request.filter = "Spreadsheet tables (*.csv)";
    request.defaultSuffix = "csv";
    // A saved key's table is offered beside it, under its name.
    if (!KeyIsUnnamed()) request.initialPath = KeyFileNamed(".csv");
    const auto file = platform::CurrentDialogs().SaveFile(request);
    if (!file) return;
    if (DataPage->NeedsRearranging()) DataPage->Rearrange();
    kivoedit::WriteSpreadsheetFile(*file, kivoedit::SaveDataOf(Document()));
}
