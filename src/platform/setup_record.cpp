// The setup record from its key=value file.
#include "platform/setup_record.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

// Fills the caller's record and the two globals here from a text file. ReadSetupRegistry picks the
// file and ReadSetupFile loads it whole, cuts it into lines, follows the sections and hands each
// name and value to StoreValue, which checks and stores them. A value that fails its check leaves
// its field untouched, so defaults must be in place before reading. The globals keep their values
// between reads until ResetSetupRecordState clears them.
DialogFontRecord DialogFont;
PromptButtonTextsRecord PromptButtonTexts;

namespace {

constexpr const char* SetupFileName = "vellorama-setup.ini";
constexpr std::size_t LineCapacity = 2048;
constexpr std::size_t MaxSetupFileBytes = 64 * 1024;

// Works in place: it cuts the end of the caller's buffer and returns a pointer into it, so the
// text must be writable.
char* Trim(char* text) {
    while (*text == ' ' || *text == '\t') {
        ++text;
    }
    std::size_t length = std::strlen(text);
    while (length > 0 && (text[length - 1] == ' ' || text[length - 1] == '\t' || text[length - 1] == '\r' ||
                          text[length - 1] == '\n')) {
        text[--length] = '\0';
    }
    return text;
}

// Copies `value` into `field` only when it fits whole.
void StoreText(char* field, std::size_t capacity, const char* value) {
    std::size_t length = std::strlen(value);
    if (length < capacity) {
        std::memcpy(field, value, length + 1);
    }
}

// A relative folder is taken relative to the setup file's own folder.
void StoreFolder(char* field, const char* value, const char* setupFolder) {
    if (value[0] == '/' || value[0] == '\\' || value[0] == '\0' || setupFolder[0] == '\0') {
        StoreText(field, SetupTextCapacity, value);
        return;
    }
    char joined[SetupTextCapacity];
    int length = std::snprintf(joined, sizeof joined, "%s/%s", setupFolder, value);
    // snprintf returns the length it wanted, so a result of the buffer's size or more means the
    // path was cut, and the field is left alone.
    if (length > 0 && length < static_cast<int>(sizeof joined)) {
        std::memcpy(field, joined, static_cast<std::size_t>(length) + 1);
    }
}

// Leaves `number` unchanged on failure.
bool ParseNumber(const char* value, long long minimum, long long maximum, long long& number) {
    // strtoll would read an empty text as 0 with nothing left over, which the checks below would
    // accept.
    if (*value == '\0') {
        return false;
    }
    char* end = nullptr;
    errno = 0;
    // Base 0 takes the prefix into account: 16, 0x10 and 020 all give 16. Trailing characters, as
    // in `12pt`, make the value invalid.
    long long parsed = std::strtoll(value, &end, 0);
    if (errno != 0 || *end != '\0' || parsed < minimum || parsed > maximum) {
        return false;
    }
    number = parsed;
    return true;
}

// Names match without regard to case and unknown ones are ignored. When a name comes twice, the
// last valid value wins.
void StoreValue(const char* name, const char* value, SetupRegistryRecord* record, const char* setupFolder) {
    long long number = 0;
    if (strcasecmp(name, "Title") == 0) {
        StoreText(record->title, sizeof record->title, value);
    } else if (strcasecmp(name, "Path") == 0) {
        StoreFolder(record->path, value, setupFolder);
    } else if (strcasecmp(name, "SetupPath") == 0) {
        StoreFolder(record->setupPath, value, setupFolder);
    } else if (strcasecmp(name, "InstallLevel") == 0) {
        if (ParseNumber(value, 0, UINT32_MAX, number)) {
            record->installLevel = static_cast<std::uint32_t>(number);
        }
    } else if (strcasecmp(name, "FontPointSize") == 0) {
        if (ParseNumber(value, INT32_MIN, INT32_MAX, number)) {
            DialogFont.pointSize = static_cast<std::int32_t>(number);
            // Only a valid point size marks the font as present; a face name or character set
            // alone does not.
            DialogFont.present = 1;
        }
    } else if (strcasecmp(name, "FontFaceName") == 0) {
        StoreText(DialogFont.faceName, sizeof DialogFont.faceName, value);
    } else if (strcasecmp(name, "CharSet") == 0) {
        if (ParseNumber(value, 0, UINT32_MAX, number)) {
            DialogFont.charSet = static_cast<std::uint32_t>(number);
        }
    } else if (strcasecmp(name, "OKPrompt") == 0) {
        StoreText(PromptButtonTexts.ok, sizeof PromptButtonTexts.ok, value);
    } else if (strcasecmp(name, "CancelPrompt") == 0) {
        StoreText(PromptButtonTexts.cancel, sizeof PromptButtonTexts.cancel, value);
    }
}

}  // namespace

std::int32_t ReadSetupFile(const char* hostPath, SetupRegistryRecord* record, const char* productSubkey) {
    std::FILE* file = std::fopen(hostPath, "rb");
    if (!file) {
        return 0;
    }
    char setupFolder[PATH_MAX] = {};
    if (const char* slash = std::strrchr(hostPath, '/')) {
        std::size_t length = static_cast<std::size_t>(slash - hostPath);
        if (length < sizeof setupFolder) {
            std::memcpy(setupFolder, hostPath, length);
            // For a file directly under the root the slash is at index 0, so the folder is `/` and
            // the zero goes to index 1 instead of 0.
            setupFolder[length == 0 ? 1 : length] = '\0';
            if (length == 0) {
                setupFolder[0] = '/';
            }
        }
    } else if (!getcwd(setupFolder, sizeof setupFolder)) {
        // An empty folder makes StoreFolder keep relative values as written.
        setupFolder[0] = '\0';
    }
    // The whole file is read first, bounded: a device or a file without end is no setup file.
    static char contents[MaxSetupFileBytes + 1];
    // The buffer has one byte more than the limit, so a full read reveals an oversized file: 65536
    // bytes pass, 65537 do not. Being static, it is shared by all calls, which must not overlap.
    std::size_t size = std::fread(contents, 1, sizeof contents, file);
    bool readWhole = !std::ferror(file) && size <= MaxSetupFileBytes;
    std::fclose(file);
    if (!readWhole) {
        std::fprintf(stderr, "vellorama: %s is not a setup file (longer than %zu bytes, or unreadable); ignored\n",
                     hostPath, MaxSetupFileBytes);
        return 0;
    }
    // Starts true so that lines before the first section count.
    bool inOurSection = true;
    for (std::size_t start = 0; start < size;) {
        const char* newline = static_cast<const char*>(std::memchr(contents + start, '\n', size - start));
        std::size_t end = newline ? static_cast<std::size_t>(newline - contents) : size;
        std::size_t length = end - start;
        const char* begin = contents + start;
        // Set before the checks so that `continue` moves on to the next line. Without a final
        // newline, end is size and start becomes size + 1, which ends the loop.
        start = end + 1;
        // A line too long for any value, or with a zero byte in it, is ignored whole.
        if (length >= LineCapacity || std::memchr(begin, '\0', length)) {
            continue;
        }
        char line[LineCapacity];
        std::memcpy(line, begin, length);
        line[length] = '\0';
        char* text = Trim(line);
        if (*text == '\0' || *text == ';' || *text == '#') {
            continue;
        }
        if (*text == '[') {
            char* close = std::strchr(text, ']');
            if (close) {
                *close = '\0';
                // With a null productSubkey no section matches, and only the lines above the first
                // header are read. A header without `]` is skipped and leaves the current section
                // in force.
                inOurSection = productSubkey && strcasecmp(Trim(text + 1), productSubkey) == 0;
            }
            continue;
        }
        // The first `=` splits the line, so the value may contain more: `Title=a=b` stores `a=b`.
        char* equals = std::strchr(text, '=');
        if (!inOurSection || !equals) {
            continue;
        }
        *equals = '\0';
        StoreValue(Trim(text), Trim(equals + 1), record, setupFolder);
    }
    return 1;
}

bool GetExecutableFolder(char* folder, std::size_t capacity) {
    char exe[PATH_MAX];
    // readlink adds no terminating zero, so one byte is held back for it.
    ssize_t length = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (length <= 0) {
        return false;
    }
    exe[length] = '\0';
    char* slash = std::strrchr(exe, '/');
    if (!slash) {
        return false;
    }
    // An executable directly under the root yields `/`, the one case that keeps its slash.
    // Otherwise /opt/vellorama/game gives 14 characters and needs a capacity of 15.
    std::size_t folderLength = slash == exe ? 1 : static_cast<std::size_t>(slash - exe);
    if (folderLength + 1 > capacity) {
        return false;
    }
    std::memcpy(folder, exe, folderLength);
    folder[folderLength] = '\0';
    return true;
}

std::int32_t ReadSetupRegistry(SetupRegistryRecord* record, const char* productSubkey) {
    // A file chosen this way is final: if it cannot be read the result is 0, without trying the
    // one beside the executable.
    if (const char* chosen = std::getenv("VELLORAMA_SETUP"); chosen && *chosen) {
        return ReadSetupFile(chosen, record, productSubkey);
    }
    char path[PATH_MAX];
    // The reduced capacity reserves room for the slash and the file name, so the two strcat calls
    // below cannot overrun `path`.
    if (!GetExecutableFolder(path, sizeof path - std::strlen(SetupFileName) - 1)) {
        return 0;
    }
    std::strcat(path, "/");
    std::strcat(path, SetupFileName);
    return ReadSetupFile(path, record, productSubkey);
}

void ResetSetupRecordState() {
    DialogFont = DialogFontRecord{};
    PromptButtonTexts = PromptButtonTextsRecord{};
}
