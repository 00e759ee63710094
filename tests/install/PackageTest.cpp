// The Debian package made by cpack: the installed tree under /usr, and Depends lines that pull
// in Qt and libjpeg on a fresh system.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "tests/install/InstallTestSupport.h"

namespace {

using installtest::Program;
using installtest::Programs;
using installtest::RunProgram;
using installtest::RunResult;

// The program's executable in the build tree, wherever its room builds it.
QString ProgramInBuildTree(const QString& name) {
    QDirIterator it(KIVO_BUILD_DIR, {name}, QDir::Files | QDir::Executable,
                    QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

// The Debian packages that hold the shared libraries a program names as needed.
QStringList LinkedPackages(const QString& binary) {
    QStringList needed;
    const RunResult dynamic = RunProgram("readelf", {"--dynamic", binary});
    const QRegularExpression neededLine("\\(NEEDED\\)\\s+Shared library: \\[([^\\]]+)\\]");
    for (auto it = neededLine.globalMatch(dynamic.output); it.hasNext();) {
        needed << it.next().captured(1);
    }
    QStringList packages;
    const RunResult ldd = RunProgram("ldd", {binary});
    const QRegularExpression resolved("^\\s*(\\S+) => (\\S+) \\(",
                                      QRegularExpression::MultilineOption);
    for (auto it = resolved.globalMatch(ldd.output); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (!needed.contains(match.captured(1))) continue;
        // dpkg knows a file by the path its package gave it, which a merged /usr may hide
        // behind a link in either direction.
        const QString canonical = QFileInfo(match.captured(2)).canonicalFilePath();
        RunResult owner;
        for (const QString& file : {match.captured(2), canonical, canonical.mid(4)}) {
            owner = RunProgram("dpkg-query", {"--search", file});
            if (owner.exitCode == 0) break;
        }
        if (owner.exitCode != 0) continue;  // a library no package installed: nothing to declare
        const QString package = owner.output.section(':', 0, 0).trimmed();
        if (!packages.contains(package)) packages << package;
    }
    return packages;
}

// Whether a Depends field names the package (with or without a version).
bool DependsOn(const QString& depends, const QString& package) {
    return QRegularExpression("(^|[,|]\\s*)" + QRegularExpression::escape(package) + "(\\s|,|$)")
        .match(depends.trimmed())
        .hasMatch();
}

TEST(DebianPackage, HoldsTheProgramsUnderUsrAndDeclaresTheirLibraries) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const RunResult cpack = RunProgram(
        KIVO_CPACK, {"--config", QString(KIVO_BUILD_DIR) + "/CPackConfig.cmake", "-B", out.path()});
    ASSERT_EQ(cpack.exitCode, 0) << cpack.output.toStdString();
    const QStringList debs = QDir(out.path()).entryList({"kivo_*.deb"}, QDir::Files);
    ASSERT_EQ(debs.size(), 1) << cpack.output.toStdString();
    const QString deb = out.filePath(debs.first());

    const RunResult contents = RunProgram("dpkg-deb", {"--contents", deb});
    ASSERT_EQ(contents.exitCode, 0) << contents.output.toStdString();
    const RunResult depends = RunProgram("dpkg-deb", {"--field", deb, "Depends"});
    ASSERT_EQ(depends.exitCode, 0) << depends.output.toStdString();

    for (const Program& program : Programs()) {
        SCOPED_TRACE(program.name.toStdString());
        EXPECT_TRUE(contents.output.contains(" ./usr/bin/" + program.name + "\n"))
            << contents.output.toStdString();
        if (!program.appId.isEmpty()) {
            EXPECT_TRUE(contents.output.contains("./usr/share/applications/" + program.appId +
                                                 ".desktop\n"));
            EXPECT_TRUE(contents.output.contains("./usr/share/metainfo/" + program.appId +
                                                 ".metainfo.xml\n"));
        }
    }
    EXPECT_TRUE(contents.output.contains("./usr/share/kivo/samples/TREES.DES\n"));
    EXPECT_TRUE(contents.output.contains("./usr/share/doc/kivo/copyright\n"));
    EXPECT_TRUE(contents.output.contains("./usr/share/doc/kivo/changelog.gz\n"));
    // The key type and its default program; dpkg's triggers rebuild the databases.
    EXPECT_TRUE(contents.output.contains("./usr/share/mime/packages/io.github.kivo_key.xml\n"));
    EXPECT_TRUE(contents.output.contains("./usr/share/applications/mimeapps.list\n"));
    EXPECT_TRUE(depends.output.contains("libc6")) << depends.output.toStdString();
    // Qt's own translations, for the standard buttons and dialogs in the chosen language.
    EXPECT_TRUE(DependsOn(depends.output, "qt6-translations-l10n")) << depends.output.toStdString();
    // Every library a program links comes from a package that Depends names, so that
    // installing the package pulls it in.
    for (const Program& program : Programs()) {
        const QStringList packages = LinkedPackages(ProgramInBuildTree(program.name));
        EXPECT_TRUE(packages.contains("libc6")) << program.name.toStdString();
        for (const QString& package : packages) {
            EXPECT_TRUE(DependsOn(depends.output, package))
                << program.name.toStdString() << " links a library of " << package.toStdString()
                << "; Depends: " << depends.output.toStdString();
        }
    }
}

}  // namespace
