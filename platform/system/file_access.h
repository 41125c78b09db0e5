// File access by name, in the handle style of the era: open for reading, create for
// writing, read, write, close. A file opened for writing replaces the old one only whole.
#pragma once

#include "platform/types.h"

using HFILE = int;
constexpr HFILE HFILE_ERROR = -1;

constexpr UINT OF_READ = 0x0000;
constexpr UINT OF_WRITE = 0x0001;
constexpr UINT OF_CREATE = 0x1000;

// How many files may be open at once; one more open gives HFILE_ERROR.
constexpr int FILE_HANDLE_MAX = 8;

// OF_READ: opens an existing regular file for reading.
// OF_CREATE | OF_WRITE: opens a new, empty file that takes the place of `name` when it is
// closed, and only when every write on the handle went through whole and the new file
// reached the disk. Until then the old file, if any, stays exactly as it was. Where `name`
// is a symbolic link, the file it points to is replaced and the link stays. A replaced
// file keeps its permission bits; a new one gets 0666 less the umask. An existing file
// that is not writable, or that has no write bit at all (even for root), is refused.
// Any other mode gives HFILE_ERROR.
HFILE OpenFile(const char* name, UINT mode);

// Reads up to `count` bytes; gives the number read (0 at the end of the file) or -1.
// Bytes of the buffer behind those read keep what they held.
int _lread(HFILE file, void* buffer, UINT count);

// Writes `count` bytes; gives the number written, fewer when the disk fills, or -1.
int _lwrite(HFILE file, const void* buffer, UINT count);

// Closes the handle: 0, or HFILE_ERROR when a file being written could not be put in
// place (its new content is then thrown away and the old file kept).
HFILE _lclose(HFILE file);

// How many handles are open now; lets a test see that none was left behind.
int OpenFileCount();

namespace file_testing {

// The steps that the file operations take, each of which a test can make fail.
enum FileStep : int {
    STEP_OPEN_READ,  // opening a file for reading
    STEP_READ,       // one _lread
    STEP_RESOLVE,    // finding the file that a name for writing stands for
    STEP_CREATE,     // creating the new file beside it
    STEP_SET_MODE,   // giving the new file its permission bits
    STEP_WRITE,      // one _lwrite
    STEP_SYNC,       // flushing the new file to the disk
    STEP_CLOSE,      // closing the new file
    STEP_REPLACE,    // renaming it over the old one
    STEP_COUNT
};

struct FileFaults {
    // failAt[s] = n: the n-th call of step s from the last reset fails (0: none does).
    int failAt[STEP_COUNT] = {};
    // The n-th _lwrite from the last reset writes only shortWriteBytes bytes.
    int shortWriteAt = 0;
    int shortWriteBytes = 0;
    // How often each step ran since the last reset.
    int calls[STEP_COUNT] = {};
};

// The faults in force; a test sets them, the file operations consult them.
FileFaults& Faults();
void ResetFileFaults();

}  // namespace file_testing
