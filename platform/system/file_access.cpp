// File access on Linux: read handles are plain descriptors; a write handle is a new file
// beside its target, fsynced and renamed over the target at close when it is whole.
#include "platform/system/file_access.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

namespace file_testing {

namespace {
FileFaults faults;
}

FileFaults& Faults() {
    return faults;
}
void ResetFileFaults() {
    faults = FileFaults{};
}

}  // namespace file_testing

namespace {

using file_testing::FileStep;

// Counts the step and says whether a test wants this call of it to fail.
bool Fails(FileStep step) {
    file_testing::FileFaults& f = file_testing::Faults();
    ++f.calls[step];
    if (f.calls[step] != f.failAt[step]) return false;
    errno = EIO;
    return true;
}

enum class Use { FREE, READING, WRITING };

struct OpenedFile {
    Use use = Use::FREE;
    int fd = -1;
    bool spoiled = false;  // a write failed or fell short: the new file must not be used
    std::string newPath;   // the new file, while it is being written
    std::string target;    // the file it replaces
};

OpenedFile files[FILE_HANDLE_MAX];

// Handles start at 1 so that a zeroed handle never names an open file.
OpenedFile* Lookup(HFILE file) {
    if (file < 1 || file > FILE_HANDLE_MAX) return nullptr;
    OpenedFile* f = &files[file - 1];
    return f->use == Use::FREE ? nullptr : f;
}

HFILE FreeSlot() {
    for (int i = 0; i < FILE_HANDLE_MAX; ++i) {
        if (files[i].use == Use::FREE) return i + 1;
    }
    errno = EMFILE;
    return HFILE_ERROR;
}

void Release(OpenedFile& f) {
    f = OpenedFile{};
}

// Follows symbolic links from `name` to the file that finally stands behind it, which
// need not exist yet, and makes the path absolute. A link loop or a too-long chain
// fails, as the system's own open would.
bool ResolveTarget(const char* name, std::string& target) {
    if (Fails(file_testing::STEP_RESOLVE)) return false;
    std::string path = name;
    for (int hops = 0;; ++hops) {
        if (hops > 40) {
            errno = ELOOP;
            return false;
        }
        struct stat st;
        if (lstat(path.c_str(), &st) != 0) {
            if (errno != ENOENT) return false;
            break;
        }
        if (!S_ISLNK(st.st_mode)) break;
        char link[PATH_MAX];
        ssize_t n = readlink(path.c_str(), link, sizeof link - 1);
        if (n < 0) return false;
        link[n] = '\0';
        if (link[0] == '/') {
            path = link;
        } else {
            size_t slash = path.rfind('/');
            path = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + link;
        }
    }
    size_t slash = path.rfind('/');
    std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    if (base.empty() || base == "." || base == "..") {
        errno = EISDIR;
        return false;
    }
    char* real = realpath(dir.c_str(), nullptr);
    if (!real) return false;
    target = std::string(real) + (std::string(real) == "/" ? "" : "/") + base;
    free(real);
    return true;
}

// A write would be refused for a file that is not regular, that the user may not write,
// or that carries no write bit at all: root could write that one, but whoever made it
// read-only meant it to stay.
bool MayReplace(const struct stat& st, const std::string& target) {
    if (!S_ISREG(st.st_mode)) {
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return false;
    }
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        errno = EACCES;
        return false;
    }
    int probe = open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (probe < 0) return false;
    close(probe);
    return true;
}

// A name no other file has, in the target's directory so that the rename stays on one
// file system; created exclusively, so an existing file or link is never opened.
int CreateBeside(const std::string& target, std::string& newPath) {
    size_t slash = target.rfind('/');
    std::string stem = target.substr(0, slash + 1) + "." + target.substr(slash + 1) + ".";
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    for (int attempt = 0; attempt < 100; ++attempt) {
        unsigned char noise[8];
        if (getrandom(noise, sizeof noise, 0) != static_cast<ssize_t>(sizeof noise)) {
            unsigned long mix = static_cast<unsigned long>(getpid()) * 2654435761u + attempt;
            for (unsigned char& b : noise) b = static_cast<unsigned char>(mix >>= 3);
        }
        newPath = stem;
        for (unsigned char b : noise) newPath += digits[b % 36];
        // 0666 lets the umask and any default ACL of the directory decide, as for any
        // newly created file.
        int fd = open(newPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

HFILE OpenForReading(const char* name) {
    HFILE handle = FreeSlot();
    if (handle == HFILE_ERROR) return HFILE_ERROR;
    if (Fails(file_testing::STEP_OPEN_READ)) return HFILE_ERROR;
    // Non-blocking, so that a pipe under the name cannot hang the open; it is refused below.
    int fd = open(name, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return HFILE_ERROR;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        errno = EISDIR;
        return HFILE_ERROR;
    }
    OpenedFile& f = files[handle - 1];
    f.use = Use::READING;
    f.fd = fd;
    return handle;
}

HFILE OpenForWriting(const char* name) {
    HFILE handle = FreeSlot();
    if (handle == HFILE_ERROR) return HFILE_ERROR;
    std::string target;
    if (!ResolveTarget(name, target)) return HFILE_ERROR;
    struct stat st;
    bool exists = lstat(target.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) return HFILE_ERROR;
    if (exists && !MayReplace(st, target)) return HFILE_ERROR;

    std::string newPath;
    if (Fails(file_testing::STEP_CREATE)) return HFILE_ERROR;
    int fd = CreateBeside(target, newPath);
    if (fd < 0) return HFILE_ERROR;
    if (exists && (Fails(file_testing::STEP_SET_MODE) || fchmod(fd, st.st_mode & 07777) != 0)) {
        int saved = errno;
        close(fd);
        unlink(newPath.c_str());
        errno = saved;
        return HFILE_ERROR;
    }
    OpenedFile& f = files[handle - 1];
    f.use = Use::WRITING;
    f.fd = fd;
    f.newPath = newPath;
    f.target = target;
    return handle;
}

// Puts a whole new file in place of its target; false (and the new file gone) otherwise.
bool Commit(OpenedFile& f) {
    bool ok = !f.spoiled;
    if (ok && (Fails(file_testing::STEP_SYNC) || fsync(f.fd) != 0)) ok = false;
    // Linux has released the descriptor even when close reports an error, so a real
    // failure is never followed by a second close; a faked one still has to close it.
    if (Fails(file_testing::STEP_CLOSE)) {
        close(f.fd);
        ok = false;
    } else if (close(f.fd) != 0) {
        ok = false;
    }
    if (ok &&
        (Fails(file_testing::STEP_REPLACE) || rename(f.newPath.c_str(), f.target.c_str()) != 0)) {
        ok = false;
    }
    if (!ok) {
        int saved = errno;
        unlink(f.newPath.c_str());
        errno = saved;
        return false;
    }
    // Makes the rename itself last; the data is already on the disk, so a failure here
    // loses nothing that a reader could see now.
    std::string dir = f.target.substr(0, f.target.rfind('/') + 1);
    int dfd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        fsync(dfd);
        close(dfd);
    }
    return true;
}

}  // namespace

HFILE OpenFile(const char* name, UINT mode) {
    if (mode == OF_READ) return OpenForReading(name);
    if (mode == (OF_CREATE | OF_WRITE)) return OpenForWriting(name);
    errno = EINVAL;
    return HFILE_ERROR;
}

int _lread(HFILE file, void* buffer, UINT count) {
    OpenedFile* f = Lookup(file);
    if (!f || f->use != Use::READING) {
        errno = EBADF;
        return -1;
    }
    if (Fails(file_testing::STEP_READ)) return -1;
    auto* at = static_cast<unsigned char*>(buffer);
    int total = 0;
    while (total < count) {
        ssize_t n = read(f->fd, at + total, count - total);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return total > 0 ? total : -1;
        if (n == 0) break;
        total += static_cast<int>(n);
    }
    return total;
}

int _lwrite(HFILE file, const void* buffer, UINT count) {
    OpenedFile* f = Lookup(file);
    if (!f || f->use != Use::WRITING) {
        errno = EBADF;
        return -1;
    }
    if (Fails(file_testing::STEP_WRITE)) {
        f->spoiled = true;
        return -1;
    }
    const file_testing::FileFaults& faults = file_testing::Faults();
    UINT want = count;
    if (faults.calls[file_testing::STEP_WRITE] == faults.shortWriteAt &&
        faults.shortWriteBytes < static_cast<int>(count)) {
        want = static_cast<UINT>(faults.shortWriteBytes);
    }
    const auto* at = static_cast<const unsigned char*>(buffer);
    int total = 0;
    while (total < want) {
        ssize_t n = write(f->fd, at + total, want - total);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        total += static_cast<int>(n);
    }
    if (total < count) {
        if (want < count) errno = ENOSPC;
        f->spoiled = true;
        if (total == 0 && want > 0) return -1;
    }
    return total;
}

HFILE _lclose(HFILE file) {
    OpenedFile* f = Lookup(file);
    if (!f) {
        errno = EBADF;
        return HFILE_ERROR;
    }
    bool ok;
    if (f->use == Use::WRITING) {
        ok = Commit(*f);
    } else {
        ok = close(f->fd) == 0;
    }
    Release(*f);
    return ok ? 0 : HFILE_ERROR;
}

int OpenFileCount() {
    int n = 0;
    for (const OpenedFile& f : files) n += f.use != Use::FREE;
    return n;
}
