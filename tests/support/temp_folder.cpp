/*
 * Gives tests folders and files of their own on disk. A TempFolder owns its directory from
 * constructor to destructor, while the lock folder belongs to the process and goes away through an
 * exit handler.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>

#include <sys/stat.h>

TempFolder::TempFolder() {
    // mkdtemp replaces the X's in place, so the buffer must be writable and holds the real path
    // afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "vellorama-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("mkdtemp failed");
    }
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

// A file that cannot be opened gives an empty vector, just as an empty file does.
std::vector<std::uint8_t> ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteWholeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

namespace {

std::string& PrivateLockFolder() {
    static std::string folder;
    return folder;
}

void RemovePrivateLockFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(PrivateLockFolder(), ignored);
}

}  // namespace

void UsePrivateInstanceLockFolder() {
    std::string& folder = PrivateLockFolder();
    // A test's child process (a death test run anew) keeps the folder its parent made and removes.
    const char* inherited = std::getenv("XDG_RUNTIME_DIR");
    if (folder.empty() && inherited && std::string_view(inherited).find("/vellorama-lock-") != std::string_view::npos &&
        std::filesystem::is_directory(inherited)) {
        return;
    }
    if (folder.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "vellorama-lock-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        chmod(pattern.c_str(), 0700);
        folder = pattern;
        // Registered after the static string was constructed, so the handler runs before that
        // string is destroyed. The folder is set once, so this happens once too.
        std::atexit(RemovePrivateLockFolder);
    }
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
}
