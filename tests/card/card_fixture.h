// A fresh start for every card test: its own empty temporary directory as the current
// directory, a new table with every output off, IoBase at its default, no backend set.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "card/port_io.h"
#include "model/address.h"
#include "model/output_table.h"
#include "model/testing.h"

using Bytes = std::vector<BYTE>;

class CardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        original_ = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "zavelto-card-XXXXXX");
        ASSERT_NE(mkdtemp(pattern.data()), nullptr) << "expected a temporary directory";
        dir_ = pattern;
        std::filesystem::current_path(dir_);
        model_testing::DiscardOutputTable();
        ASSERT_EQ(CreateOutputTable(), 1) << "expected a new table";
        IoBase = IO_BASE_DEFAULT;
        SetPortIo(nullptr);
    }

    void TearDown() override {
        SetPortIo(nullptr);
        std::filesystem::current_path(original_);
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    // Switches on exactly the given outputs in the table (state word 1), the rest off.
    static void SetTableOutputs(std::initializer_list<int> on, WORD state = 1) {
        for (int i = 0; i < OUTPUT_COUNT; ++i) SetTableState(i, 0);
        for (int i : on) SetTableState(i, state);
    }
    static void SetTableState(int index, WORD state) {
        BYTE* entry = OutputTableImage() + ENTRY_SIZE * index;
        entry[0] = LOBYTE(state);
        entry[1] = HIBYTE(state);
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

    std::filesystem::path dir_;
    std::filesystem::path original_;
};
