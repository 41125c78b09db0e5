// Loads arbitrary file contents as the setup file: the load must succeed, keep IoBase in
// the card's range, end every label within its field, and save back what it loaded.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "model/address.h"
#include "model/output_table.h"
#include "model/setup_file.h"
#include "model/testing.h"

namespace {

void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "load setup: %s\n", what);
    std::abort();
}

void WriteWhole(const char* name, const uint8_t* data, size_t size) {
    int fd = open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    Check(fd >= 0, "could not write the input file");
    for (size_t at = 0; at < size;) {
        ssize_t n = write(fd, data + at, size - at);
        Check(n > 0, "could not write the input file");
        at += static_cast<size_t>(n);
    }
    close(fd);
}

std::string ReadWhole(const char* name) {
    std::string s;
    FILE* f = std::fopen(name, "rb");
    Check(f != nullptr, "the saved file is missing");
    char buffer[1024];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) s.append(buffer, n);
    std::fclose(f);
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Files go to a directory of their own, in memory where the machine offers one.
    std::string dir = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    dir += "/zavelto-fuzz-XXXXXX";
    Check(mkdtemp(dir.data()) != nullptr, "no temporary directory");
    Check(chdir(dir.c_str()) == 0, "cannot enter the temporary directory");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WriteWhole(SETUP_FILE_NAME, data, size);
    model_testing::DiscardOutputTable();
    Check(CreateOutputTable() == 1, "no table");
    IoBase = IO_BASE_DEFAULT;

    Check(LoadSetup() == 1, "an existing file must load");
    Check(IoBase >= IO_BASE_FIRST && IoBase <= IO_BASE_LAST, "IoBase out of range");
    // The base: the bytes that arrived over the default's, then the range rule.
    uint8_t low = size > 0 ? data[0] : LOBYTE(IO_BASE_DEFAULT);
    uint8_t high = size > 1 ? data[1] : HIBYTE(IO_BASE_DEFAULT);
    unsigned raw = low | (high << 8);
    Check(IoBase == (raw >= 0x300 && raw <= 0x31F ? raw : 0x304), "IoBase is not the file's");

    const BYTE* image = OutputTableImage();
    for (int i = 0; i < TABLE_IMAGE_SIZE; ++i) {
        size_t at = static_cast<size_t>(i) + 2;
        bool labelEnd = i % ENTRY_SIZE == ENTRY_SIZE - 1;
        BYTE expected = labelEnd || at >= size ? 0 : data[at];
        Check(image[i] == expected, "an image byte is not the file's");
    }
    for (int i = 0; i < OUTPUT_COUNT; ++i) {
        Check(strnlen(GetOutputLabel(i), LABEL_FIELD_SIZE) <= LABEL_MAX,
              "a label runs past its field");
    }

    // What was loaded is what a save writes.
    Check(SaveSetup() == 1, "the save failed");
    std::string saved = ReadWhole(SETUP_FILE_NAME);
    Check(saved.size() == SETUP_FILE_SIZE, "the saved file is not 542 bytes");
    Check(static_cast<uint8_t>(saved[0]) == LOBYTE(IoBase) &&
              static_cast<uint8_t>(saved[1]) == HIBYTE(IoBase),
          "the saved base differs");
    Check(std::memcmp(saved.data() + 2, image, TABLE_IMAGE_SIZE) == 0, "the saved image differs");
    return 0;
}
