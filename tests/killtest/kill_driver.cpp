// The kill test's program: zavelto-sim's run (the one-instance lock, the simulated card in
// the current directory, the real start-up) on the headless display, driven by random
// input and then ended with Exit, so that the kill test can kill it at any moment.
//
//   kill_driver <seed> <events>
//
// Beside the setup file it keeps Zavelto.cfg.expected: the 542 bytes that the panel would
// save if it ended now, rewritten whenever they change, so that whoever kills the driver
// knows the one new file that may stand in the old one's place. One random action is
// pushed per wait of the loop, and no action both changes the table and ends the panel,
// so the bytes at the last wait are the bytes saved.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/program.h"
#include "card/simulated_card.h"
#include "model/address.h"
#include "model/output_table.h"
#include "model/setup_file.h"
#include "platform/system/instance_lock.h"
#include "platform/user/testing.h"
#include "tests/soak/random_input.h"

namespace {

constexpr const char* kExpectedFile = "Zavelto.cfg.expected";

std::vector<BYTE> SaveImage() {
    std::vector<BYTE> bytes = {LOBYTE(IoBase), HIBYTE(IoBase)};
    const BYTE* image = OutputTableImage();
    bytes.insert(bytes.end(), image, image + TABLE_IMAGE_SIZE);
    return bytes;
}

// Written beside and renamed, so a kill never leaves half of it.
void WriteExpected(const std::vector<BYTE>& bytes) {
    {
        std::ofstream out("Zavelto.cfg.expected.new", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    std::filesystem::rename("Zavelto.cfg.expected.new", kExpectedFile);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: kill_driver <seed> <events>\n");
        return 64;
    }
    const uint64_t seed = std::strtoull(argv[1], nullptr, 0);
    const int budget = std::atoi(argv[2]);
    const std::string here = std::filesystem::current_path().string();

    static SimulatedCard card;
    ProgramParts parts;
    parts.screen = &user_testing::Headless();
    parts.ports = &card;
    // The lock lives in the test's own directory, apart from any zavelto-sim of the user.
    parts.anotherInstanceRuns = [&here] {
        return AcquireInstanceLockIn(here, getuid(), "zavelto-sim.lock") ==
               InstanceLock::HeldByOther;
    };

    soak::RandomInput input(seed);
    HWND panel = 0;
    int events = 0;
    std::vector<BYTE> announced;
    std::function<void()> step = [&] {
        const HWND active = user_testing::ActiveDialog();
        if (panel == 0 && soak::KindOf(active) == soak::DialogKind::Panel) panel = active;
        if (panel != 0 && HeldOutputTable() != nullptr) {
            const std::vector<BYTE> bytes = SaveImage();
            if (bytes != announced) {
                WriteExpected(bytes);
                announced = bytes;
            }
        }
        events += events < budget ? input.PushOne(panel, 0) : soak::PushClosingStep();
        user_testing::RunWhenIdle(step);
    };
    user_testing::RunWhenIdle(step);
    return RunProgram(parts);
}
