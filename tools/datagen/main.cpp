// datagen: writes the game's data set, or a contact sheet of its images.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "contact_sheet.h"
#include "install_root.h"
#include "track_sheet.h"

namespace {

constexpr const char* Usage =
    "usage: datagen ROOT                          write the install root ROOT\n"
    "       datagen --contact-sheet FIRST-LAST OUT.png [SCALE]   draw images FIRST to LAST\n"
    "       datagen --track-sheet OUT.png             draw every track piece from above\n";

// Accepts a single number or two joined by a dash: "12" gives 12 to 12, "12-20" gives 12 to 20. On
// false, first may already have been overwritten.
bool ParseRange(const char* text, int& first, int& last) {
    char* end = nullptr;
    first = static_cast<int>(std::strtol(text, &end, 10));
    // strtol returns 0 both for "0" and for text with no number; only an unmoved end tells them
    // apart.
    if (end == text) {
        return false;
    }
    if (*end == '\0') {
        last = first;
        return true;
    }
    if (*end != '-') {
        return false;
    }
    const char* second = end + 1;
    last = static_cast<int>(std::strtol(second, &end, 10));
    // Rejects "12-", where no second number was read, and "12-20x", where text is left over.
    return end != second && *end == '\0';
}

}  // namespace

// Exit status 2 means a bad command line, 1 that the work failed with its reason in error.
int main(int argc, char** argv) {
    std::string error;
    if ((argc == 4 || argc == 5) && std::strcmp(argv[1], "--contact-sheet") == 0) {
        int first = 0;
        int last = 0;
        if (!ParseRange(argv[2], first, last)) {
            std::fputs(Usage, stderr);
            return 2;
        }
        const int scale = argc == 5 ? std::atoi(argv[4]) : 2;
        if (!WriteContactSheet(first, last, scale, argv[3], error)) {
            std::fprintf(stderr, "datagen: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "--track-sheet") == 0) {
        if (!WriteTrackSheet(argv[2], error)) {
            std::fprintf(stderr, "datagen: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    // An option with the wrong argument count, such as a lone --track-sheet, also lands here
    // instead of being taken as ROOT.
    if (argc != 2 || argv[1][0] == '-') {
        std::fputs(Usage, stderr);
        return 2;
    }
    if (!GenerateInstallRoot(argv[1], error)) {
        std::fprintf(stderr, "datagen: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
