// `cmake --install` of the build tree into a fresh prefix: the three programs, the desktop
// entries, the hicolor icons (the program's own icon, and exact whole-factor scalings of
// it) and the man pages, each where a desktop looks for it.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/resource.h"
#include "res/resource_ids.h"
#include "res/zavelto_resources.h"

namespace fs = std::filesystem;

namespace {

// Installs the build tree once into a temporary prefix and lets each test examine one part of the
// result. This path is the state they share: the suite's set-up fills it, the tests only look
// beneath it, and the tear-down deletes the tree. Outside tools are run through RunShell, and
// those that may be absent are looked up with OnPath first, so a machine without them still gets
// the checks that need no tool.
fs::path g_prefix;

// Runs a shell command; answers its exit status, and what it wrote (both streams).
int RunShell(const std::string& command, std::string* output = nullptr) {
    const std::string full = command + " 2>&1";
    FILE* pipe = popen(full.c_str(), "r");
    // Here the caller's output string stays as it was; it is set only once the command has run.
    if (pipe == nullptr) return -1;
    std::string text;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, n);
    // The pipe is read to its end before it is closed. Closing earlier could cut off a command
    // that is still writing.
    const int status = pclose(pipe);
    if (output != nullptr) *output = text;
    // A shell that a signal ended has no exit status and gives -1, which cannot be mistaken for a
    // real status of 0 to 255.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool OnPath(const char* program) {
    // The shell's own lookup answers 0 when it finds the program. RunShell adds its redirection
    // after this one, so error text goes to /dev/null too.
    return RunShell(std::string("command -v ") + program + " >/dev/null") == 0;
}

class InstallTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // A writable array, since mkdtemp replaces the X characters in place with the name it
        // chose.
        char pattern[] = "/tmp/zavelto-install-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        g_prefix = pattern;
        std::string log;
        // The single quotes keep paths with spaces in one piece; a path containing a single quote
        // would break the command.
        const int status = RunShell(std::string("cmake --install '") + ZAVELTO_BUILD_DIR +
                                        "' --prefix '" + g_prefix.string() + "'",
                                    &log);
        ASSERT_EQ(status, 0) << log;
    }
    static void TearDownTestSuite() { fs::remove_all(g_prefix); }
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so a failed install gives one
        // short message per test and not a trail of missing files.
        if (g_prefix.empty() || !fs::exists(g_prefix / "bin")) GTEST_FAIL() << "nothing installed";
    }
};

TEST_F(InstallTest, ProgramsAreInBinExecutableAndNotSetUserId) {
    for (const char* name : {"zavelto", "zavelto-sim", "zavelto-card"}) {
        const fs::path program = g_prefix / "bin" / name;
        struct stat info {};
        ASSERT_EQ(stat(program.c_str(), &info), 0) << program << " is missing";
        EXPECT_TRUE(S_ISREG(info.st_mode)) << program;
        EXPECT_NE(info.st_mode & S_IXUSR, 0u) << program << " is not executable";
        EXPECT_EQ(info.st_mode & (S_ISUID | S_ISGID), 0u)
            << program << ": the ports come from a capability, never from set-user-id";
    }
    // Sets are compared because a directory is listed in no particular order; an extra program
    // fails the test just as a missing one does.
    const std::set<std::string> expected = {"zavelto", "zavelto-sim", "zavelto-card"};
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(g_prefix / "bin")) {
        found.insert(entry.path().filename().string());
    }
    EXPECT_EQ(found, expected) << "bin/ holds the three programs and nothing else";
}

// The value of `key` in a desktop entry's [Desktop Entry] group, "" when absent.
std::string DesktopValue(const fs::path& file, const std::string& key) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        // Including the '=' keeps "Icon" from matching a line such as "Icon[de]=". For key "Exec"
        // the line "Exec=zavelto" is cut after five characters and gives "zavelto". The first
        // match wins.
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    }
    return "";
}

TEST_F(InstallTest, DesktopEntriesStartInstalledProgramsAndValidate) {
    const struct {
        const char* file;
        const char* exec;
    } entries[] = {{"zavelto.desktop", "zavelto"}, {"zavelto-sim.desktop", "zavelto-sim"}};
    const bool validator = OnPath("desktop-file-validate");
    if (!validator) std::cout << "desktop-file-validate is not installed: not validated\n";
    for (const auto& e : entries) {
        const fs::path file = g_prefix / "share/applications" / e.file;
        ASSERT_TRUE(fs::is_regular_file(file)) << file << " is missing";
        EXPECT_EQ(DesktopValue(file, "Exec"), e.exec) << e.file;
        EXPECT_TRUE(fs::exists(g_prefix / "bin" / e.exec)) << e.file << " starts a missing program";
        EXPECT_EQ(DesktopValue(file, "Icon"), "zavelto") << e.file;
        EXPECT_EQ(DesktopValue(file, "Type"), "Application") << e.file;
        if (validator) {
            std::string output;
            EXPECT_EQ(RunShell("desktop-file-validate '" + file.string() + "'", &output), 0)
                << e.file << ": " << output;
            // RunShell collects both streams, so a remark from the validator fails the test even
            // when its exit status is 0.
            EXPECT_EQ(output, "") << e.file << ": the validator should have nothing to say";
        }
    }
}

struct Rgba {
    int width = 0, height = 0;
    std::vector<png_byte> pixels;  // 4 bytes a pixel, rows top-down
    // Packs a pixel as 0xRRGGBBAA, so the low byte is the opacity. Nothing checks the range, so
    // callers assert the picture's size first. In a picture 32 wide, (3, 1) is pixel 35 and starts
    // at byte 140.
    uint32_t At(int x, int y) const {
        const png_byte* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
        return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
    }
};

// The first libpng call reads the header and fills in the size; the second decodes the pixels. If
// only the second fails, the answer is false but the size in `out` has already changed.
bool ReadPng(const fs::path& path, Rgba& out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    // Must be set between the two calls: it asks for conversion to four 8-bit channels, and
    // PNG_IMAGE_SIZE below works out the buffer size from it.
    image.format = PNG_FORMAT_RGBA;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.pixels.resize(PNG_IMAGE_SIZE(image));
    const bool ok = png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return ok;
}

TEST_F(InstallTest, IconsAreTheProgramsIconAndWholeFactorScalingsOfIt) {
    const HINSTANCE instance = CreateInstance(&ZaveltoResources());
    const IconResource* icon = FindIconResource(instance, IDI_APP);
    ASSERT_NE(icon, nullptr);

    Rgba small;
    const fs::path icons = g_prefix / "share/icons/hicolor";
    ASSERT_TRUE(ReadPng(icons / "32x32/apps/zavelto.png", small)) << "32x32 icon unreadable";
    ASSERT_EQ(small.width, 32);
    ASSERT_EQ(small.height, 32);
    // The 32-pixel picture is icon 400 itself: its colours, and clear where its mask is.
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const size_t i = static_cast<size_t>(y) * icon->width + x;
            // Masking to four bits keeps the index within 16 palette entries.
            const COLORREF c = VGA_PALETTE[icon->indices[i] & 0x0F];
            // Where the mask is set, the picture's own colour is taken over with opacity 0, so
            // only the clearness is tested: 0x12345600 passes and 0x123456FF fails. Elsewhere the
            // palette colour must match and be fully opaque.
            const uint32_t expected = icon->mask[i] ? small.At(x, y) & 0xFFFFFF00u
                                                    : (uint32_t{GetRValue(c)} << 24) |
                                                          (uint32_t{GetGValue(c)} << 16) |
                                                          (uint32_t{GetBValue(c)} << 8) | 0xFF;
            ASSERT_EQ(small.At(x, y), expected) << "32x32 pixel (" << x << ", " << y << ")";
        }
    }
    for (int factor : {2, 4}) {
        const int size = 32 * factor;
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        Rgba big;
        ASSERT_TRUE(ReadPng(icons / name / "apps/zavelto.png", big)) << name << " unreadable";
        ASSERT_EQ(big.width, size) << name;
        ASSERT_EQ(big.height, size) << name;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // Whole-number division maps each block of factor by factor pixels to one pixel of
                // the small icon. At factor 4, (5, 7) is compared with (1, 1). Smoothing at the
                // edges would fail, and so would a change in opacity.
                ASSERT_EQ(big.At(x, y), small.At(x / factor, y / factor))
                    << name << " pixel (" << x << ", " << y << ") against the 32x32's ("
                    << x / factor << ", " << y / factor << ")";
            }
        }
    }
}

TEST_F(InstallTest, ManPagesRenderWithoutWarnings) {
    const bool man = OnPath("man");
    for (const char* name : {"zavelto", "zavelto-sim", "zavelto-card"}) {
        const fs::path page = g_prefix / "share/man/man1" / (std::string(name) + ".1");
        ASSERT_TRUE(fs::exists(page)) << page << " is missing";
        // The page's presence is checked before this, so that part of the test counts even where
        // man is not installed.
        if (!man) continue;
        // groff's warnings go to the error stream, kept apart from the page.
        const std::string errors = (g_prefix / "man-warnings").string();
        std::string page_text;
        // The fixed locale and width keep the rendering independent of the user's settings, and -l
        // takes the page from the given path, so an installed copy elsewhere is not picked up.
        const int status = RunShell("LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l '" +
                                        page.string() + "' 2>'" + errors + "'",
                                    &page_text);
        std::ifstream in(errors);
        const std::string warnings((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(status, 0) << name;
        EXPECT_EQ(warnings, "") << name << ": man should warn of nothing";
        // The page names its program in its NAME section.
        EXPECT_NE(page_text.find(name), std::string::npos) << name << ": " << page_text;
        EXPECT_NE(page_text.find("NAME"), std::string::npos) << name;
    }
    // Comes after the loop, because skipping ends the test and pages not yet looked at would go
    // unchecked.
    if (!man) GTEST_SKIP() << "man is not installed: the pages were found but not rendered";
}

}  // namespace
