// A fresh start for every card test: its own empty temporary directory as the current
// directory, a new table with every output off, IoBase at its default, no backend set.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>

#include "card/port_io.h"
#include "model/address.h"
#include "model/output_table.h"
#include "model/testing.h"
#include "tests/support/scratch_dir.h"

class CardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scratch_.emplace("card");
        dir_ = scratch_->path();
        model_testing::DiscardOutputTable();
        ASSERT_EQ(CreateOutputTable(), 1) << "expected a new table";
        IoBase = IO_BASE_DEFAULT;
        SetPortIo(nullptr);
    }

    void TearDown() override {
        SetPortIo(nullptr);
        scratch_.reset();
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
        ASSERT_TRUE(WriteFileBytes(name, bytes)) << "expected to write " << name;
    }
    static Bytes ReadFile(const std::string& name) { return ReadFileBytes(name); }

    std::filesystem::path dir_;

  private:
    std::optional<ScratchDir> scratch_;
};
