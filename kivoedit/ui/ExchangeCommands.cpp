#include "kivoedit/ui/ExchangeCommands.h"

#include <QDateTime>

#include "kivoedit/exchange/DeltaImport.h"
#include "kivoedit/exchange/KeyExports.h"
#include "kivoedit/exchange/SddImport.h"
#include "kivoedit/exchange/Spreadsheet.h"
#include "kivoedit/model/KeyDocumentFiles.h"
#include "kivoedit/ui/DataPage.h"
#include "kivoedit/ui/DocumentController.h"
#include "kivoedit/ui/EditorPages.h"
#include "kivoedit/ui/ImportReportWindow.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/qt/QtText.h"

ExchangeCommands::ExchangeCommands(DocumentController& documents, EditorPages& pages,
                                   QWidget* window)
    : documents_(documents), pages_(pages), window_(window) {}

// The key has been read whole before the open key is asked to close, so a failed import leaves
// the open key as it was.
void ExchangeCommands::ShowImportedKey(const kivoedit::ImportedKey& key,
                                       const std::string& source) {
    if (!documents_.QueryCloseKey()) return;
    documents_.OpenImported([&key](kivoedit::KeyDocument& document) { key.LoadInto(document); });
    if (!key.companions.empty()) {
        documents_.WriteWithFirstSave([files = key.companions](const std::string& folder) {
            kivoedit::WriteCompanionFiles(files, folder);
        });
    }
    if (key.report.empty() && key.indexNote.empty()) return;
    if (!report_) report_ = new ImportReportWindow(window_);
    report_->showReport(source, key.report, key.indexNote, key.ReportedThings());
}

void ExchangeCommands::ImportDelta() {
    platform::FileDialogRequest request;
    request.title = platform::MessageText(tr("Import DELTA"));
    const auto folder = platform::CurrentDialogs().OpenFolder(request);
    if (!folder) return;
    ShowImportedKey(
        kivoedit::ImportDeltaFolder(*folder),
        platform::MessageText(
            tr("DELTA data set %1").arg(platform::PathToQString(platform::NameOf(*folder)))));
}

void ExchangeCommands::ImportSpreadsheet() {
    platform::FileDialogRequest request;
    request.title = platform::MessageText(tr("Import spreadsheet"));
    request.filter = platform::MessageText(tr("Spreadsheet tables (*.csv *.tsv *.txt)"));
    const auto file = platform::CurrentDialogs().OpenFile(request);
    if (!file) return;
    ShowImportedKey(
        kivoedit::ReadSpreadsheetFile(*file),
        platform::MessageText(
            tr("Spreadsheet %1").arg(platform::PathToQString(platform::NameOf(*file)))));
}

void ExchangeCommands::ExportSpreadsheet() {
    const kivoedit::KeySession& session = documents_.Session();
    if (!session.IsOpen()) return;
    platform::FileDialogRequest request;
    request.title = platform::MessageText(tr("Export spreadsheet"));
    request.filter = platform::MessageText(tr("Spreadsheet tables (*.csv)"));
    request.defaultSuffix = "csv";
    // A saved key's table is offered beside it, under its name.
    if (!session.IsUnnamed()) request.initialPath = session.FileNamed(".csv");
    const auto file = platform::CurrentDialogs().SaveFile(request);
    if (!file) return;
    if (pages_.Data()->NeedsRearranging()) pages_.Data()->Rearrange();
    kivoedit::WriteSpreadsheetFile(*file, kivoedit::SaveDataOf(session.Document()));
}

void ExchangeCommands::ImportSdd() {
    platform::FileDialogRequest request;
    request.title = platform::MessageText(tr("Import SDD"));
    request.filter = platform::MessageText(tr("SDD documents (*.xml *.sdd)"));
    const auto file = platform::CurrentDialogs().OpenFile(request);
    if (!file) return;
    ShowImportedKey(
        kivoedit::ImportSddFile(*file),
        platform::MessageText(
            tr("SDD document %1").arg(platform::PathToQString(platform::NameOf(*file)))));
}

std::optional<std::string> ExchangeCommands::ChooseExportFile(const QString& title,
                                                              const QString& filter,
                                                              const char* extension) {
    const kivoedit::KeySession& session = documents_.Session();
    if (!session.IsOpen()) return std::nullopt;
    platform::FileDialogRequest request;
    request.title = platform::MessageText(title);
    request.filter = platform::MessageText(filter);
    if (*extension) request.defaultSuffix = extension + 1;
    if (!session.IsUnnamed()) request.initialPath = session.FileNamed(extension);
    return platform::CurrentDialogs().SaveFile(request);
}

namespace {

// The open key as the exports take it, in list order; its notes and pictures from its folder.
kivoedit::ExportSource ExportSourceOf(const kivoedit::KeySession& session, EditorPages& pages) {
    if (pages.Data()->NeedsRearranging()) pages.Data()->Rearrange();
    kivoedit::ExportSource source;
    source.key = kivoedit::SaveDataOf(session.Document());
    source.folder = session.IsUnnamed() ? std::string() : session.Folder();
    source.created = QDateTime::currentDateTime().toString(Qt::ISODate).toStdString();
    return source;
}

}  // namespace

void ExchangeCommands::ShowLeftOut(const std::vector<std::string>& report) {
    if (report.empty()) return;
    QString text = tr("The export is written. It left out:");
    for (const std::string& line : report) text += "\n" + platform::MessageToQString(line);
    platform::ShowMessage(platform::MessageKind::Information, platform::MessageText(text));
}

void ExchangeCommands::ExportSdd() {
    const auto file = ChooseExportFile(tr("Export SDD"), tr("SDD documents (*.xml)"), ".xml");
    if (!file) return;
    const kivoedit::ExportResult result = kivoedit::ExportSdd(
        ExportSourceOf(documents_.Session(), pages_), platform::FolderOf(*file));
    kivoedit::WriteExportFile(result, *file);
    ShowLeftOut(result.report);
}

void ExchangeCommands::ExportNexus() {
    const auto file = ChooseExportFile(tr("Export NEXUS"), tr("NEXUS files (*.nex)"), ".nex");
    if (!file) return;
    const kivoedit::ExportResult result =
        kivoedit::ExportNexus(ExportSourceOf(documents_.Session(), pages_));
    kivoedit::WriteExportFile(result, *file);
    ShowLeftOut(result.report);
}

void ExchangeCommands::ExportDelta() {
    if (!documents_.Session().IsOpen()) return;
    platform::FileDialogRequest request;
    request.title =
        platform::MessageText(tr("Export DELTA: the folder for specs, chars and items"));
    const auto folder = platform::CurrentDialogs().OpenFolder(request);
    if (!folder) return;
    const std::string into = folder->empty() || folder->back() == '/' ? *folder : *folder + "/";
    const kivoedit::ExportResult result =
        kivoedit::ExportDelta(ExportSourceOf(documents_.Session(), pages_));
    kivoedit::WriteExportFiles(result, into);
    ShowLeftOut(result.report);
}
