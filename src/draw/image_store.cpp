// Loading the image store and checking every record against the data file.
#include "draw/image_store.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "draw/fatal_error.h"
#include "draw/image_codec.h"
#include "draw/text_format.h"
#include "platform/file_mapping.h"
#include "platform/files.h"
#include "platform/physical_memory.h"
#include "platform/progress_window.h"
#include "platform/shell.h"

// Loading maps the pixel data file, reads the index file beside it, and turns each index record
// into an ImageTable entry whose data pointer leads straight into the mapped view. LoadSpriteData
// drives this: InstallImageTable has MeasureImageData check each record and replaces the table
// only once all have passed. Pixels are not copied, so the view has to stay mapped for as long as
// the table is used. A failed load ends in GraphicDataFailure, and UnloadSpriteData drops the view
// and the records together.
ImageRecord ImageTable[ImageCount];

namespace {

constexpr int ImageDataFileNumber = 0;
constexpr int ImageIndexFileNumber = 1;
constexpr std::uint64_t PreTouchMinimumMemory = 32ull * 1024 * 1024;
constexpr std::size_t PageBytes = 4096;

const char* NoPath(int) { return ""; }

// The view that ImageTable's data pointers lead into, null while nothing is loaded. It is replaced
// only after the table points into the new view.
void* MappedImageData = nullptr;

constexpr TextId TextInitialising = 3300;   // "Initialising..."
constexpr std::int32_t ProgressRange = 256;
constexpr std::int32_t ProgressMapped = 28;
constexpr std::int32_t ProgressIndexRead = 56;
constexpr std::int32_t ProgressPagingFirst = 57;
constexpr std::int32_t ProgressDone = 255;
constexpr std::size_t PagesPerProgressStep = 36;

void ShowLoadProgress(std::int32_t position) {
    ErrorTrapperActivity = ErrorLocationFiles;
    SetProgressBarPosition(position);
    ErrorTrapperActivity = ErrorLocationGame;
}

// Reads one byte of every page, so that drawing does not wait for the disk later.
void PreTouchPages(std::span<const std::uint8_t> data) {
    // Volatile makes the compiler keep reads whose result is otherwise unused.
    volatile std::uint8_t sink = 0;
    std::size_t page = 0;
    for (std::size_t at = 0; at < data.size(); at += PageBytes, ++page) {
        sink = sink + data[at];
        // Moves the bar once per 36 pages: page 35 reports 57, page 71 reports 58. Large files
        // stop at 255, inside the bar's range of 256.
        if (page % PagesPerProgressStep == PagesPerProgressStep - 1) {
            ShowLoadProgress(std::min<std::int32_t>(ProgressPagingFirst + static_cast<std::int32_t>(page / PagesPerProgressStep),
                                                    ProgressDone));
        }
    }
}

// Callers rely on this not returning: LoadSpriteData goes on to use the view without a second
// test.
[[noreturn]] void GraphicDataFailure() {
    ErrorTrapperActivity = ErrorLocationFiles;
    DestroyProgressBarWindow();
    ErrorTrapperActivity = ErrorLocationGame;
    FatalError(TextGameInitializationFailed, TextUnableToAccessGraphicData);
}

}  // namespace

const char* (*ImageStoreFilePath)(int fileNumber) = NoPath;

// Returns how many bytes the image takes from the front of data. A result of 0 is ambiguous, so ok
// tells a valid empty image from a bad record.
std::size_t MeasureImageData(std::span<const std::uint8_t> data, const ImageFileRecord& record, bool& ok) {
    ok = false;
    // A negative size would become a huge count in the casts below.
    if (record.width < 0 || record.height < 0) {
        return 0;
    }
    auto width = static_cast<std::size_t>(record.width);
    auto height = static_cast<std::size_t>(record.height);
    bool backReferences = record.flags & ImageFlagBackReferences;
    bool rowRuns = record.flags & ImageFlagRowRuns;
    if (backReferences && rowRuns) {
        return 0;
    }
    ok = true;
    if (width == 0 || height == 0) {
        return 0;
    }
    std::size_t used = 0;
    if (rowRuns) {
        ok = CheckRowRunImage(data, record.width, record.height, &used);
    } else if (backReferences) {
        // The expanded pixels are thrown away; only the stream's length is wanted. The shared
        // static buffer makes this function non-reentrant.
        static std::uint8_t scratch[SpriteDecodeBufferSize];
        // The size test must come first, as it keeps the span inside scratch.
        ok = width * height <= SpriteDecodeBufferSize &&
             ExpandBackReferenceStream(data, std::span(scratch, width * height), &used);
    } else {
        used = width * height;
        ok = used <= data.size();
    }
    return ok ? used : 0;
}

// All or nothing: on false, ImageTable is as it was. The records keep pointers into dataFile,
// which must outlive them.
bool InstallImageTable(std::span<const std::uint8_t> indexFile, std::span<const std::uint8_t> dataFile) {
    if (indexFile.size() != ImageIndexFileBytes) {
        return false;
    }
    auto records = std::make_unique<ImageRecord[]>(ImageCount);
    for (int number = 0; number < ImageCount; ++number) {
        ImageFileRecord file;
        std::memcpy(&file, indexFile.data() + static_cast<std::size_t>(number) * sizeof file, sizeof file);
        // An offset equal to the file size passes, leaving an empty span that suits an image
        // needing no bytes, such as one of width 0.
        if (file.dataOffset > dataFile.size()) {
            return false;
        }
        bool ok = false;
        std::size_t used = MeasureImageData(dataFile.subspan(file.dataOffset), file, ok);
        if (!ok) {
            return false;
        }
        records[number] = ImageRecord{
            .data = dataFile.data() + file.dataOffset,
            .dataBytes = static_cast<std::uint32_t>(used),
            .width = file.width,
            .height = file.height,
            .xOffset = file.xOffset,
            .yOffset = file.yOffset,
            .flags = file.flags,
            .smallerImage = file.smallerImage,
        };
    }
    // The colour maps are read 256 bytes at a time without further checks.
    for (std::uint16_t mapImage : RemapImageTable) {
        const ImageRecord& map = records[mapImage];
        // Only in an uncompressed image does width times height equal the bytes that can be read.
        if ((map.flags & (ImageFlagBackReferences | ImageFlagRowRuns)) != 0 || map.width * map.height < ColourMapBytes) {
            return false;
        }
    }
    std::memcpy(ImageTable, records.get(), sizeof ImageTable);
    return true;
}

void LoadSpriteData() {
    std::uint8_t title[64];
    FormatText(TextInitialising, nullptr, title, sizeof title);
    ErrorTrapperActivity = ErrorLocationFiles;
    CreateProgressBarWindow(reinterpret_cast<const char*>(title), 0);
    SetProgressBarRange(ProgressRange);
    MappedFileView view = MapFileIntoMemory(ImageStoreFilePath(ImageDataFileNumber), FileMapModeReadOnly, 0);
    if (!view.view) {
        GraphicDataFailure();
    }
    SetProgressBarPosition(ProgressMapped);
    std::span<const std::uint8_t> data(static_cast<const std::uint8_t*>(view.view), view.size);
    // The spare byte exposes an overlong index: it reads as one byte too many and fails
    // InstallImageTable's exact size test.
    auto index = std::make_unique<std::uint8_t[]>(ImageIndexFileBytes + 1);
    FileHandle handle = OpenFileForRead(ImageStoreFilePath(ImageIndexFileNumber));
    std::int32_t indexBytes = handle == NoFileHandle ? -1 : ReadFileBytes(handle, index.get(), ReadToEnd, ImageIndexFileBytes + 1);
    CloseFileHandle(handle);
    ErrorTrapperActivity = ErrorLocationGame;
    // The sign test comes first, since -1 cast to size_t would give an enormous span.
    if (indexBytes < 0 || !InstallImageTable(std::span(index.get(), static_cast<std::size_t>(indexBytes)), data)) {
        // MappedImageData does not hold this view yet, so it is released here.
        UnmapFileView(view.view);
        GraphicDataFailure();
    }
    ShowLoadProgress(ProgressIndexRead);
    // On a reload the old view goes only now, when no record points into it any more.
    UnmapFileView(MappedImageData);
    MappedImageData = view.view;
    if (GetTotalPhysicalMemory() >= PreTouchMinimumMemory) {
        PreTouchPages(data);
    }
    ShowLoadProgress(ProgressDone);
    ErrorTrapperActivity = ErrorLocationFiles;
    DestroyProgressBarWindow();
    ErrorTrapperActivity = ErrorLocationGame;
}

// Between the unmapping and the end of the loop the records still hold stale pointers, so nothing
// may draw meanwhile.
void UnloadSpriteData() {
    UnmapFileView(MappedImageData);
    MappedImageData = nullptr;
    for (ImageRecord& record : ImageTable) {
        record = ImageRecord{};
    }
}
