// A fresh start for every model test: its own empty temporary directory as the current
// directory, a new zeroed table, IoBase at its default and no file faults.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/address.h"
#include "model/output_table.h"
#include "model/testing.h"
#include "platform/system/file_access.h"

using Bytes = std::vector<BYTE>;

class ModelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        original_ = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "zavelto-model-XXXXXX");
        ASSERT_NE(mkdtemp(pattern.data()), nullptr) << "expected a temporary directory";
        dir_ = pattern;
        std::filesystem::current_path(dir_);
        model_testing::DiscardOutputTable();
        ASSERT_EQ(CreateOutputTable(), 1) << "expected a new table";
        IoBase = IO_BASE_DEFAULT;
        file_testing::ResetFileFaults();
    }

    void TearDown() override {
        file_testing::ResetFileFaults();
        EXPECT_EQ(OpenFileCount(), 0) << "expected every file handle to be closed";
        std::filesystem::current_path(original_);
        std::error_code ignored;
        // Read-only directories left by a test would stop the removal.
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(dir_, ignored);
    }

    static Bytes Image() {
        return Bytes(OutputTableImage(), OutputTableImage() + TABLE_IMAGE_SIZE);
    }
    static Bytes EntryBytes(int index) {
        const BYTE* at = OutputTableImage() + ENTRY_SIZE * index;
        return Bytes(at, at + ENTRY_SIZE);
    }

    static void WriteFile(const std::string& name, const Bytes& bytes) {
        std::ofstream out(name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(out.good()) << "expected to write " << name;
    }
    static Bytes ReadFile(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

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
    std::filesystem::path original_;
};
