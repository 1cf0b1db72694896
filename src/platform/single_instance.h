// The single-instance check: a lock file, held while the process lives, in a folder only this
// user can write to.
#pragma once

#include <cstdint>

// 1 when another process holds the lock of `name`; otherwise takes it (for the rest of the
// process's life) and reports 0. The lock file is "<name>_KVTMUTEX.lock" in $XDG_RUNTIME_DIR, or
// when that is unset or not a folder of this user's that no one else may write to, in the user's
// cache folder ($XDG_CACHE_HOME, else ~/.cache), made when missing. When no such folder can be
// had the check cannot be made, and 0 lets the game run.
std::int32_t CheckSingleInstance(const char* name);
