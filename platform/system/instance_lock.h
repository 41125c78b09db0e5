// One running instance per user: a lock file held with flock, which the kernel lets go
// the moment the holder ends, however it ends (a kill -9 included).
#pragma once

#include <sys/types.h>

#include <string>

enum class InstanceLock {
    Acquired,     // this process is the one instance; the lock is kept until it ends
    HeldByOther,  // another instance of the same name runs for this user
    Unavailable,  // no private place for the lock could be found or made
};

// Takes the lock `name` (a plain file name) in the user's private lock directory.
InstanceLock AcquireInstanceLock(const char* name);

// The directory for the user's locks: runUserRoot/<uid> when it exists as a directory
// owned by uid that no one else can write, else home/.zavelto (made 0700 when missing),
// under the same test. Empty when neither passes. The home comes from the password
// database, never from the environment.
std::string InstanceLockDirectory(uid_t uid, const char* runUserRoot, const char* home);

// Takes the lock `name` in `directory`, which must pass the ownership test for uid.
InstanceLock AcquireInstanceLockIn(const std::string& directory, uid_t uid, const char* name);
