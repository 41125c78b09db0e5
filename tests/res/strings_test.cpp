// The string table: the title and the setup file's messages word for word, and the texts
// for a refused port access short enough for a message box.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "res/zavelto_resources.h"

namespace {

// A message box's text passes through 80 characters with the terminator; the title
// through 30.
constexpr size_t MESSAGE_MAX = 79;
constexpr size_t TITLE_MAX = 29;

const StringResource* FindString(UINT id) {
    for (const StringResource& s : ZaveltoResources().strings)
        if (s.id == id) return &s;
    return nullptr;
}

TEST(Strings, FixedTextsWordForWord) {
    struct Row {
        int id;
        const char* text;
    };
    const Row rows[] = {
        {IDS_TITLE, "Halvern for Windows"},
        {IDS_SAVE_FAILED, "Cannot save the setup file !"},
        {IDS_LOAD_FAILED, "Cannot load the setup file\nRestoring default values !"},
    };
    for (const Row& row : rows) {
        const StringResource* s = FindString(row.id);
        ASSERT_NE(s, nullptr) << "string " << row.id << " missing";
        EXPECT_STREQ(s->text, row.text) << "string " << row.id;
    }
    EXPECT_LE(std::string(FindString(IDS_TITLE)->text).size(), TITLE_MAX);
}

TEST(Strings, PortRefusalTextsFitAMessageBox) {
    for (int id : {IDS_PORTS_NO_RIGHT, IDS_PORTS_LOCKDOWN, IDS_PORTS_UNSUPPORTED}) {
        const StringResource* s = FindString(id);
        ASSERT_NE(s, nullptr) << "string " << id << " missing";
        const std::string text = s->text;
        EXPECT_FALSE(text.empty()) << "string " << id;
        EXPECT_LE(text.size(), MESSAGE_MAX)
            << "string " << id << " would be cut: \"" << text << "\"";
        EXPECT_EQ(text.find("\r"), std::string::npos) << "string " << id << ": lines end in \\n";
    }
}

TEST(Strings, EveryNumberOnceAndEveryTextFits) {
    std::set<UINT> seen;
    for (const StringResource& s : ZaveltoResources().strings) {
        EXPECT_TRUE(seen.insert(s.id).second) << "string " << s.id << " is in the table twice";
        ASSERT_NE(s.text, nullptr) << "string " << s.id;
        EXPECT_LE(std::string(s.text).size(), MESSAGE_MAX) << "string " << s.id;
    }
    EXPECT_EQ(seen, (std::set<UINT>{500, 501, 502, 503, 504, 505}));
}

}  // namespace
