/*
 * Takes a key through the store's steps in the order they depend on: name, folder, file check,
 * open, then score reset, open flag and cell cache. Close undoes this and runs again after each
 * test, so it must bear being called twice.
 */
#include "tests/kivowin/engine/EngineFixture.h"

#include <stdexcept>

void EngineTest::TearDown() {
    Close();
}

void EngineTest::Close() {
    key_.CloseKeyFiles();
    key_.SetKeyOpen(false);
    key_.ClearKeyNames();
}

Util::OpenResult EngineTest::OpenPath(const std::string& path) {
    Util::KeyPath parts = Util::SplitKeyPath(path);
    key_.SetKeyName(parts.name);
    // Throws because gtest's ASSERT macros need a function that returns void.
    if (!key_.ChangeToDirectory(parts.folder)) throw std::runtime_error("no folder");
    if (key_.CheckKeyFiles(parts.folder).missing != 0) throw std::runtime_error("missing files");
    return key_.OpenKeyFiles();
}

void EngineTest::Open(const testkeys::TinyKey& key, const std::string& name) {
    ASSERT_EQ(OpenPath(testkeys::WriteTinyKey(dir_, name, key)), Util::OpenResult::Opened);
    id_.ResetScores();
    key_.SetKeyOpen(true);
    key_.ResetCellCache();
}
