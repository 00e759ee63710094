// The commands that read a key as KivoEdit does: the SLIKS export and resaving.
#include <cstdio>
#include <ostream>

#include "keyformat/FileError.h"
#include "kivoedit/model/KeyDocument.h"
#include "kivoedit/model/KeyDocumentFiles.h"
#include "kivoedit/model/KeySession.h"
#include "kivoedit/model/SliksExport.h"
#include "kivoedit/model/UEngKivoKey.h"
#include "kivoedit/webkey/WebKeyExport.h"
#include "platform/Files.h"
#include "platform/Translate.h"
#include "tools/kivokey/Commands.h"
#include "tools/kivokey/EditorKey.h"
#include "tools/kivokey/WinKey.h"

namespace kivokey {

namespace {

// "d mmm yyyy" with English month abbreviations.
bool ParseDate(const std::string& text, kivoedit::CalendarDate& date) {
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    int day = 0, year = 0;
    char month[4] = {};
    if (std::sscanf(text.c_str(), "%d %3s %d", &day, month, &year) != 3) return false;
    for (int m = 0; m < 12; ++m) {
        if (std::string(month) == months[m] && day >= 1 && day <= 31 && year > 0) {
            date = {year, m + 1, day};
            return true;
        }
    }
    return false;
}

std::string Folder(const std::string& directory) {
    return directory.empty() || directory.back() == '/' ? directory : directory + "/";
}

}  // namespace

int RunSliks(const std::vector<std::string>& args, Streams io) {
    std::string key, out;
    kivoedit::CalendarDate date = kivoedit::Today();
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--out" && i + 1 < args.size())
            out = Absolute(args[++i]);
        else if (args[i] == "--date" && i + 1 < args.size()) {
            if (!ParseDate(args[++i], date))
                return io.err << "kivokey sliks: "
                              << platform::Translate(
                                     "kivokey",
                                     "the date must read \"d mmm yyyy\", e.g. \"7 Mar 2026\"")
                              << "\n",
                       2;
        } else if (key.empty())
            key = args[i];
        else
            return io.err << "kivokey sliks: "
                          << platform::Arg(platform::Translate("kivokey", "unexpected argument %1"),
                                           args[i])
                          << "\n",
                   2;
    }
    if (key.empty()) {
        return io.err << "kivokey sliks: " << platform::Translate("kivokey", "a KEY is needed")
                      << "\n",
               2;
    }
    kivoedit::KeySession session;
    kivoedit::OpenOutcome opened;
    if (!OpenEditorSession(session, key, io.err, &opened)) return 2;
    const std::string& name = opened.keyName;
    if (!out.empty()) platform::MakeFolder(out);  // as the web export does
    const std::string folder = out.empty() ? session.Folder() : Folder(out);
    kivoedit::WriteSliksFiles(folder, kivoedit::SliksSourceOf(session.Document(), name), date);
    const std::string note =
        kivoedit::SliksNumericNote(session.FileNamed(".num"), session.Document().TaxonCount());
    if (!note.empty()) io.err << "kivokey sliks: " << note << "\n";
    io.out << folder << name << ".js\n" << folder << name << ".html\n";
    return 0;
}

int RunWeb(const std::vector<std::string>& args, Streams io) {
    std::string key, out;
    bool replace = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--out" && i + 1 < args.size())
            out = Absolute(args[++i]);
        else if (args[i] == "--replace")
            replace = true;
        else if (key.empty() && args[i] != "--out")
            key = args[i];
        else
            return io.err << "kivokey web: "
                          << platform::Arg(platform::Translate("kivokey", "unexpected argument %1"),
                                           args[i])
                          << "\n",
                   2;
    }
    if (key.empty() || out.empty())
        return io.err << "kivokey web: "
                      << platform::Translate("kivokey",
                                             "KEY --out DIR is needed (and --replace to replace a "
                                             "web key in a folder of other files)")
                      << "\n",
               2;
    kivoedit::KeySession session;
    kivoedit::OpenOutcome opened;
    if (!OpenEditorSession(session, key, io.err, &opened)) return 2;
    std::vector<std::string> leftOut;
    try {
        leftOut = kivoedit::WriteWebKey(out, kivoedit::WebKeySourceOf(session.Document(), opened),
                                        replace);
    } catch (const kivoedit::WebKeyFolderInUse& inUse) {
        const std::vector<std::string>& names = inUse.strangers();
        constexpr std::size_t kNamed = 20;
        std::string named;
        for (std::size_t i = 0; i < names.size() && i < kNamed; ++i) named += " " + names[i];
        if (names.size() > kNamed) {
            named += platform::Arg(platform::Translate("kivokey", " and %1 more"),
                                   static_cast<long long>(names.size() - kNamed));
        }
        io.err << "kivokey web: "
               << platform::Args(
                      platform::Translate(
                          "kivokey",
                          "%1 holds files that the web export did not write:%2; nothing was "
                          "written. Choose another folder, or give --replace to replace the web "
                          "key there (its files/ is emptied, other files stay)"),
                      {out, named})
               << "\n";
        return 2;
    }
    for (const std::string& line : leftOut) io.err << "kivokey web: " << line << "\n";
    io.out << Folder(out) << kivoedit::kWebKeyPageName << "\n";
    return 0;
}

int RunResave(const std::vector<std::string>& args, Streams io) {
    if (args.size() != 2) {
        return io.err << "kivokey resave: "
                      << platform::Translate("kivokey", "KEY and NEWKEY.des are needed") << "\n",
               2;
    }
    const std::string target = Absolute(args[1]);
    // The editor's document cuts the name at its first ".".
    const std::string name = platform::NameOf(target).substr(0, platform::NameOf(target).find('.'));
    if (name.empty())
        return io.err << "kivokey resave: "
                      << platform::Arg(platform::Translate("kivokey", "no key name in %1"), args[1])
                      << "\n",
               2;
    // The target as it was before the key was read: a save by another program meanwhile is
    // not overwritten.
    const kivoedit::KeyFileStamp targetAsItWas = kivoedit::KeySession::StampOf(target);
    // The key is read whole into the editor's document before anything is written, so a short
    // data file fails first; each cell is written back as the byte it was read as.
    kivoedit::KeySession session;
    if (!OpenEditorSession(session, args[0], io.err)) return 2;
    kivoedit::SaveConsent asItStands;
    asItStands.checkLimits = false;
    const kivoedit::SaveOutcome saved = session.SaveAs(target, asItStands, targetAsItWas);
    if (saved.status == kivoedit::SaveOutcome::Status::ChangedOnDisk) {
        io.err << "kivokey resave: " << saved.text << "  "
               << platform::Translate("kivokey", "Nothing was written.") << "\n";
        return 1;
    }
    io.out << session.FileNamed(".des") << "\n";
    return 0;
}

}  // namespace kivokey
