// Build-time tool: turns the editable artwork of res/ into C++ data the program is built
// with. "bitmap in.bmp out.inc" keeps the body of a BMP file (everything after its 14-byte
// file header); "icon in.txt out.inc" reads a 32 x 32 grid of palette letters.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Converts artwork files into text for #include, one file per run. main picks a converter by the
// first argument; it reads its whole input, checks it, and only then writes the output through
// ByteList and WriteText. A refused input therefore leaves an earlier output untouched. Bitmap
// output is a bare byte list that the including source wraps in braces, while icon output declares
// its two arrays itself.
constexpr int ICON_SIZE = 32;
constexpr size_t BMP_FILE_HEADER = 14;

// Returns 1 so that a caller can report and end in one statement; the value travels through main
// as the exit status.
int Fail(const std::string& what) {
    std::fprintf(stderr, "embed_resource: %s\n", what.c_str());
    return 1;
}

// Sixteen values a line; the comma after the last one is allowed in a braced initializer.
std::string ByteList(const std::vector<unsigned char>& bytes) {
    std::ostringstream out;
    for (size_t i = 0; i < bytes.size(); ++i) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02X,", bytes[i]);
        out << hex << ((i % 16 == 15) ? "\n" : " ");
    }
    return out.str();
}

bool WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

// The caller must make sure that at + 3 is inside b. The top byte is widened to unsigned first,
// since a value of 0x80 or more shifted by 24 would not fit an int. Bytes CE 03 00 00 give 0xCE +
// 0x300 = 974.
unsigned ReadLe32(const std::vector<unsigned char>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<unsigned>(b[at + 3]) << 24);
}

int EmbedBitmap(const std::string& in, const std::string& out) {
    std::ifstream file(in, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)),
                                     std::istreambuf_iterator<char>());
    // A file that could not be opened reads as empty and stops here too. The size is tested first,
    // so bytes[0] and bytes[1] exist.
    if (bytes.size() < BMP_FILE_HEADER + 40 || bytes[0] != 'B' || bytes[1] != 'M')
        return Fail(in + ": not a BMP file");
    if (ReadLe32(bytes, 2) != bytes.size()) return Fail(in + ": file size field is wrong");
    std::vector<unsigned char> body(bytes.begin() + BMP_FILE_HEADER, bytes.end());
    return WriteText(out, "// Made by embed_resource from " + in + "\n" + ByteList(body))
               ? 0
               : Fail("cannot write " + out);
}

// The grid file: lines starting with '#' are comments; "= L n" gives letter L palette
// index n; every other non-empty line is a row of exactly 32 letters, '.' transparent.
int EmbedIcon(const std::string& in, const std::string& out) {
    std::ifstream file(in);
    if (!file) return Fail("cannot read " + in);
    std::map<char, int> legend;
    std::vector<std::string> rows;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        // A row cannot begin with '#' or '=', since the first character decides the line's kind.
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '=') {
            char letter = 0;
            int index = -1;
            if (std::sscanf(line.c_str(), "= %c %d", &letter, &index) != 2 || index < 0 ||
                index > 15 || letter == '.')
                return Fail(in + ":" + std::to_string(number) + ": bad legend line");
            legend[letter] = index;
            continue;
        }
        if (line.size() != ICON_SIZE)
            return Fail(in + ":" + std::to_string(number) + ": a row needs 32 letters");
        rows.push_back(line);
    }
    if (rows.size() != ICON_SIZE) return Fail(in + ": the grid needs 32 rows");
    std::vector<unsigned char> indices, mask;
    for (size_t y = 0; y < rows.size(); ++y) {
        for (char letter : rows[y]) {
            if (letter == '.') {
                // Transparent pixels still take an index, so both arrays keep 32 * 32 entries.
                indices.push_back(0);
                mask.push_back(1);
                continue;
            }
            // The lookup waits until the whole file is read, so legend lines may also follow the
            // rows.
            auto found = legend.find(letter);
            if (found == legend.end())
                return Fail(in + ": row " + std::to_string(y + 1) + ": letter '" +
                            std::string(1, letter) + "' is not in the legend");
            indices.push_back(static_cast<unsigned char>(found->second));
            mask.push_back(0);
        }
    }
    std::string text = "// Made by embed_resource from " + in + "\n" +
                       "constexpr BYTE ICON_INDICES[] = {\n" + ByteList(indices) + "};\n" +
                       "constexpr BYTE ICON_MASK[] = {\n" + ByteList(mask) + "};\n";
    return WriteText(out, text) ? 0 : Fail("cannot write " + out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return Fail("usage: embed_resource bitmap|icon <input> <output.inc>");
    std::string kind = argv[1];
    if (kind == "bitmap") return EmbedBitmap(argv[2], argv[3]);
    if (kind == "icon") return EmbedIcon(argv[2], argv[3]);
    return Fail("unknown kind " + kind);
}
