// Encoding, checking and sharing the simulated card's state file.
#include "card/card_state_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace {

// Turns a CardState into a fixed byte record and back, and keeps one such record in a file mapped
// into memory. Opening a store checks the file under an exclusive lock, rewrites it when unsound,
// then maps it; the descriptor stays open for flock. Loading first copies without a lock and lets
// the checksum reject a half-written record, while an update holds the lock across load, change
// and store. A store with no mapping uses memory_ instead.
constexpr BYTE MAGIC[4] = {'Z', 'C', 'R', 'D'};
constexpr int OFFSET_VERSION = 4;
constexpr int OFFSET_BASE = 6;
constexpr int OFFSET_MODES = 8;
constexpr int OFFSET_LATCHES = 10;
constexpr int OFFSET_CHANGES = 16;
constexpr int OFFSET_CHECKSUM = 20;

void Put16(BYTE* at, WORD v) {
    at[0] = LOBYTE(v);
    at[1] = HIBYTE(v);
}

void Put32(BYTE* at, uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<BYTE>(v >> (8 * i));
}

WORD Get16(const BYTE* at) {
    return static_cast<WORD>(at[0] | (at[1] << 8));
}

uint32_t Get32(const BYTE* at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(at[i]) << (8 * i);
    return v;
}

void LockFd(int fd, int how) {
    while (flock(fd, how) != 0 && errno == EINTR) {
    }
}

}  // namespace

uint32_t CardRecordChecksum(const BYTE* bytes) {
    uint32_t hash = 2166136261u;  // FNV-1a
    for (int i = 0; i < OFFSET_CHECKSUM; ++i) {
        hash = (hash ^ bytes[i]) * 16777619u;
    }
    return hash;
}

CardRecord EncodeCardState(const CardState& state) {
    CardRecord r{};
    std::memcpy(r.data(), MAGIC, sizeof MAGIC);
    Put16(&r[OFFSET_VERSION], CARD_RECORD_VERSION);
    Put16(&r[OFFSET_BASE], state.base);
    for (int c = 0; c < CARD_CHIPS; ++c) {
        r[OFFSET_MODES + c] = state.chip[c].mode;
        for (int p = 0; p < CHIP_DATA_PORTS; ++p) {
            // Port B of the second chip, for example, lands at 10 + 1 * 3 + 1 = 14.
            r[OFFSET_LATCHES + c * CHIP_DATA_PORTS + p] = state.chip[c].latch[p];
        }
    }
    Put32(&r[OFFSET_CHANGES], state.changes);
    Put32(&r[OFFSET_CHECKSUM], CardRecordChecksum(r.data()));
    return r;
}

bool DecodeCardState(const BYTE* bytes, size_t size, CardState& out) {
    if (size != CARD_RECORD_SIZE) return false;
    if (std::memcmp(bytes, MAGIC, sizeof MAGIC) != 0) return false;
    if (Get16(bytes + OFFSET_VERSION) != CARD_RECORD_VERSION) return false;
    if (Get32(bytes + OFFSET_CHECKSUM) != CardRecordChecksum(bytes)) return false;
    CardState state;
    state.base = Get16(bytes + OFFSET_BASE);
    // A matching checksum shows that the bytes agree with each other, not that the values are
    // allowed, so the base range and bit 7 of each mode word are checked as well.
    if (state.base < IO_BASE_FIRST || state.base > IO_BASE_LAST) return false;
    for (int c = 0; c < CARD_CHIPS; ++c) {
        state.chip[c].mode = bytes[OFFSET_MODES + c];
        if (!(state.chip[c].mode & CONTROL_MODE_SET)) return false;
        for (int p = 0; p < CHIP_DATA_PORTS; ++p) {
            state.chip[c].latch[p] = bytes[OFFSET_LATCHES + c * CHIP_DATA_PORTS + p];
        }
    }
    state.changes = Get32(bytes + OFFSET_CHANGES);
    out = state;
    return true;
}

CardFileStatus ReadCardStateFile(const std::string& path, CardState& out) {
    // DecodeCardState leaves out alone when it fails, so the power-up card set here survives each
    // failing return below.
    out = CardState{};
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? CardFileStatus::Missing : CardFileStatus::Unreadable;
    LockFd(fd, LOCK_SH);
    BYTE bytes[CARD_RECORD_SIZE + 1];  // one more, to see a file that is too long
    const ssize_t got = pread(fd, bytes, sizeof bytes, 0);
    LockFd(fd, LOCK_UN);
    close(fd);
    if (got < 0) return CardFileStatus::Unreadable;
    return DecodeCardState(bytes, static_cast<size_t>(got), out) ? CardFileStatus::Valid
                                                                 : CardFileStatus::Damaged;
}

CardStateStore::CardStateStore(std::string path) : path_(std::move(path)) {
    fd_ = open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) return;
    // Held from the check until after the mapping, so of two programs starting together the second
    // waits and then finds a whole record.
    LockFd(fd_, LOCK_EX);
    // A missing, short, long or damaged file becomes the power-up card, whole, before it is
    // mapped: a mapping may only ever cover a full record.
    BYTE bytes[CARD_RECORD_SIZE + 1];
    const ssize_t got = pread(fd_, bytes, sizeof bytes, 0);
    CardState state;
    bool sound = got >= 0 && DecodeCardState(bytes, static_cast<size_t>(got), state);
    if (!sound) {
        const CardRecord fresh = EncodeCardState(CardState{});
        // ftruncate cuts a long file and extends a short one, so the file is exactly 24 bytes
        // before the fresh record fills it.
        sound = ftruncate(fd_, CARD_RECORD_SIZE) == 0 &&
                pwrite(fd_, fresh.data(), fresh.size(), 0) == CARD_RECORD_SIZE;
    }
    void* map = sound ? mmap(nullptr, CARD_RECORD_SIZE, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, 0)
                      : MAP_FAILED;
    LockFd(fd_, LOCK_UN);
    // With fd_ back at -1 and words_ still null, locking does nothing and loads and stores turn to
    // memory_.
    if (map == MAP_FAILED) {
        close(fd_);
        fd_ = -1;
        return;
    }
    words_ = static_cast<uint32_t*>(map);
}

CardStateStore::~CardStateStore() {
    if (words_ != nullptr) munmap(words_, CARD_RECORD_SIZE);
    if (fd_ >= 0) close(fd_);
}

void CardStateStore::Lock() const {
    if (fd_ >= 0) LockFd(fd_, LOCK_EX);
}

void CardStateStore::Unlock() const {
    if (fd_ >= 0) LockFd(fd_, LOCK_UN);
}

bool CardStateStore::Copy(CardState& out) const {
    uint32_t words[WORDS];
    for (int i = 0; i < WORDS; ++i) {
        // Each word is read atomically but the six together are not, so a copy may mix old and new
        // words; the checksum test in DecodeCardState is what detects that.
        words[i] = std::atomic_ref<uint32_t>(words_[i]).load(std::memory_order_acquire);
    }
    BYTE bytes[CARD_RECORD_SIZE];
    std::memcpy(bytes, words, sizeof bytes);
    return DecodeCardState(bytes, sizeof bytes, out);
}

CardState CardStateStore::Load() const {
    if (words_ == nullptr) return memory_;
    CardState state;
    if (Copy(state)) return state;
    // Caught mid-update, or damaged from outside: look again while no writer can run.
    LockFd(fd_, LOCK_SH);
    state = LoadLocked();
    LockFd(fd_, LOCK_UN);
    return state;
}

// Takes no lock itself because its callers hold one. Taking a shared flock here on the same
// descriptor would convert the exclusive lock of a running Update.
CardState CardStateStore::LoadLocked() const {
    if (words_ == nullptr) return memory_;
    CardState state;
    // An unsound record counts as the power-up card, so the next change stores a whole record over
    // it.
    if (!Copy(state)) state = CardState{};
    return state;
}

void CardStateStore::Store(const CardState& state) {
    if (words_ == nullptr) {
        memory_ = state;
        return;
    }
    const CardRecord record = EncodeCardState(state);
    uint32_t words[WORDS];
    // Copying bytes into words here, and back in Copy, keeps the file's byte order independent of
    // the host's.
    std::memcpy(words, record.data(), sizeof words);
    for (int i = 0; i < WORDS; ++i) {
        std::atomic_ref<uint32_t>(words_[i]).store(words[i], std::memory_order_release);
    }
}
