// `cmake --install` into a temporary prefix, and the installed tree checked the way a desktop
// and a user meet it: programs that start from the menu, entries and metainfo that validate,
// icons of the sizes they claim, help whose pictures are there, the sample key whole.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSize>
#include <QTemporaryDir>
#include <memory>

#include "InstallTestSupport.h"

namespace {

using installtest::FilesBelow;
using installtest::Program;
using installtest::Programs;
using installtest::ReadBytes;
using installtest::RunProgram;
using installtest::RunResult;

const QString kSamples = "share/kivo/samples";
const QString kHelp = "share/kivo/help";
const QString kIcons = "share/icons/hicolor";

class InstalledTree : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        prefixDir_ = std::make_unique<QTemporaryDir>();
        install_ =
            RunProgram(KIVO_CMAKE, {"--install", KIVO_BUILD_DIR, "--prefix", prefixDir_->path()});
    }
    static void TearDownTestSuite() { prefixDir_.reset(); }

    void SetUp() override {
        ASSERT_TRUE(prefixDir_->isValid());
        ASSERT_EQ(install_.exitCode, 0) << install_.output.toStdString();
    }

    static QString Installed(const QString& relative) { return prefixDir_->filePath(relative); }

    static std::unique_ptr<QTemporaryDir> prefixDir_;
    static RunResult install_;
};

std::unique_ptr<QTemporaryDir> InstalledTree::prefixDir_;
RunResult InstalledTree::install_;

TEST_F(InstalledTree, ProgramsAreInstalledAndFindEveryLibrary) {
    for (const Program& program : Programs()) {
        SCOPED_TRACE(program.name.toStdString());
        const QFileInfo binary(Installed("bin/" + program.name));
        EXPECT_EQ(binary.exists(), program.built);
        if (!program.built) continue;
        EXPECT_TRUE(binary.isExecutable());
        // A library left in the build tree, or a path into it, works until the build is gone.
        const RunResult ldd = RunProgram("ldd", {binary.filePath()});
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
    ASSERT_FALSE(sourceFiles.isEmpty());
    EXPECT_EQ(FilesBelow(Installed(kSamples)), sourceFiles);
    for (const QString& file : sourceFiles) {
        EXPECT_EQ(ReadBytes(Installed(kSamples + "/" + file)), ReadBytes(source + "/" + file))
            << file.toStdString();
    }
    // Each title file has the three record files of its key beside it.
    for (const QString& file : sourceFiles.filter(QRegularExpression("\\.DES$"))) {
        const QString key = file.chopped(4);
        for (const char* extension : {".TAX", ".CHR", ".DAT"}) {
            EXPECT_TRUE(QFileInfo::exists(Installed(kSamples + "/" + key + extension)))
                << (key + extension).toStdString();
        }
    }
}

TEST_F(InstalledTree, DesktopEntriesValidateAndStartTheInstalledPrograms) {
    for (const Program& program : Programs()) {
        if (program.appId.isEmpty()) continue;
        SCOPED_TRACE(program.name.toStdString());
        const QString entry = Installed("share/applications/" + program.appId + ".desktop");
        ASSERT_EQ(QFileInfo::exists(entry), program.built);
        if (!program.built) continue;
        const RunResult check = RunProgram("desktop-file-validate", {entry});
        EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
        EXPECT_FALSE(check.output.contains("error:")) << check.output.toStdString();
        EXPECT_FALSE(check.output.contains("warning:")) << check.output.toStdString();
        // The programs take no command line: the menu starts them bare.
        const QString exec = installtest::DesktopEntryValue(entry, "Exec");
        EXPECT_EQ(exec, program.name);
        EXPECT_TRUE(QFileInfo(Installed("bin/" + exec)).isExecutable());
        const QString icon = installtest::DesktopEntryValue(entry, "Icon");
        EXPECT_EQ(icon, program.appId);
        const bool haveArtwork = QFileInfo::exists(QString(KIVO_SOURCE_DIR) + "/data/icons/" +
                                                   program.iconSource + ".svg");
        EXPECT_EQ(QFileInfo::exists(Installed(kIcons + "/scalable/apps/" + icon + ".svg")),
                  haveArtwork);
    }
}

TEST_F(InstalledTree, MetainfoValidatesAndNamesItsDesktopEntry) {
    for (const Program& program : Programs()) {
        if (program.appId.isEmpty()) continue;
        SCOPED_TRACE(program.name.toStdString());
        const QString metainfo = Installed("share/metainfo/" + program.appId + ".metainfo.xml");
        ASSERT_EQ(QFileInfo::exists(metainfo), program.built);
        if (!program.built) continue;
        const RunResult check = RunProgram("appstreamcli", {"validate", "--no-net", metainfo});
        EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
        // Errors fail the validation; warnings and hints are held to the same bar.
        for (const QString& line : check.output.split('\n')) {
            EXPECT_FALSE(line.startsWith("W:") || line.startsWith("I:")) << line.toStdString();
        }
        const QString text = QString::fromUtf8(ReadBytes(metainfo));
        EXPECT_TRUE(text.contains("<id>" + program.appId + "</id>"));
        EXPECT_TRUE(text.contains(">" + program.appId + ".desktop</launchable>"));
        EXPECT_TRUE(
            QFileInfo::exists(Installed("share/applications/" + program.appId + ".desktop")));
        EXPECT_TRUE(text.contains("<binary>" + program.name + "</binary>"));
        EXPECT_TRUE(text.contains(QString("<release version=\"%1\"").arg(KIVO_VERSION)));
    }
}

// Width and height from a PNG's header; {0, 0} when it is not a PNG.
QSize PngSize(const QByteArray& png) {
    if (png.size() < 24 || !png.startsWith("\x89PNG\r\n\x1a\n")) return {};
    auto be32 = [&](int at) {
        return (uchar(png[at]) << 24) | (uchar(png[at + 1]) << 16) | (uchar(png[at + 2]) << 8) |
               uchar(png[at + 3]);
    };
    return QSize(be32(16), be32(20));
}

TEST_F(InstalledTree, IconsHaveTheSizeOfTheirFolder) {
    const QStringList icons = FilesBelow(Installed(kIcons));
    const QRegularExpression sized("^(\\d+)x(\\d+)/apps/([^/]+)\\.png$");
    for (const QString& icon : icons) {
        SCOPED_TRACE(icon.toStdString());
        const QByteArray bytes = ReadBytes(Installed(kIcons + "/" + icon));
        if (icon.startsWith("scalable/")) {
            EXPECT_TRUE(icon.endsWith(".svg"));
            EXPECT_TRUE(bytes.contains("<svg"));
            continue;
        }
        const QRegularExpressionMatch match = sized.match(icon);
        ASSERT_TRUE(match.hasMatch());
        const QSize size = PngSize(bytes);
        EXPECT_EQ(size.width(), match.captured(1).toInt());
        EXPECT_EQ(size.height(), match.captured(2).toInt());
    }
    // Every PNG size drawn for a program is installed under its id.
    for (const Program& program : Programs()) {
        if (program.appId.isEmpty() || !program.built) continue;
        const QString art = QString(KIVO_SOURCE_DIR) + "/data/icons/hicolor";
        for (const QString& file : FilesBelow(art)) {
            if (!file.endsWith("/apps/" + program.iconSource + ".png")) continue;
            const QString size = file.section('/', 0, 0);
            EXPECT_TRUE(icons.contains(size + "/apps/" + program.appId + ".png"))
                << file.toStdString();
        }
    }
}

TEST_F(InstalledTree, HelpShowsOnlyPicturesThatAreInstalled) {
    if (!KIVO_HAS_HELP) GTEST_SKIP() << "this build makes no help";
    const QString index = Installed(kHelp + "/index.html");
    const QString html = QString::fromUtf8(ReadBytes(index));
    ASSERT_TRUE(html.contains("<h1")) << index.toStdString();
    const QRegularExpression picture("<img [^>]*src=\"([^\"]+)\"");
    int pictures = 0;
    for (auto it = picture.globalMatch(html); it.hasNext(); ++pictures) {
        const QString src = it.next().captured(1);
        EXPECT_FALSE(src.contains("://") || src.startsWith('/')) << src.toStdString();
        EXPECT_TRUE(QFileInfo::exists(Installed(kHelp + "/" + src))) << src.toStdString();
    }
    EXPECT_GT(pictures, 0);
}

TEST_F(InstalledTree, ManualPagesAreInstalledCompressed) {
    for (const Program& program : Programs()) {
        SCOPED_TRACE(program.name.toStdString());
        const QString source = QString(KIVO_SOURCE_DIR) + "/docs/" + program.name + ".1";
        const QString page = Installed("share/man/man1/" + program.name + ".1.gz");
        ASSERT_EQ(QFileInfo::exists(page), program.built && QFileInfo::exists(source));
        if (!QFileInfo::exists(page)) continue;
        const RunResult unpacked = RunProgram("gzip", {"--decompress", "--stdout", page});
        EXPECT_EQ(unpacked.exitCode, 0);
        EXPECT_EQ(unpacked.output.toUtf8(), ReadBytes(source));
    }
}

TEST_F(InstalledTree, KivokeyOpensTheInstalledSampleKey) {
    if (!KIVO_HAS_KIVOKEY) GTEST_SKIP() << "this build makes no kivokey";
    const QString key = Installed(kSamples + "/TREES.DES");
    const RunResult info = RunProgram(Installed("bin/kivokey"), {"info", key});
    EXPECT_EQ(info.exitCode, 0) << info.output.toStdString();
    // The taxon count it reports is the one the installed long-name taxon file holds.
    const qint64 taxa = QFileInfo(Installed(kSamples + "/TREES.TAX")).size() / 80 - 1;
    EXPECT_TRUE(info.output.contains(QString("taxa: %1\n").arg(taxa))) << info.output.toStdString();
    const RunResult missing =
        RunProgram(Installed("bin/kivokey"), {"info", Installed("NOKEY.DES")});
    EXPECT_NE(missing.exitCode, 0) << missing.output.toStdString();
}

}  // namespace
