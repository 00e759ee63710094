// `cmake --install` into a temporary prefix, and the installed tree checked the way a desktop
// and a user meet it: programs that start from the menu, entries and metainfo that validate,
// icons of the sizes they claim, help whose pictures are there, the sample key whole.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSize>
#include <QTemporaryDir>
#include <memory>

#include "tests/install/InstallTestSupport.h"

namespace {

using installtest::FilesBelow;
using installtest::Program;
using installtest::Programs;
using installtest::ReadBytes;
using installtest::RunProgram;
using installtest::RunResult;

// These paths are relative to the install prefix and go through Installed(); they must match the
// destinations of the install rules.
const QString kSamples = "share/kivo/samples";
const QString kHelp = "share/kivo/help";
const QString kIcons = "share/icons/hicolor";
// One name shared by the desktop entries' MimeType and the type GIO reports; if the two differed,
// opening a key would not find the programs.
const QString kKeyType = "application/x-kivo-key";

// Installs once for a whole suite, as each test only reads the result. InstalledDesktop inherits
// the suite set-up and, being a suite of its own, installs again into a new prefix, so the
// databases it builds never appear in the tree these tests list.
class InstalledTree : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        prefixDir_ = std::make_unique<QTemporaryDir>();
        // The result is only kept here. SetUp asserts on it, so a failed install is reported by
        // each test together with the output of cmake.
        install_ =
            RunProgram(KIVO_CMAKE, {"--install", KIVO_BUILD_DIR, "--prefix", prefixDir_->path()});
    }
    // Destroying the QTemporaryDir removes the installed tree from disk.
    static void TearDownTestSuite() { prefixDir_.reset(); }

    // A fatal failure here keeps the test body from running against a half-installed tree.
    void SetUp() override {
        ASSERT_TRUE(prefixDir_->isValid());
        ASSERT_EQ(install_.exitCode, 0) << install_.output.toStdString();
    }

    static QString Installed(const QString& relative) { return prefixDir_->filePath(relative); }

    // A pointer, so that the folder is made when the suite starts and not when the program is
    // loaded.
    static std::unique_ptr<QTemporaryDir> prefixDir_;
    static RunResult install_;
};

std::unique_ptr<QTemporaryDir> InstalledTree::prefixDir_;
RunResult InstalledTree::install_;

TEST_F(InstalledTree, ProgramsAreInstalledAndFindEveryLibrary) {
    // Includes programs without an appId; the desktop tests below skip those.
    for (const Program& program : Programs()) {
        SCOPED_TRACE(program.name.toStdString());
        const QFileInfo binary(Installed("bin/" + program.name));
        EXPECT_TRUE(binary.exists());
        EXPECT_TRUE(binary.isExecutable());
        // A library left in the build tree, or a path into it, works until the build is gone.
        const RunResult ldd = RunProgram("ldd", {binary.filePath()});
        // ldd can exit with 0 while a library is unresolved, so its output has to be searched as
        // well.
        EXPECT_EQ(ldd.exitCode, 0) << ldd.output.toStdString();
        EXPECT_FALSE(ldd.output.contains("not found")) << ldd.output.toStdString();
        EXPECT_FALSE(ldd.output.contains(KIVO_BUILD_DIR)) << ldd.output.toStdString();
    }
}

TEST_F(InstalledTree, SampleKeyIsInstalledWhole) {
    const QString source = QString(KIVO_SOURCE_DIR) + "/samples";
    QStringList sourceFiles = FilesBelow(source);
    // Build files of the folder are not part of the key.
    sourceFiles.removeIf([](const QString& file) {
        return file.endsWith("CMakeLists.txt") || file.endsWith(".md");
    });
    // An empty list would let the comparisons below pass without checking anything.
    ASSERT_FALSE(sourceFiles.isEmpty());
    // Both lists hold paths relative to their own folder, so this catches an extra installed file
    // as well as a missing one.
    EXPECT_EQ(FilesBelow(Installed(kSamples)), sourceFiles);
    for (const QString& file : sourceFiles) {
        EXPECT_EQ(ReadBytes(Installed(kSamples + "/" + file)), ReadBytes(source + "/" + file))
            << file.toStdString();
    }
    // Each title file has the three record files of its key beside it.
    for (const QString& file : sourceFiles.filter(QRegularExpression("\\.DES$"))) {
        // Cuts off ".DES" and keeps any subfolder: "TREES.DES" becomes "TREES", beside which
        // "TREES.TAX" is expected.
        const QString key = file.chopped(4);
        for (const char* extension : {".TAX", ".CHR", ".DAT"}) {
            EXPECT_TRUE(QFileInfo::exists(Installed(kSamples + "/" + key + extension)))
                << (key + extension).toStdString();
        }
    }
}

TEST_F(InstalledTree, DesktopEntriesValidateAndStartTheInstalledPrograms) {
    for (const Program& program : Programs()) {
        // A program without an appId has no menu entry to check.
        if (program.appId.isEmpty()) continue;
        SCOPED_TRACE(program.name.toStdString());
        const QString entry = Installed("share/applications/" + program.appId + ".desktop");
        ASSERT_TRUE(QFileInfo::exists(entry));
        const RunResult check = RunProgram("desktop-file-validate", {entry});
        EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
        // The exit code alone would let warnings through; the text is searched so that they fail
        // too.
        EXPECT_FALSE(check.output.contains("error:")) << check.output.toStdString();
        EXPECT_FALSE(check.output.contains("warning:")) << check.output.toStdString();
        // The menu starts them bare; a file manager passes the key file.
        const QString exec = installtest::DesktopEntryValue(entry, "Exec");
        // %f stands for a single file and vanishes when there is none, so one line serves both
        // ways of starting. The bare name is looked up in PATH.
        EXPECT_EQ(exec, program.name + " %f");
        EXPECT_TRUE(QFileInfo(Installed("bin/" + program.name)).isExecutable());
        // MimeType is a list, in which each item ends with a semicolon.
        EXPECT_EQ(installtest::DesktopEntryValue(entry, "MimeType"), kKeyType + ";");
        const QString icon = installtest::DesktopEntryValue(entry, "Icon");
        EXPECT_EQ(icon, program.appId);
        // The scalable icon is expected exactly when the source tree has the drawing. It is stored
        // under iconSource but installed under appId, the name the entry's Icon key uses.
        const bool haveArtwork = QFileInfo::exists(QString(KIVO_SOURCE_DIR) + "/data/icons/" +
                                                   program.iconSource + ".svg");
        EXPECT_EQ(QFileInfo::exists(Installed(kIcons + "/scalable/apps/" + icon + ".svg")),
                  haveArtwork);
    }
}

// A desktop of its own over the installed tree: the MIME and desktop databases built by the
// freedesktop tools, asked through GIO (as GNOME's file manager does) and xdg-mime.
class InstalledDesktop : public InstalledTree {
protected:
    void SetUp() override {
        InstalledTree::SetUp();
        // An ASSERT in the base SetUp returns only from that function, so without this test the
        // set-up would go on over a failed install.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(home_.isValid());
        const QString share = Installed("share");
        // Both databases must be built before any question is put: the first maps file names to
        // types, the second maps types to programs.
        const RunResult mime = RunProgram("update-mime-database", {share + "/mime"});
        ASSERT_EQ(mime.exitCode, 0) << mime.output.toStdString();
        const RunResult apps = RunProgram("update-desktop-database", {share + "/applications"});
        ASSERT_EQ(apps.exitCode, 0) << apps.output.toStdString();
        // environment_ begins without variables, so the tools get just what is inserted here and
        // nothing of the session running the tests.
        environment_.insert("PATH", Installed("bin") + ":/usr/bin:/bin");
        environment_.insert("HOME", home_.path());
        for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
            // Each variable gets a folder of its own name under the temporary home, which keeps
            // the user's own file associations from deciding the answers.
            environment_.insert(variable, home_.filePath(variable));
        }
        environment_.insert("XDG_CONFIG_DIRS", home_.filePath("etc"));
        // The installed tree comes first and so takes precedence; /usr/share adds the system's own
        // types and programs.
        environment_.insert("XDG_DATA_DIRS", share + ":/usr/share");
    }

    RunResult Ask(const QString& program, const QStringList& arguments) {
        return RunProgram(program, arguments, environment_);
    }
    // The content type GIO gives a copy of the sample key's title file named `name`.
    QString TypeOfKeyNamed(const QString& name) {
        const QString copy = home_.filePath(name);
        // QFile::copy does not overwrite, so a copy left by an earlier call with the same name
        // would make the next one fail.
        QFile::remove(copy);
        EXPECT_TRUE(QFile::copy(Installed(kSamples + "/TREES.DES"), copy));
        const RunResult info = Ask("gio", {"info", "--attributes=standard::content-type", copy});
        EXPECT_EQ(info.exitCode, 0) << info.output.toStdString();
        const QRegularExpressionMatch match =
            QRegularExpression("standard::content-type: (\\S+)").match(info.output);
        // Without a match the whole output is returned, so that a failed comparison shows what gio
        // said.
        return match.hasMatch() ? match.captured(1) : info.output;
    }

    // Belongs to the test object, so each test starts with an empty home.
    QTemporaryDir home_;
    QProcessEnvironment environment_;
};

TEST_F(InstalledDesktop, KeyFilesOfAnyCaseHaveTheKeyType) {
    for (const char* name : {"TREES.DES", "trees.des", "Trees.Des"}) {
        EXPECT_EQ(TypeOfKeyNamed(name), kKeyType) << name;
    }
    // The copy has the same bytes as the files above, so only its name can make the difference.
    // The extra letter shows that the pattern must match to the end of the name.
    EXPECT_NE(TypeOfKeyNamed("TREES.DESC"), kKeyType);
    EXPECT_NE(TypeOfKeyNamed("TREES.TXT"), kKeyType);
}

TEST_F(InstalledDesktop, KeysOpenInKivoWinWithKivoEditOffered) {
    const QString win = "io.github.kivo_key.KivoWin.desktop";
    const QString edit = "io.github.kivo_key.KivoEdit.desktop";
    const RunResult gio = Ask("gio", {"mime", kKeyType});
    EXPECT_EQ(gio.exitCode, 0) << gio.output.toStdString();
    const int recommended = gio.output.indexOf("Recommended applications:");
    // Fatal because the position cuts the output in two below: left() and mid() with -1 would both
    // give the whole text, and the default could no longer be told from the other programs.
    ASSERT_GE(recommended, 0) << gio.output.toStdString();
    // The default is named at the end of a line before the list; the colon and the line break pin
    // down the whole entry name.
    EXPECT_TRUE(gio.output.left(recommended).contains(QString(": %1\n").arg(win)))
        << "the default: " << gio.output.toStdString();
    EXPECT_TRUE(gio.output.mid(recommended).contains(edit)) << gio.output.toStdString();
    // The same question through a second tool, which must agree with GIO on the default.
    const RunResult xdg = Ask("xdg-mime", {"query", "default", kKeyType});
    EXPECT_EQ(xdg.exitCode, 0) << xdg.output.toStdString();
    EXPECT_EQ(xdg.output.trimmed(), win);
}

TEST_F(InstalledTree, ProgramsAnswerVersionAndHelpWithoutADisplay) {
    for (const Program& program : Programs()) {
        if (program.appId.isEmpty()) continue;
        SCOPED_TRACE(program.name.toStdString());
        // Starts from the real environment and takes out only what could lead Qt to a display, so
        // both options must be answered before a platform is needed.
        QProcessEnvironment bare = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            bare.remove(variable);
        }
        const QString binary = Installed("bin/" + program.name);
        const RunResult version = RunProgram(binary, {"--version"}, bare);
        EXPECT_EQ(version.exitCode, 0) << version.output.toStdString();
        // The line break closes the version, so that 1.2 is not accepted where the program prints
        // 1.2.3.
        EXPECT_TRUE(version.output.contains(program.name + " " + KIVO_VERSION + "\n"))
            << version.output.toStdString();
        const RunResult help = RunProgram(binary, {"--help"}, bare);
        EXPECT_EQ(help.exitCode, 0) << help.output.toStdString();
        EXPECT_TRUE(help.output.contains("[options] [KEY]")) << help.output.toStdString();
        // A usage error is found once the application is made: it needs a platform.
        bare.insert("QT_QPA_PLATFORM", "offscreen");
        const RunResult wrong = RunProgram(binary, {"--no-such-option"}, bare);
        EXPECT_EQ(wrong.exitCode, 2) << wrong.output.toStdString();
        EXPECT_TRUE(wrong.output.contains("Unknown option 'no-such-option'"))
            << wrong.output.toStdString();
    }
}

TEST_F(InstalledTree, MetainfoValidatesAndNamesItsDesktopEntry) {
    for (const Program& program : Programs()) {
        if (program.appId.isEmpty()) continue;
        SCOPED_TRACE(program.name.toStdString());
        const QString metainfo = Installed("share/metainfo/" + program.appId + ".metainfo.xml");
        ASSERT_TRUE(QFileInfo::exists(metainfo));
        // With --no-net the validator does not look up links, so the result does not depend on a
        // connection.
        const RunResult check = RunProgram("appstreamcli", {"validate", "--no-net", metainfo});
        EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
        // Errors fail the validation; warnings and hints are held to the same bar.
        for (const QString& line : check.output.split('\n')) {
            EXPECT_FALSE(line.startsWith("W:") || line.startsWith("I:")) << line.toStdString();
        }
        const QString text = QString::fromUtf8(ReadBytes(metainfo));
        EXPECT_TRUE(text.contains("<id>" + program.appId + "</id>"));
        // Matching from the closing bracket of the opening tag to the end tag compares the
        // element's whole content, not just a part of it.
        EXPECT_TRUE(text.contains(">" + program.appId + ".desktop</launchable>"));
        EXPECT_TRUE(
            QFileInfo::exists(Installed("share/applications/" + program.appId + ".desktop")));
        EXPECT_TRUE(text.contains("<binary>" + program.name + "</binary>"));
        // The pattern stops after the version's closing quote, so the release may carry further
        // attributes.
        EXPECT_TRUE(text.contains(QString("<release version=\"%1\"").arg(KIVO_VERSION)));
    }
}

// Width and height from a PNG's header; {0, 0} when it is not a PNG.
QSize PngSize(const QByteArray& png) {
    // 24 bytes are the least that hold both numbers: 8 of signature, 8 of chunk length and type,
    // then 4 each for width and height, at offsets 16 and 20.
    if (png.size() < 24 || !png.startsWith("\x89PNG\r\n\x1a\n")) return {};
    auto be32 = [&](int at) {
        // Highest byte first: 0, 0, 1, 0 gives 256. The uchar casts keep a byte from 128 up from
        // being taken as negative and spoiling the bits above it.
        return (uchar(png[at]) << 24) | (uchar(png[at + 1]) << 16) | (uchar(png[at + 2]) << 8) |
               uchar(png[at + 3]);
    };
    return QSize(be32(16), be32(20));
}

TEST_F(InstalledTree, IconsHaveTheSizeOfTheirFolder) {
    const QStringList icons = FilesBelow(Installed(kIcons));
    // For "48x48/apps/name.png" the first two captures are 48 and 48, compared below with the size
    // in the picture's own header.
    const QRegularExpression sized("^(\\d+)x(\\d+)/apps/([^/]+)\\.png$");
    for (const QString& icon : icons) {
        SCOPED_TRACE(icon.toStdString());
        const QByteArray bytes = ReadBytes(Installed(kIcons + "/" + icon));
        // A scalable icon has no pixel size to compare, so it is only checked to be an SVG.
        if (icon.startsWith("scalable/")) {
            EXPECT_TRUE(icon.endsWith(".svg"));
            EXPECT_TRUE(bytes.contains("<svg"));
            continue;
        }
        const QRegularExpressionMatch match = sized.match(icon);
        // Each file outside scalable/ must fit the pattern; one in an unexpected folder or of
        // another type ends the test.
        ASSERT_TRUE(match.hasMatch());
        const QSize size = PngSize(bytes);
        EXPECT_EQ(size.width(), match.captured(1).toInt());
        EXPECT_EQ(size.height(), match.captured(2).toInt());
    }
    // Every PNG size drawn for a program is installed under its id.
    for (const Program& program : Programs()) {
        if (program.appId.isEmpty()) continue;
        const QString art = QString(KIVO_SOURCE_DIR) + "/data/icons/hicolor";
        for (const QString& file : FilesBelow(art)) {
            // The leading "/apps/" makes the whole file name count, so an icon whose name merely
            // ends the same way is passed over.
            if (!file.endsWith("/apps/" + program.iconSource + ".png")) continue;
            // The first path section is the size folder: "48x48/apps/name.png" gives "48x48". The
            // installed name then uses appId in place of iconSource.
            const QString size = file.section('/', 0, 0);
            EXPECT_TRUE(icons.contains(size + "/apps/" + program.appId + ".png"))
                << file.toStdString();
        }
    }
}

TEST_F(InstalledTree, HelpShowsOnlyPicturesThatAreInstalled) {
    const QString index = Installed(kHelp + "/index.html");
    const QString html = QString::fromUtf8(ReadBytes(index));
    // Stops here when the page is missing or empty, before the search for pictures.
    ASSERT_TRUE(html.contains("<h1")) << index.toStdString();
    // [^>]* keeps the search inside one tag, and the capture is the text between the quotes of
    // src.
    const QRegularExpression picture("<img [^>]*src=\"([^\"]+)\"");
    int pictures = 0;
    for (auto it = picture.globalMatch(html); it.hasNext(); ++pictures) {
        const QString src = it.next().captured(1);
        // Only a path relative to the page still leads to the picture wherever the tree is
        // installed.
        EXPECT_FALSE(src.contains("://") || src.startsWith('/')) << src.toStdString();
        EXPECT_TRUE(QFileInfo::exists(Installed(kHelp + "/" + src))) << src.toStdString();
    }
    // If the pattern found nothing, the loop would check nothing and the test would pass on an
    // empty result.
    EXPECT_GT(pictures, 0);
}

TEST_F(InstalledTree, ManualPagesAreInstalledCompressed) {
    // No appId is needed here: the programs without a menu entry must have a manual page too.
    for (const Program& program : Programs()) {
        SCOPED_TRACE(program.name.toStdString());
        const QString source = QString(KIVO_SOURCE_DIR) + "/docs/" + program.name + ".1";
        const QString page = Installed("share/man/man1/" + program.name + ".1.gz");
        ASSERT_TRUE(QFileInfo::exists(page));
        const RunResult unpacked = RunProgram("gzip", {"--decompress", "--stdout", page});
        EXPECT_EQ(unpacked.exitCode, 0);
        // The unpacked text is compared, since compressed bytes may differ for the same page.
        EXPECT_EQ(unpacked.output.toUtf8(), ReadBytes(source));
    }
}

TEST_F(InstalledTree, KivokeyOpensTheInstalledSampleKey) {
    const QString key = Installed(kSamples + "/TREES.DES");
    const RunResult info = RunProgram(Installed("bin/kivokey"), {"info", key});
    EXPECT_EQ(info.exitCode, 0) << info.output.toStdString();
    // The taxon count it reports is the one the installed long-name taxon file holds.
    const qint64 taxa = QFileInfo(Installed(kSamples + "/TREES.TAX")).size() / 80 - 1;
    // The line break after the number keeps a count of 5 from matching a report of 50.
    EXPECT_TRUE(info.output.contains(QString("taxa: %1\n").arg(taxa))) << info.output.toStdString();
    // A key that does not exist must show in the exit code, so that a script calling the program
    // can tell.
    const RunResult missing =
        RunProgram(Installed("bin/kivokey"), {"info", Installed("NOKEY.DES")});
    EXPECT_NE(missing.exitCode, 0) << missing.output.toStdString();
}

}  // namespace
