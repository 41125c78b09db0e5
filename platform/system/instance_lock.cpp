// The lock lives in a directory that only its user can write, so no other user can take
// or block it; flock on an open file dies with the process, so no stale lock survives a
// crash. The file is opened relative to the checked directory and without following
// links, so nothing can be swapped in between the check and the open.
#include "platform/system/instance_lock.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr const char* HOME_LOCK_DIRECTORY = ".zavelto";

bool PrivateTo(const struct stat& status, uid_t uid) {
    return S_ISDIR(status.st_mode) && status.st_uid == uid &&
           (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// An open descriptor of `path` when it is a directory private to uid, else -1.
int OpenPrivateDirectory(const std::string& path, uid_t uid) {
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    struct stat status;
    if (fstat(fd, &status) != 0 || !PrivateTo(status, uid)) {
        close(fd);
        return -1;
    }
    return fd;
}

bool IsPrivateDirectory(const std::string& path, uid_t uid) {
    const int fd = OpenPrivateDirectory(path, uid);
    if (fd < 0) {
        return false;
    }
    close(fd);
    return true;
}

}  // namespace

std::string InstanceLockDirectory(uid_t uid, const char* runUserRoot, const char* home) {
    if (runUserRoot != nullptr && *runUserRoot != '\0') {
        const std::string runtime = std::string(runUserRoot) + "/" + std::to_string(uid);
        if (IsPrivateDirectory(runtime, uid)) {
            return runtime;
        }
    }
    if (home == nullptr || *home == '\0') {
        return {};
    }
    const std::string own = std::string(home) + "/" + HOME_LOCK_DIRECTORY;
    if (mkdir(own.c_str(), 0700) != 0 && errno != EEXIST) {
        return {};
    }
    return IsPrivateDirectory(own, uid) ? own : std::string();
}

InstanceLock AcquireInstanceLockIn(const std::string& directory, uid_t uid, const char* name) {
    const int dir = OpenPrivateDirectory(directory, uid);
    if (dir < 0) {
        return InstanceLock::Unavailable;
    }
    const int fd = openat(dir, name, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    close(dir);
    if (fd < 0) {
        return InstanceLock::Unavailable;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int cause = errno;
        close(fd);
        return cause == EWOULDBLOCK ? InstanceLock::HeldByOther : InstanceLock::Unavailable;
    }
    // The descriptor stays open, unclosed, for the rest of the run: that is the lock.
    return InstanceLock::Acquired;
}

InstanceLock AcquireInstanceLock(const char* name) {
    const uid_t uid = getuid();
    const struct passwd* entry = getpwuid(uid);
    const std::string directory =
        InstanceLockDirectory(uid, "/run/user", entry != nullptr ? entry->pw_dir : nullptr);
    if (directory.empty()) {
        return InstanceLock::Unavailable;
    }
    return AcquireInstanceLockIn(directory, uid, name);
}
