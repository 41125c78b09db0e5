// A fresh start for every model test: its own empty temporary directory as the current
// directory, a new zeroed table, IoBase at its default and no file faults.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/address.h"
#include "model/output_table.h"
#include "model/testing.h"
#include "platform/system/file_access.h"
#include "tests/support/scratch_dir.h"

class ModelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scratch_.emplace("model");
        dir_ = scratch_->path();
        model_testing::DiscardOutputTable();
        ASSERT_EQ(CreateOutputTable(), 1) << "expected a new table";
        IoBase = IO_BASE_DEFAULT;
        file_testing::ResetFileFaults();
    }

    void TearDown() override {
        file_testing::ResetFileFaults();
        EXPECT_EQ(OpenFileCount(), 0) << "expected every file handle to be closed";
        scratch_.reset();
    }

    static Bytes Image() {
        return Bytes(OutputTableImage(), OutputTableImage() + TABLE_IMAGE_SIZE);
    }
    static Bytes EntryBytes(int index) {
        const BYTE* at = OutputTableImage() + ENTRY_SIZE * index;
        return Bytes(at, at + ENTRY_SIZE);
    }

    static void WriteFile(const std::string& name, const Bytes& bytes) {
        ASSERT_TRUE(WriteFileBytes(name, bytes)) << "expected to write " << name;
    }
    static Bytes ReadFile(const std::string& name) { return ReadFileBytes(name); }

    // Names in the test's directory other than those given: leftovers of a save.
    std::vector<std::string> OtherFiles(const std::filesystem::path& where,
                                        const std::vector<std::string>& expected) const {
        std::vector<std::string> others;
        for (const auto& e : std::filesystem::directory_iterator(where)) {
            std::string name = e.path().filename().string();
            bool known = false;
            for (const std::string& x : expected) known = known || x == name;
            if (!known) others.push_back(name);
        }
        return others;
    }

    std::filesystem::path dir_;

  private:
    std::optional<ScratchDir> scratch_;
};
