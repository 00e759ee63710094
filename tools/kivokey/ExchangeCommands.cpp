// The commands that bring keys in from DELTA, spreadsheets and SDD and take them out again.
#include <ostream>

#include "kivoedit/exchange/DeltaImport.h"
#include "kivoedit/exchange/SddImport.h"
#include "kivoedit/exchange/Spreadsheet.h"
#include "kivoedit/model/KeyDocument.h"
#include "kivoedit/model/KeyDocumentFiles.h"
#include "platform/Files.h"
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
        io.err << "kivokey " << command << ": index: " << key.indexNote << "\n";
    platform::MakeFolder(folder);
    kivoedit::WriteKeyFiles(folder, name, key.Document());
    kivoedit::WriteCompanionFiles(key, folder);
    io.out << folder << name << ".des\n";
    return 0;
}

}  // namespace

int RunImportDelta(const std::vector<std::string>& args, Streams io) {
    if (args.size() != 2)
        return io.err << "kivokey import-delta: DIR and OUT/NAME.des are needed\n", 2;
    std::string folder, name;
    if (!ParseKeyTarget(args[1], folder, name))
        return io.err << "kivokey import-delta: no key name in " << args[1] << "\n", 2;
    return WriteImported(kivoedit::ImportDeltaFolder(Absolute(args[0])), "import-delta", folder,
                         name, io);
}

int RunImportCsv(const std::vector<std::string>& args, Streams io) {
    if (args.size() != 2)
        return io.err << "kivokey import-csv: FILE.csv and OUT/NAME.des are needed\n", 2;
    std::string folder, name;
    if (!ParseKeyTarget(args[1], folder, name))
        return io.err << "kivokey import-csv: no key name in " << args[1] << "\n", 2;
    return WriteImported(kivoedit::ReadSpreadsheetFile(Absolute(args[0])), "import-csv", folder,
                         name, io);
}

int RunImportSdd(const std::vector<std::string>& args, Streams io) {
    if (args.size() != 2)
        return io.err << "kivokey import-sdd: FILE.xml and OUT/NAME.des are needed\n", 2;
    std::string folder, name;
    if (!ParseKeyTarget(args[1], folder, name))
        return io.err << "kivokey import-sdd: no key name in " << args[1] << "\n", 2;
    return WriteImported(kivoedit::ImportSddFile(Absolute(args[0])), "import-sdd", folder, name,
                         io);
}

int RunExportCsv(const std::vector<std::string>& args, Streams io) {
    if (args.size() != 2) return io.err << "kivokey export-csv: KEY and OUT.csv are needed\n", 2;
    kivoedit::KeySession session;
    if (!OpenEditorSession(session, args[0], io.err)) return 2;
    const std::string target = Absolute(args[1]);
    kivoedit::WriteSpreadsheetFile(target, kivoedit::SaveDataOf(session.Document()));
    io.out << target << "\n";
    return 0;
}

}  // namespace kivokey
