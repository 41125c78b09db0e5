// The build-time tool that turns the artwork into data: what it accepts, what it refuses.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/scratch_dir.h"

namespace {

// Runs the embedding tool as a process of its own and judges it by its exit status and the text it
// writes. A test writes an input file, calls Run with the kind of resource, and on success looks
// for the expected bytes in out.inc. The names are relative, so input and output meet in the
// current directory. Status 0 means accepted; the refusal tests expect anything else.
class EmbedTool : public ::testing::Test {
  protected:
    static void Write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string Read(const std::string& path) {
        std::ostringstream s;
        // Copies the file whole, line ends included; a file that cannot be opened gives an empty
        // string.
        s << std::ifstream(path, std::ios::binary).rdbuf();
        return s.str();
    }
    // The tool's exit status.
    static int Run(const std::string& kind, const std::string& in) {
        const std::string command =
            std::string(EMBED_RESOURCE_TOOL) + " " + kind + " " + in + " out.inc 2>/dev/null";
        const int status = std::system(command.c_str());
        // The value from system() packs more than the exit code, so it is unpacked here; a process
        // that did not exit normally has no code and gives -1.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    ScratchDir scratch_{"embed"};
};

std::string Grid(int rows, int columns, char fill) {
    std::string text;
    for (int y = 0; y < rows; ++y) text += std::string(columns, fill) + "\n";
    return text;
}

TEST_F(EmbedTool, IconGridBecomesIndicesAndMask) {
    // First pixel transparent, second white, the rest black.
    std::string grid = Grid(32, 32, 'k');
    grid[0] = '.';
    grid[1] = 'W';
    Write("icon.txt", "# a comment\n= k 0\n= W 15\n" + grid);
    ASSERT_EQ(Run("icon", "icon.txt"), 0);
    const std::string out = Read("out.inc");
    // The opening brace ties the match to the first three pixels: '.' gives index 0 and mask 1, W
    // gives 15 or 0x0F and mask 0, k gives 0 and mask 0.
    EXPECT_NE(out.find("ICON_INDICES[] = {\n0x00, 0x0F, 0x00,"), std::string::npos) << out;
    EXPECT_NE(out.find("ICON_MASK[] = {\n0x01, 0x00, 0x00,"), std::string::npos) << out;
}

TEST_F(EmbedTool, RefusesAFaultyIconGrid) {
    struct Row {
        const char* what;
        std::string text;
    };
    // Each row has a single fault in an otherwise good 32 x 32 grid. The short and long rows come
    // last, after 31 good ones, and colour 16 is the first past the 16 entries numbered from 0.
    const Row rows[] = {
        {"a short row", "= k 0\n" + Grid(31, 32, 'k') + std::string(31, 'k') + "\n"},
        {"a long row", "= k 0\n" + Grid(31, 32, 'k') + std::string(33, 'k') + "\n"},
        {"too few rows", "= k 0\n" + Grid(31, 32, 'k')},
        {"too many rows", "= k 0\n" + Grid(33, 32, 'k')},
        {"a letter without a colour", "= k 0\n" + Grid(31, 32, 'k') + Grid(1, 32, 'q')},
        {"a colour past the palette", "= k 16\n" + Grid(32, 32, 'k')},
        {"a legend for the transparent letter", "= . 3\n" + Grid(32, 32, '.')},
    };
    for (const Row& row : rows) {
        Write("icon.txt", row.text);
        EXPECT_NE(Run("icon", "icon.txt"), 0) << "accepted " << row.what;
    }
}

TEST_F(EmbedTool, BitmapKeepsTheBodyAfterTheFileHeader) {
    // A 14-byte file header (size 54) and a 40-byte body.
    const std::string file =
        std::string("BM\x36\0\0\0\0\0\0\0\x0E\0\0\0", 14) + "abcdef" + std::string(34, 'x');
    Write("good.bmp", file);
    ASSERT_EQ(Run("bitmap", "good.bmp"), 0);
    // 0x61 to 0x66 are "abcdef", the first bytes of the body; standing at the start of a line,
    // they show that no header byte precedes them there.
    EXPECT_NE(Read("out.inc").find("\n0x61, 0x62, 0x63, 0x64, 0x65, 0x66,"), std::string::npos)
        << Read("out.inc");
}

TEST_F(EmbedTool, RefusesWhatIsNoBmpFile) {
    struct Row {
        const char* what;
        std::string bytes;
    };
    const std::string body(40, 'x');
    // Against a true length of 54, the second row claims 0x37, or 55; the third has 4 bytes, too
    // few for the header.
    const Row rows[] = {
        {"another signature", std::string("XM\x36\0\0\0\0\0\0\0\x0E\0\0\0", 14) + body},
        {"a wrong size field", std::string("BM\x37\0\0\0\0\0\0\0\x0E\0\0\0", 14) + body},
        {"a file cut short", std::string("BM\x10\0", 4)},
    };
    for (const Row& row : rows) {
        Write("bad.bmp", row.bytes);
        EXPECT_NE(Run("bitmap", "bad.bmp"), 0) << "accepted " << row.what;
    }
    EXPECT_NE(Run("bitmap", "missing.bmp"), 0) << "accepted a missing file";
}

}  // namespace
