// Screenshots as 8-bit run-length PCX files.
#include "draw/screenshot.h"

#include <cstddef>
#include <cstring>
#include <span>

#include "draw/screen.h"
#include "draw/screen_overlays.h"
#include "draw/text_format.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/shell.h"

// Writes the screen to a numbered PCX file in one pass: header, run-length coded rows, then the
// palette. A free name is searched first, the overlays are drawn only once one is found, and they
// come off again whether or not the writing worked. All output goes through one shared buffered
// writer that remembers a failure, so the coding steps need no error checks and the result is
// judged once at the end.
const char* ScreenshotFolder = "";

namespace {

constexpr std::size_t PathCapacity = 512;
constexpr std::size_t PcxHeaderBytes = 128;
constexpr std::uint8_t PcxRunFlags = 0xC0;
constexpr int PcxMaxRun = 63;
constexpr std::uint8_t PcxPaletteMarker = 12;

void PutU16(std::uint8_t* at, std::uint16_t value) {
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

// The file's bytes collect here and go out whenever it fills; a failed write is remembered.
struct PcxWriter {
    FileHandle file = NoFileHandle;
    bool failed = false;
    std::size_t used = 0;
    std::uint8_t buffer[65'536];

    // After a failed write the later bytes are dropped, but the count still returns to 0, so Put
    // can go on without overrunning the buffer.
    void Flush() {
        if (used > 0 && !failed) {
            failed = WriteFileBytes(file, buffer, static_cast<std::int32_t>(used)) != static_cast<std::int32_t>(used);
        }
        used = 0;
    }
    void Put(std::uint8_t byte) {
        // Flushing happens before the store, so a full buffer waits for the next byte and the last
        // part needs the Flush in WriteScreenshotFile.
        if (used == sizeof buffer) Flush();
        buffer[used++] = byte;
    }
    void Put(std::span<const std::uint8_t> bytes) {
        for (std::uint8_t byte : bytes) Put(byte);
    }
};

// Static storage keeps the 64 KB buffer off the stack; since it is reused, each shot resets the
// failure flag and the count.
PcxWriter Writer;

void WriteHeader(PcxWriter& writer, std::uint16_t width, std::uint16_t height) {
    std::uint8_t header[PcxHeaderBytes] = {};
    header[0] = 10;   // ZSoft
    header[1] = 5;    // version
    header[2] = 1;    // run-length coded
    header[3] = 8;    // bits per pixel
    // PCX stores the last column and row, not the size: a width of 640 is written as 639.
    PutU16(header + 8, static_cast<std::uint16_t>(width - 1));
    PutU16(header + 10, static_cast<std::uint16_t>(height - 1));
    PutU16(header + 12, 64);
    PutU16(header + 14, 64);
    header[65] = 1;   // colour planes
    PutU16(header + 66, width);
    writer.Put(header);
}

// A run never crosses the row's end; a lone byte with both top bits set needs a count too.
void WriteRow(PcxWriter& writer, const std::uint8_t* row, int width) {
    for (int x = 0; x < width;) {
        const std::uint8_t byte = row[x];
        int run = 1;
        while (run < PcxMaxRun && x + run < width && row[x + run] == byte) ++run;
        // Five pixels of 7 become 0xC5, 7, and a lone 7 stays 7. A lone 0xC1 becomes 0xC1, 0xC1,
        // since a reader would take it for a count. The limit of 63 keeps the count within the low
        // six bits.
        if (run > 1 || (byte & PcxRunFlags) == PcxRunFlags) writer.Put(static_cast<std::uint8_t>(PcxRunFlags + run));
        writer.Put(byte);
        x += run;
    }
}

void WritePalette(PcxWriter& writer) {
    writer.Put(PcxPaletteMarker);
    for (const PaletteEntry& entry : PaletteEntries) {
        writer.Put(entry.red);
        writer.Put(entry.green);
        writer.Put(entry.blue);
    }
}

bool BuildPath(std::uint16_t number, char* path) {
    std::uint8_t args[TextFormatArgsSize] = {};
    PutU16(args, number);
    std::uint8_t name[64];
    const std::uint8_t* end = FormatText(TextScreenshotFileName, args, name, sizeof name);
    const std::size_t folderLength = std::strlen(ScreenshotFolder);
    const auto nameLength = static_cast<std::size_t>(end - name);
    // The comparison includes equality to leave room for the terminating zero, which the second
    // copy takes along with the name.
    if (folderLength + nameLength >= PathCapacity) return false;
    std::memcpy(path, ScreenshotFolder, folderLength);
    std::memcpy(path + folderLength, name, nameLength + 1);
    return true;
}

bool FileExists(const char* path) {
    const FileHandle handle = OpenFileForRead(path);
    if (handle == NoFileHandle) return false;
    CloseFileHandle(handle);
    return true;
}

// The first number whose file cannot be opened, or 0 when every name is taken.
std::uint16_t FindFreeScreenshotNumber(char* path) {
    for (std::uint16_t number = 1; number <= MaxScreenshotNumber; ++number) {
        // On success the path buffer already holds the free name. A path that is too long fails
        // for its number, just like a taken one.
        if (BuildPath(number, path) && !FileExists(path)) return number;
    }
    return 0;
}

bool WriteScreenshotFile(const char* path) {
    PcxWriter& writer = Writer;
    writer.file = CreateFileForWrite(path);
    if (writer.file == NoFileHandle) return false;
    writer.failed = false;
    writer.used = 0;
    const DrawingArea& screen = ScreenDrawingArea;
    WriteHeader(writer, ScreenWidth, ScreenHeight);
    for (int y = 0; y < ScreenHeight; ++y) {
        // Rows lie width plus lineSkip bytes apart in memory, but only ScreenWidth pixels of each
        // are coded.
        WriteRow(writer, screen.bits + y * (screen.width + screen.lineSkip), ScreenWidth);
    }
    WritePalette(writer);
    writer.Flush();
    // The file is closed even after a failed write, and a failing close also makes the shot count
    // as unsaved.
    const bool closed = CloseFileHandle(writer.file) != 0;
    writer.file = NoFileHandle;
    return !writer.failed && closed;
}

}  // namespace

ScreenshotResult SaveScreenshot() {
    if (!ScreenReady || ScreenDrawingArea.bits == nullptr || ScreenWidth == 0 || ScreenHeight == 0) return {};
    char path[PathCapacity];
    ErrorTrapperActivity = ErrorLocationFiles;
    const std::uint16_t number = FindFreeScreenshotNumber(path);
    ErrorTrapperActivity = ErrorLocationGame;
    if (number == 0) return {};
    RedrawScreenOverlays();
    ErrorTrapperActivity = ErrorLocationFiles;
    const bool saved = WriteScreenshotFile(path);
    ErrorTrapperActivity = ErrorLocationGame;
    RemoveScreenOverlays();
    return {.saved = saved, .number = saved ? number : std::uint16_t{0}};
}
