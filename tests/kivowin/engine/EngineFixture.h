#pragma once

#include <gtest/gtest.h>

#include <string>

#include "kivowin/engine/Identification.h"
#include "kivowin/engine/KeyStore.h"
#include "platform/ScriptedDialogs.h"
#include "tests/support/TestKeys.h"

// A key store and an identification of the test's own; opens tiny keys through the store's
// sequence and closes them again after each test.
class EngineTest : public ::testing::Test {
protected:
    void TearDown() override;

    // Writes the key, opens it as the open sequence does and resets the identification.
    void Open(const testkeys::TinyKey& key, const std::string& name = "oak");
    // The store's steps up to and including OpenKeyFiles, for a key already on disk.
    Util::OpenResult OpenPath(const std::string& path);
    void Close();

public:
    // Open, for the helpers of a test that take the fixture.
    void OpenForReplay(const testkeys::TinyKey& key) { Open(key); }

protected:
    testkeys::TempDir dir_;
    platform::ScriptedDialogs dialogs_;
    Util::KeyStore key_;
    Util::Identification id_{key_};
};
