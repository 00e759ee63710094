#include "tools/kivokey/Commands.h"

#include <ostream>

#include "keyformat/FileError.h"
#include "platform/Translate.h"

namespace kivokey {

const char* const kUsage = KIVO_TRANSLATE_NOOP(
    "kivokey",
    "usage: kivokey COMMAND KEY [options]\n"
    "\n"
    "KEY is the path of any file of a key (NAME.DES, .TAX, .CHR, .DAT or .IND).\n"
    "\n"
    "  info KEY [--json]          taxa, states, taxon layout, records per state, index,\n"
    "                             and whether KivoWin (10000) and KivoEdit (10000) open the key;\n"
    "                             the numeric characters, when the key has any\n"
    "  identify KEY [SCRIPT]      replay a scoring script (file or standard input) through the\n"
    "                             engine; one JSON line after every operation:\n"
    "                               present N | absent N | cycle N | clear N | or | reset |\n"
    "                               history FILE.HIS | delete N     (N from 1; 0 = no selection)\n"
    "                               tolerance N      (scoring errors allowed, 0 to 9; 0 at start)\n"
    "                               unknowns-mismatch on|off  (an unknown cell of a scored\n"
    "                               state counts as a mismatch; off at start)\n"
    "                               measure C V | measure C A-B | unmeasure C\n"
    "                               (numeric character C from 1; \".\" decimals; a second\n"
    "                               measure replaces the first)\n"
    "                             each line also gives \"best\", the states worth scoring next,\n"
    "                             as [[state, left if present, left if absent], ...], and\n"
    "                             \"best_characters\", the index's buttons asked as one question,\n"
    "                             as [[button, taxa expected left], ...]; a key with numeric\n"
    "                             characters adds \"measures\" ({\"C\": [low, high]}) and\n"
    "                             \"best_measures\" ([[C, taxa expected left, cut], ...])\n"
    "  compare KEY A B            the states where taxa A and B differ (one present, the other\n"
    "                             absent), then those unknown for one of them, with each state's\n"
    "                             text and both cells; a taxon by number or by name; numeric\n"
    "                             characters whose ranges do not overlap, then those known for\n"
    "                             one taxon only\n"
    "  describe KEY T             taxon T's present and variable states with their texts, under\n"
    "                             the index's headings when the key has an index, and its\n"
    "                             known numeric values as written\n"
    "  sliks KEY [--out DIR] [--date \"d mmm yyyy\"]\n"
    "                             write NAME.js and NAME.html for SLIKS\n"
    "  web KEY --out DIR          write the key as a web page that runs offline in a browser:\n"
    "                             DIR/index.html, its player, the key's data and pictures\n"
    "  resave KEY NEWKEY.des      read the key as KivoEdit opens it, save it under a new name\n"
    "                             (its index file too)\n"
    "  index KEY [--json]         the index as KivoWin reads it: groups, buttons, picture\n"
    "                             references and the states of each button (from 1)\n"
    "  check KEY [--json]         report what is wrong or weak in a key\n"
    "  import-delta DIR OUT/NAME.des\n"
    "                             make a key of the DELTA data set in DIR (specs, chars,\n"
    "                             items): integer and real characters as numeric characters,\n"
    "                             text characters as notes; what was skipped goes to stderr\n"
    "  import-csv FILE.csv|FILE.tsv OUT/NAME.des\n"
    "                             make a key of a spreadsheet: state texts in the first row,\n"
    "                             taxon names in the first column, cells + - * ?; a column\n"
    "                             headed \"Name [real, unit]\" or \"Name [integer]\" is numeric\n"
    "  import-sdd FILE.xml OUT/NAME.des\n"
    "                             make a key of an SDD document (its first dataset); local\n"
    "                             JPEG pictures beside it and its texts come along as the\n"
    "                             taxa's pictures and notes; what was skipped goes to stderr\n"
    "  export-csv KEY OUT.csv     the key's matrix as a spreadsheet (UTF-8, comma-separated)\n"
    "  export-sdd KEY OUT.xml     the key as an SDD 1.1 document: taxa, characters, cells,\n"
    "                             title page, notes and pictures (addresses relative to it)\n"
    "  export-delta KEY DIR       the key as a DELTA data set: DIR/specs, chars and items\n"
    "  export-nexus KEY OUT.nex   the key's matrix as a NEXUS DATA block (standard data)\n"
    "\n"
    "Exit status: 0 success, 1 check found problems, 2 usage or file error.\n");

int Run(const std::vector<std::string>& args, Streams io) {
    const std::string usage = platform::Translate("kivokey", kUsage);
    if (args.empty()) return io.err << usage, 2;
    const std::string& command = args[0];
    if (command == "--help" || command == "-h" || command == "help") return io.out << usage, 0;
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    try {
        if (command == "info") return RunInfo(rest, io);
        if (command == "check") return RunCheck(rest, io);
        if (command == "identify") return RunIdentify(rest, io);
        if (command == "sliks") return RunSliks(rest, io);
        if (command == "web") return RunWeb(rest, io);
        if (command == "resave") return RunResave(rest, io);
        if (command == "index") return RunIndex(rest, io);
        if (command == "compare") return RunCompare(rest, io);
        if (command == "describe") return RunDescribe(rest, io);
        if (command == "import-delta") return RunImportDelta(rest, io);
        if (command == "import-csv") return RunImportCsv(rest, io);
        if (command == "import-sdd") return RunImportSdd(rest, io);
        if (command == "export-csv") return RunExportCsv(rest, io);
        if (command == "export-sdd") return RunExportSdd(rest, io);
        if (command == "export-delta") return RunExportDelta(rest, io);
        if (command == "export-nexus") return RunExportNexus(rest, io);
    } catch (const keyformat::FileError& error) {
        io.err << "kivokey: " << error.fileName() << ": " << error.description() << "\n";
        return 2;
    }
    io.err << "kivokey: "
           << platform::Arg(platform::Translate("kivokey", "unknown command %1"), command) << "\n"
           << usage;
    return 2;
}

std::optional<KeyArguments> ReadKeyArguments(const char* command,
                                             const std::vector<std::string>& args, Streams io) {
    KeyArguments read;
    for (const std::string& arg : args) {
        if (arg == "--json") {
            read.json = true;
        } else if (read.key.empty()) {
            read.key = arg;
        } else {
            io.err << "kivokey " << command << ": "
                   << platform::Arg(platform::Translate("kivokey", "unexpected argument %1"), arg)
                   << "\n";
            return std::nullopt;
        }
    }
    if (read.key.empty()) {
        io.err << "kivokey " << command << ": " << platform::Translate("kivokey", "a KEY is needed")
               << "\n";
        return std::nullopt;
    }
    return read;
}

}  // namespace kivokey
