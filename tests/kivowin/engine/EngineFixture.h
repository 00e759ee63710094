#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/ScriptedDialogs.h"
#include "tests/support/TestKeys.h"
#include "Util.h"

// Opens tiny keys through the store's sequence and closes them again after each test.
class EngineTest : public ::testing::Test {
protected:
    void TearDown() override;

    // Writes the key, opens it as the open sequence does and resets the engine.
    void Open(const testkeys::TinyKey& key, const std::string& name = "oak");
    // The store's steps up to and including OpenKeyFiles, for a key already on disk.
    Util::OpenResult OpenPath(const std::string& path);
    static void Close();

    testkeys::TempDir dir_;
    testkeys::CurrentDirectoryGuard cwd_;
    platform::ScriptedDialogs dialogs_;
};
