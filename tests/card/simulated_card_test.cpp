// The simulated card as the driver and the tools see it: latches follow the table, mode
// words clear, the state lives in the current directory's file across restarts and
// processes, and only the card's own eight ports answer.
#include "card/simulated_card.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <vector>

#include "card/output_card.h"
#include "card_fixture.h"

namespace {

// Drives a SimulatedCard through the driver's calls (WriteAllOutputs, SetOutput) and by direct
// port writes, then compares the card's state with the driver's output table. SetPortIo joins the
// two: the driver's writes then go to that card at ports counted from IoBase, which has to match
// the card's own base for them to land. The state file ties separate cards together, so later
// tests reopen it, damage it or write it from several processes, and read it back with
// ReadCardStateFile.
class SimulatedCardTest : public CardTest {
  protected:
    // Every lamp must show exactly the table's state (non-zero = on).
    static void ExpectLampsFollowTable(const CardState& card, const char* when) {
        for (int i = 0; i < OUTPUT_COUNT; ++i) {
            EXPECT_EQ(CardOutputOn(card, i), GetOutputState(i) != 0)
                << "output " << i << " " << when;
        }
    }
};

TEST_F(SimulatedCardTest, WriteAllOutputsLeavesTheLatchesEqualToTheTable) {
    SimulatedCard card;
    SetPortIo(&card);
    // The patterns touch port edges: 0 and 7 end one byte, 8 starts the next, 24 to 27 are the
    // four outputs at +5, 28 and 35 end the byte at +6, and the chips divide between 23 and 24.
    const std::vector<std::vector<int>> patterns = {
        {}, {0, 7, 8, 24, 27, 28, 35}, {23, 24}, {1, 2, 3, 4, 5, 6, 30, 31, 32}};
    for (const auto& on : patterns) {
        for (int i = 0; i < OUTPUT_COUNT; ++i) SetTableState(i, 0);
        for (int i : on) SetTableState(i, 1);
        WriteAllOutputs();
        ExpectLampsFollowTable(card.State(), "after WriteAllOutputs");
    }
    // The last pattern as the ports read: modes back from both controls, pins at +4.
    const CardState state = card.State();
    // Outputs 1 to 6 are bits 1 to 6 of +0, giving 0x7E; 30, 31 and 32 are bits 2, 3 and 4 of +6,
    // which starts at output 28, giving 0x1C. Mode 0x90 makes +4 an input, so it reads 0xFF.
    const BYTE expected[CARD_PORTS] = {0x7E, 0x00, 0x00, 0x80, 0xFF, 0x00, 0x1C, 0x90};
    for (int offset = 0; offset < CARD_PORTS; ++offset) {
        EXPECT_EQ(ReadCardPort(state, static_cast<WORD>(IoBase + offset)), expected[offset])
            << "port +" << offset;
    }
}

TEST_F(SimulatedCardTest, AnySequenceOfSetOutputKeepsTheLatchesEqualToTheTable) {
    SimulatedCard card;
    SetPortIo(&card);
    WriteAllOutputs();
    std::mt19937 random(20261231);
    std::uniform_int_distribution<int> pick(0, OUTPUT_COUNT - 1);
    for (int step = 0; step < 500; ++step) {
        const int i = pick(random);
        SetOutput(static_cast<int16_t>(i), ToggleOutput(i));
        const CardState state = card.State();
        // Each step checks just the output it touched; the check after the loop takes in its
        // neighbours.
        ASSERT_EQ(CardOutputOn(state, i), GetOutputState(i) != 0) << "step " << step;
    }
    ExpectLampsFollowTable(card.State(), "after 500 toggles");
}

TEST_F(SimulatedCardTest, AModeWordClearsOnlyItsOwnChipEvenWhenRepeated) {
    SimulatedCard card;
    SetPortIo(&card);
    SetTableOutputs({0, 23, 24, 35});
    WriteAllOutputs();
    // An 8255 clears its output latches on a mode word even if the mode stays the same, so 0 and
    // 23 go dark while 24 and 35, on the other chip, stay lit.
    card.WritePort(IoBase + 3, MODE_ALL_OUTPUTS);  // the mode already in force
    CardState state = card.State();
    for (int i : {0, 23}) EXPECT_FALSE(CardOutputOn(state, i)) << "output " << i;
    for (int i : {24, 35}) EXPECT_TRUE(CardOutputOn(state, i)) << "output " << i;
    card.WritePort(IoBase + 7, MODE_PORT_A_INPUT);
    state = card.State();
    for (int i = 0; i < OUTPUT_COUNT; ++i) EXPECT_FALSE(CardOutputOn(state, i)) << i;
}

TEST_F(SimulatedCardTest, TheLampsNeedAPortThatDrives) {
    // A power-up card holds latches it cannot show: every port is still an input.
    SimulatedCard card;
    SetTableOutputs({0, 24});
    SetPortIo(&card);
    // Written directly, because WriteAllOutputs would send the mode words first and turn the ports
    // into outputs.
    card.WritePort(IoBase + 0, 0xFF);
    card.WritePort(IoBase + 5, 0xFF);
    const CardState state = card.State();
    for (int i = 0; i < OUTPUT_COUNT; ++i) EXPECT_FALSE(CardOutputOn(state, i)) << i;
    EXPECT_EQ(card.ReadPort(IoBase + 0), 0xFF);
}

TEST_F(SimulatedCardTest, TheStateSurvivesARestartAndIsSeenByEveryReader) {
    SetTableOutputs({2, 9, 26, 33});
    CardState before;
    {
        SimulatedCard card;
        ASSERT_TRUE(card.Persistent());
        // The card's base and the driver's IoBase move together; if they differed, the writes
        // below would miss the card.
        ASSERT_TRUE(card.SetBase(0x31A));
        IoBase = 0x31A;
        SetPortIo(&card);
        WriteAllOutputs();
        // The driver must let go of the card before the scope destroys it.
        SetPortIo(nullptr);
        before = card.State();
    }
    SimulatedCard again;
    EXPECT_EQ(again.State(), before);
    ExpectLampsFollowTable(again.State(), "after a restart");
    CardState read;
    EXPECT_EQ(ReadCardStateFile(CARD_STATE_FILE, read), CardFileStatus::Valid);
    EXPECT_EQ(read, before);
    EXPECT_EQ(before.changes, 8u) << "one base move and seven writes";
}

TEST_F(SimulatedCardTest, TwoCardsOnOneFileSeeEachOthersWritesAtOnce) {
    SimulatedCard first;
    SimulatedCard second;
    first.WritePort(IoBase + 3, MODE_ALL_OUTPUTS);
    first.WritePort(IoBase + 1, 0x42);
    // The second card was sent no mode word itself: both the mode and the latch reach it through
    // the shared file.
    EXPECT_EQ(second.ReadPort(IoBase + 1), 0x42);
    second.WritePort(IoBase + 1, 0x24);
    EXPECT_EQ(first.ReadPort(IoBase + 1), 0x24);
    EXPECT_EQ(first.State().changes, 3u);
}

TEST_F(SimulatedCardTest, OnlyTheCardsEightPortsAnswer) {
    SimulatedCard card;
    SetPortIo(&card);
    WriteAllOutputs();
    const CardState before = card.State();
    // A driver set to another base reaches no card: nothing changes, reads give 0xFF.
    IoBase = 0x310;
    SetTableOutputs({0, 1, 2, 30});
    WriteAllOutputs();
    SetOutput(5, 1);
    EXPECT_EQ(card.State(), before);
    // The card at 0x304 answers up to 0x30B, so 0x303 and 0x30C are the ports just outside it.
    for (WORD port : {WORD{0x303}, WORD{0x30C}, WORD{0x310}, WORD{0x313}, WORD{0x000}}) {
        EXPECT_EQ(card.ReadPort(port), 0xFF) << "port " << port;
    }
    // Moved to where the driver now points, the card is reached.
    ASSERT_TRUE(card.SetBase(0x310));
    WriteAllOutputs();
    ExpectLampsFollowTable(card.State(), "after moving the card");
    EXPECT_EQ(card.ReadPort(0x304), 0xFF) << "the old place no longer answers";
}

TEST_F(SimulatedCardTest, SetBaseRefusesPortsOutsideTheRange) {
    SimulatedCard card;
    // The limits apply to the base itself: 0x31F is accepted below although the card's last port
    // is then 0x326.
    for (WORD base : {WORD{0x2FF}, WORD{0x320}, WORD{0}, WORD{0xFFFF}}) {
        EXPECT_FALSE(card.SetBase(base)) << "base " << base;
    }
    EXPECT_EQ(card.State(), CardState{});
    EXPECT_TRUE(card.SetBase(0x300));
    EXPECT_TRUE(card.SetBase(0x31F));
    EXPECT_EQ(card.State().base, 0x31F);
}

TEST_F(SimulatedCardTest, TheListenerHearsEveryWriteThatReachesTheCard) {
    SimulatedCard card;
    std::vector<CardState> heard;
    card.SetListener([&](const CardState& s) { heard.push_back(s); });
    SetPortIo(&card);
    WriteAllOutputs();
    ASSERT_EQ(heard.size(), 7u);
    // The listener is called after the write has taken effect, so the last state heard is the
    // current one.
    EXPECT_EQ(heard.back(), card.State());
    card.WritePort(0x320, 0x01);  // no card there
    EXPECT_EQ(heard.size(), 7u);
    SetOutput(3, 1);
    ASSERT_EQ(heard.size(), 8u);
    EXPECT_TRUE(CardOutputOn(heard.back(), 3));
    card.SetBase(0x308);
    ASSERT_EQ(heard.size(), 9u);
    EXPECT_EQ(heard.back().base, 0x308);
}

TEST_F(SimulatedCardTest, WithoutAWritableFileTheCardLivesInMemory) {
    // The directory does not exist, so no file can be created; the card must still take writes and
    // keep its latches.
    SimulatedCard card("no-such-directory/ZaveltoCard.bin");
    EXPECT_FALSE(card.Persistent());
    SetPortIo(&card);
    SetTableOutputs({4, 29});
    WriteAllOutputs();
    ExpectLampsFollowTable(card.State(), "in memory");
}

struct DamageCase {
    const char* name;
    Bytes contents;
};

// A sound record of a card at 0x30C, changed by damage; reseal gives it a fitting checksum.
Bytes Record(void (*damage)(CardRecord&), bool reseal = false) {
    CardState state;
    state.base = 0x30C;
    state.chip[0].mode = 0x80;
    state.chip[0].latch[1] = 0x55;
    CardRecord record = EncodeCardState(state);
    damage(record);
    // Damage comes after encoding, so the stored checksum no longer fits; resealing gets a bad
    // field past the checksum to be judged on its own. The sum lies low byte first in bytes 20 to
    // 23: 0x12345678 becomes 78 56 34 12.
    if (reseal) {
        const uint32_t sum = CardRecordChecksum(record.data());
        for (int i = 0; i < 4; ++i) record[20 + i] = static_cast<BYTE>(sum >> (8 * i));
    }
    return Bytes(record.begin(), record.end());
}

TEST_F(SimulatedCardTest, AMissingShortOrDamagedFileIsAPowerUpCard) {
    const Bytes sound = Record([](CardRecord&) {});
    Bytes longer = sound;
    longer.push_back(0);
    // The two flipped bits are left for the checksum to catch; the resealed cases must fail by
    // their field. Bytes 6 and 7 hold the base low byte first, so FF 02 is 0x2FF and 20 03 is
    // 0x320, one step beyond each end of the range. The mode word 0x1B is the power-up 0x9B with
    // bit 7 cleared. An empty file counts as damaged, not missing.
    const DamageCase cases[] = {
        {"empty", {}},
        {"short", Bytes(sound.begin(), sound.begin() + 10)},
        {"one byte too long", longer},
        {"a page of zeros", Bytes(4096, 0)},
        {"other magic", Record([](CardRecord& r) { r[0] = 'X'; }, true)},
        {"other version", Record([](CardRecord& r) { r[4] = 2; }, true)},
        {"a latch flipped", Record([](CardRecord& r) { r[11] ^= 0x01; })},
        {"checksum flipped", Record([](CardRecord& r) { r[23] ^= 0x80; })},
        {"base 2FFh", Record([](CardRecord& r) { r[6] = 0xFF, r[7] = 0x02; }, true)},
        {"base 320h", Record([](CardRecord& r) { r[6] = 0x20, r[7] = 0x03; }, true)},
        {"a mode word without bit 7", Record([](CardRecord& r) { r[9] = 0x1B; }, true)},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(CARD_STATE_FILE, c.contents);
        CardState read;
        EXPECT_EQ(ReadCardStateFile(CARD_STATE_FILE, read), CardFileStatus::Damaged);
        EXPECT_EQ(read, CardState{});
        {
            SimulatedCard card;
            ASSERT_TRUE(card.Persistent());
            EXPECT_EQ(card.State(), CardState{});
            // The card is back at 0x304 even where the damaged record named 0x30C: nothing of such
            // a record is kept.
            EXPECT_EQ(card.ReadPort(0x304 + 3), MODE_POWER_UP);
            card.WritePort(0x304 + 3, MODE_ALL_OUTPUTS);
        }
        // After one write the file is a sound record again: even the 4096-byte case has the
        // record's size, and the change count has restarted from 0.
        EXPECT_EQ(ReadFile(CARD_STATE_FILE).size(), size_t{CARD_RECORD_SIZE});
        ASSERT_EQ(ReadCardStateFile(CARD_STATE_FILE, read), CardFileStatus::Valid);
        EXPECT_EQ(read.chip[0].mode, MODE_ALL_OUTPUTS);
        EXPECT_EQ(read.changes, 1u);
    }
    std::filesystem::remove(CARD_STATE_FILE);
    CardState read;
    EXPECT_EQ(ReadCardStateFile(CARD_STATE_FILE, read), CardFileStatus::Missing);
    EXPECT_FALSE(std::filesystem::exists(CARD_STATE_FILE)) << "a read must not make the file";
    EXPECT_EQ(read, CardState{});
}

TEST_F(SimulatedCardTest, ASoundRecordReadsBackAsItWasWritten) {
    const Bytes sound = Record([](CardRecord&) {});
    WriteFile(CARD_STATE_FILE, sound);
    CardState read;
    ASSERT_EQ(ReadCardStateFile(CARD_STATE_FILE, read), CardFileStatus::Valid);
    EXPECT_EQ(read.base, 0x30C);
    EXPECT_EQ(read.chip[0].mode, 0x80);
    EXPECT_EQ(read.chip[0].latch[1], 0x55);
    EXPECT_EQ(read.chip[1], Chip8255{});
    SimulatedCard card;
    EXPECT_EQ(card.State(), read) << "opening a sound file keeps it";
    // 0x30D is the base 0x30C plus 1, and mode 0x80 makes that port an output, so the read gives
    // latch[1].
    EXPECT_EQ(card.ReadPort(0x30D), 0x55);
}

TEST_F(SimulatedCardTest, ProcessesWritingAtOnceLoseNoWriteAndLeaveASoundFile) {
    // Each child drives the outputs of one port, so every final bit is known; the change
    // count is a read-modify-write of the shared record, so a lost update would show.
    { SimulatedCard(CARD_STATE_FILE).WritePort(IoBase + 3, MODE_ALL_OUTPUTS); }
    { SimulatedCard(CARD_STATE_FILE).WritePort(IoBase + 7, MODE_PORT_A_INPUT); }
    constexpr int ROUNDS = 400;
    // The first output of each output port. A port is written as a whole byte and each process has
    // its own copy of the driver's table after fork, so two children on one port would overwrite
    // each other's bits.
    const int first_of_row[] = {0, 8, 16, 24, 28};
    std::vector<pid_t> children;
    for (int row : first_of_row) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            SimulatedCard card;
            SetPortIo(&card);
            for (int round = 0; round < ROUNDS; ++round) {
                // Setting an output to the state it already has still counts as a change: round 0
                // switches off an output that is off.
                SetOutput(static_cast<int16_t>(row + round % 4), round % 3 != 0);
            }
            // Keeps the child from running on into the parent's tests. It also skips the card's
            // destructor, so each write must have reached the file by then.
            _exit(0);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    CardState read;
    ASSERT_EQ(ReadCardStateFile(CARD_STATE_FILE, read), CardFileStatus::Valid);
    // Two mode words and 5 x 400 calls make 2002.
    EXPECT_EQ(read.changes, 2u + 5u * ROUNDS);
    for (int row : first_of_row) {
        for (int k = 0; k < 4; ++k) {
            // The last round that set output row + k decides it.
            int last = ROUNDS - 1;
            while (last % 4 != k) --last;
            // For k = 3 the last round is 399, a multiple of 3, so off; k = 2 gives 398, on; k = 1
            // gives 397, on; k = 0 gives 396, off.
            EXPECT_EQ(CardOutputOn(read, row + k), last % 3 != 0) << "output " << row + k;
        }
    }
}

}  // namespace
