// The simulated card's state file: a 24-byte record with a magic, a version and a
// checksum, shared by every program that opens it, so the card outlives each of them.
//
// Record, little-endian: bytes 0..3 magic "ZCRD", 4..5 version, 6..7 base port, 8 and 9
// the two mode words, 10..15 the latches (A, B, C of each chip), 16..19 the change
// count, 20..23 an FNV-1a checksum of bytes 0..19. Anything else is a damaged file and
// reads as the power-up card.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <string>

#include "card/card_state.h"

constexpr const char* CARD_STATE_FILE = "ZaveltoCard.bin";
constexpr int CARD_RECORD_SIZE = 24;
constexpr WORD CARD_RECORD_VERSION = 1;

using CardRecord = std::array<BYTE, CARD_RECORD_SIZE>;

CardRecord EncodeCardState(const CardState& state);
// The checksum that closes a record, over its first 20 bytes.
uint32_t CardRecordChecksum(const BYTE* bytes);
// True when bytes hold one whole, sound record; out is then that state, else untouched.
bool DecodeCardState(const BYTE* bytes, size_t size, CardState& out);

enum class CardFileStatus { Valid, Missing, Damaged, Unreadable };

// Reads the file as it stands, changing nothing (for tools). Anything but Valid leaves
// the power-up card in out.
CardFileStatus ReadCardStateFile(const std::string& path, CardState& out);

// The record of one state file, mapped into memory and shared with every other program
// that has it open. Reads take no lock: a record caught mid-update fails its checksum and
// is read again under the lock. Updates hold an exclusive flock, so two programs never
// mix their writes. When the file cannot be opened or mapped the card lives in memory.
//
// The file must not be cut to nothing by anything outside while it is mapped; our own
// programs only ever write the whole record in place.
class CardStateStore {
  public:
    explicit CardStateStore(std::string path);
    ~CardStateStore();
    CardStateStore(const CardStateStore&) = delete;
    CardStateStore& operator=(const CardStateStore&) = delete;

    bool Persistent() const { return words_ != nullptr; }
    const std::string& Path() const { return path_; }

    CardState Load() const;

    // change(CardState&) answers true when it changed the state; the change count goes
    // up and the record is stored, all under one lock. Answers whether it was stored.
    template <class Change>
    bool Update(Change&& change, CardState& after) {
        Lock();
        CardState state = LoadLocked();
        const bool changed = change(state);
        if (changed) {
            ++state.changes;
            Store(state);
        }
        Unlock();
        after = state;
        return changed;
    }

  private:
    static constexpr int WORDS = CARD_RECORD_SIZE / 4;
    static_assert(std::atomic_ref<uint32_t>::is_always_lock_free);

    void Lock() const;
    void Unlock() const;
    CardState LoadLocked() const;
    bool Copy(CardState& out) const;
    void Store(const CardState& state);

    std::string path_;
    int fd_ = -1;
    uint32_t* words_ = nullptr;  // the mapped record; nullptr: memory only
    CardState memory_;
};
