// The Debian package made by cpack: the installed tree under /usr, and Depends lines that pull
// in Qt and libjpeg on a fresh system.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "InstallTestSupport.h"

namespace {

using installtest::Program;
using installtest::Programs;
using installtest::RunProgram;
using installtest::RunResult;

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

    bool anyProgram = false;
    bool anyWindowProgram = false;
    for (const Program& program : Programs()) {
        SCOPED_TRACE(program.name.toStdString());
        EXPECT_EQ(contents.output.contains(" ./usr/bin/" + program.name + "\n"), program.built)
            << contents.output.toStdString();
        anyProgram = anyProgram || program.built;
        if (program.built && !program.appId.isEmpty()) {
            anyWindowProgram = true;
            EXPECT_TRUE(contents.output.contains("./usr/share/applications/" + program.appId +
                                                 ".desktop\n"));
            EXPECT_TRUE(contents.output.contains("./usr/share/metainfo/" + program.appId +
                                                 ".metainfo.xml\n"));
        }
    }
    EXPECT_TRUE(contents.output.contains("./usr/share/kivo/samples/TREES.DES\n"));
    EXPECT_TRUE(contents.output.contains("./usr/share/doc/kivo/copyright\n"));
    if (anyProgram) {
        EXPECT_TRUE(depends.output.contains("libc6")) << depends.output.toStdString();
    }
    if (anyWindowProgram) {
        EXPECT_TRUE(depends.output.contains("libqt6widgets6")) << depends.output.toStdString();
    }
    if (Programs().first().built) {  // KivoWin decodes the pictures with libjpeg
        EXPECT_TRUE(depends.output.contains("libjpeg62-turbo")) << depends.output.toStdString();
    }
}

}  // namespace
