// The commands that bring keys in from DELTA, spreadsheets and SDD and take them out again.
#include <ctime>
#include <ostream>

#include "kivoedit/exchange/DeltaImport.h"
#include "kivoedit/exchange/KeyExports.h"
#include "kivoedit/exchange/SddImport.h"
#include "kivoedit/exchange/Spreadsheet.h"
#include "kivoedit/model/KeyDocument.h"
#include "kivoedit/model/KeyDocumentFiles.h"
#include "kivoedit/model/KeySession.h"
#include "platform/Files.h"
#include "platform/Translate.h"
#include "tools/kivokey/Commands.h"
#include "tools/kivokey/EditorKey.h"
#include "tools/kivokey/WinKey.h"

namespace kivokey {

namespace {

// The folder (with its final "/") and key name of a target such as OUT/NAME.des: the name is
// cut at its first ".", as the editor's document does; false when no name is left.
bool ParseKeyTarget(const std::string& path, std::string& folder, std::string& name) {
    const std::string target = Absolute(path);
    folder = platform::FolderOf(target);
    name = platform::NameOf(target);
    name = name.substr(0, name.find('.'));
    return !name.empty();
}

// Writes the imported key to the target, making its folder as `web` does, and its report to
// `err`, one line each.
int WriteImported(const kivoedit::ImportedKey& key, const std::string& command,
                  const std::string& folder, const std::string& name, Streams io) {
    for (const std::string& line : key.report)
        io.err << "kivokey " << command << ": " << line << "\n";
    if (!key.indexNote.empty())
        io.err << "kivokey " << command << ": "
               << platform::Arg(platform::Translate("kivokey", "index: %1"), key.indexNote) << "\n";
    platform::MakeFolder(folder);
    // Saved as the editor saves an import: a new key under the target's name, written as it
    // stands.
    kivoedit::KeySession session;
    session.NewFilledBy([&key](kivoedit::KeyDocument& document) { key.LoadInto(document); });
    kivoedit::SaveConsent asItStands;
    asItStands.checkLimits = false;
    session.SaveAs(folder + name + ".des", asItStands);
    kivoedit::WriteCompanionFiles(key.companions, folder);
    io.out << folder << name << ".des\n";
    return 0;
}

// The open key as the exports take it, the moment now as its creation.
kivoedit::ExportSource SourceOf(const kivoedit::KeySession& session) {
    kivoedit::ExportSource source;
    source.key = kivoedit::SaveDataOf(session.Document());
    source.folder = session.Folder();
    const std::time_t now = std::time(nullptr);
    char created[32];
    std::strftime(created, sizeof created, "%Y-%m-%dT%H:%M:%S", std::localtime(&now));
    source.created = created;
    return source;
}

void PrintReport(const kivoedit::ExportResult& result, const std::string& command,
                 std::ostream& err) {
    for (const std::string& line : result.report)
        err << "kivokey " << command << ": " << line << "\n";
}

// KEY and OUT of an export; false with the usage error said when they are not two.
bool OpenForExport(const std::vector<std::string>& args, const std::string& command,
                   const char* out, kivoedit::KeySession& session, Streams io) {
    if (args.size() != 2) {
        io.err << "kivokey " << command << ": "
               << platform::Arg(platform::Translate("kivokey", "KEY and %1 are needed"), out)
               << "\n";
        return false;
    }
    return OpenEditorSession(session, args[0], io.err);
}

}  // namespace

int RunExportSdd(const std::vector<std::string>& args, Streams io) {
    kivoedit::KeySession session;
    if (!OpenForExport(args, "export-sdd", "OUT.xml", session, io)) return 2;
    const std::string target = Absolute(args[1]);
    const kivoedit::ExportResult result =
        kivoedit::ExportSdd(SourceOf(session), platform::FolderOf(target));
    PrintReport(result, "export-sdd", io.err);
    kivoedit::WriteExportFile(result, target);
    io.out << target << "\n";
    return 0;
}

int RunExportDelta(const std::vector<std::string>& args, Streams io) {
    kivoedit::KeySession session;
    if (!OpenForExport(args, "export-delta", "DIR", session, io)) return 2;
    std::string folder = Absolute(args[1]);
    if (folder.back() != '/') folder += '/';
    const kivoedit::ExportResult result = kivoedit::ExportDelta(SourceOf(session));
    PrintReport(result, "export-delta", io.err);
    platform::MakeFolder(folder);
    kivoedit::WriteExportFiles(result, folder);
    io.out << folder << "\n";
    return 0;
}

int RunExportNexus(const std::vector<std::string>& args, Streams io) {
    kivoedit::KeySession session;
    if (!OpenForExport(args, "export-nexus", "OUT.nex", session, io)) return 2;
    const std::string target = Absolute(args[1]);
    const kivoedit::ExportResult result = kivoedit::ExportNexus(SourceOf(session));
    PrintReport(result, "export-nexus", io.err);
    kivoedit::WriteExportFile(result, target);
    io.out << target << "\n";
    return 0;
}

int RunImportDelta(const std::vector<std::string>& args, Streams io) {
    if (args.size() != 2)
        return io.err << "kivokey import-delta: "
                      << platform::Translate("kivokey", "DIR and OUT/NAME.des are needed") << "\n",
               2;
    std::string folder, name;
    if (!ParseKeyTarget(args[1], folder, name))
        return io.err << "kivokey import-delta: "
                      << platform::Arg(platform::Translate("kivokey", "no key name in %1"), args[1])
                      << "\n",
               2;
    return WriteImported(kivoedit::ImportDeltaFolder(Absolute(args[0])), "import-delta", folder,
                         name, io);
}

int RunImportCsv(const std::vector<std::string>& args, Streams io) {
    if (args.size() != 2)
        return io.err << "kivokey import-csv: "
                      << platform::Translate("kivokey", "FILE.csv and OUT/NAME.des are needed")
                      << "\n",
               2;
    std::string folder, name;
    if (!ParseKeyTarget(args[1], folder, name))
        return io.err << "kivokey import-csv: "
                      << platform::Arg(platform::Translate("kivokey", "no key name in %1"), args[1])
                      << "\n",
               2;
    return WriteImported(kivoedit::ReadSpreadsheetFile(Absolute(args[0])), "import-csv", folder,
                         name, io);
}

int RunImportSdd(const std::vector<std::string>& args, Streams io) {
    if (args.size() != 2)
        return io.err << "kivokey import-sdd: "
                      << platform::Translate("kivokey", "FILE.xml and OUT/NAME.des are needed")
                      << "\n",
               2;
    std::string folder, name;
    if (!ParseKeyTarget(args[1], folder, name))
        return io.err << "kivokey import-sdd: "
                      << platform::Arg(platform::Translate("kivokey", "no key name in %1"), args[1])
                      << "\n",
               2;
    return WriteImported(kivoedit::ImportSddFile(Absolute(args[0])), "import-sdd", folder, name,
                         io);
}

int RunExportCsv(const std::vector<std::string>& args, Streams io) {
    if (args.size() != 2) {
        return io.err << "kivokey export-csv: "
                      << platform::Arg(platform::Translate("kivokey", "KEY and %1 are needed"),
                                       "OUT.csv")
                      << "\n",
               2;
    }
    kivoedit::KeySession session;
    if (!OpenEditorSession(session, args[0], io.err)) return 2;
    const std::string target = Absolute(args[1]);
    kivoedit::WriteSpreadsheetFile(target, kivoedit::SaveDataOf(session.Document()));
    io.out << target << "\n";
    return 0;
}

}  // namespace kivokey
