#include "EngineFixture.h"

void EngineTest::TearDown() { Close(); }

void EngineTest::Close() {
    Util::CloseKeyFiles();
    Util::SetKeyOpen(false);
    Util::ClearKeyNames();
}

Util::OpenResult EngineTest::OpenPath(const std::string& path) {
    Util::KeyPath parts = Util::SplitKeyPath(path);
    Util::SetKeyName(parts.name);
    if (!Util::ChangeToDirectory(parts.folder)) throw std::runtime_error("no folder");
    if (Util::CheckKeyFiles(parts.folder).missing != 0) throw std::runtime_error("missing files");
    return Util::OpenKeyFiles();
}

void EngineTest::Open(const testkeys::TinyKey& key, const std::string& name) {
    ASSERT_EQ(OpenPath(testkeys::WriteTinyKey(dir_, name, key)), Util::OpenResult::Opened);
    Util::ResetScores();
    Util::SetKeyOpen(true);
    Util::ResetCellCache();
}
