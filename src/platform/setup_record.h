// The setup record: the installer's facts (folders, dialog font, prompt button texts), read-only,
// from a key=value file in place of the registry key.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr int SetupTextCapacity = 260;
inline constexpr int DialogFontFaceCapacity = 32;

struct SetupRegistryRecord {
    std::uint32_t installLevel = 0;
    char title[SetupTextCapacity] = {};
    char path[SetupTextCapacity] = {};        // the install root
    char setupPath[SetupTextCapacity] = {};   // the source root
};

// The dialog font the prompt dialog and the progress window use; `present` is 0 until a setup
// record with a font has been read.
struct DialogFontRecord {
    std::uint32_t present = 0;
    std::int32_t pointSize = 0;
    std::uint32_t charSet = 0;
    char faceName[DialogFontFaceCapacity] = {};
};

struct PromptButtonTextsRecord {
    char ok[SetupTextCapacity] = {};
    char cancel[SetupTextCapacity] = {};
};

extern DialogFontRecord DialogFont;
extern PromptButtonTextsRecord PromptButtonTexts;

// Reads the setup file ($VELLORAMA_SETUP, else vellorama-setup.ini beside the executable) into
// `record`, DialogFont and PromptButtonTexts. Lines are `Name=Value`; `;` and `#` start comments;
// a `[Section]` line starts a section, and only lines before any section or inside the section
// named `productSubkey` are read. Values that are missing, too long or not numbers where a number
// is wanted leave their fields as they were. A relative Path or SetupPath is taken relative to
// the setup file's folder. 1 when the file was read, 0 when there is none.
std::int32_t ReadSetupRegistry(SetupRegistryRecord* record, const char* productSubkey);

// The same from an explicit file (tests, tools). 1 when the file was read, else 0.
std::int32_t ReadSetupFile(const char* hostPath, SetupRegistryRecord* record, const char* productSubkey);

// The folder that holds the running executable, without a trailing '/'. False when it cannot be
// found or does not fit in `capacity` bytes with its terminating zero.
bool GetExecutableFolder(char* folder, std::size_t capacity);

// Clears DialogFont and PromptButtonTexts (start-up and tests).
void ResetSetupRecordState();
