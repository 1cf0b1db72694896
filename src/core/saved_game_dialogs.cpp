// The saved-game file dialogs.
#include "core/saved_game_dialogs.h"

#include <cstring>

#include "core/game_steps.h"
#include "core/platform_call.h"
#include "core/saved_game.h"
#include "draw/text_format.h"
#include "platform/file_dialog.h"

namespace {

// Runs the load and save dialogs and hands the chosen path over in FileNameBuffer; the file itself
// is not read or written here. Both entry points share ShowParkFileDialog, differing in mode,
// title and starting path. The dialog is called through RunParkFileDialog, and its result is
// tested before the buffer changes.
constexpr char SavedGamePattern[] = "*.SV4";
constexpr char SavedGameExtension[] = ".SV4";
constexpr std::size_t DialogTextCapacity = 64;

// Restarts at each separator, so a dot in a folder name does not count: "a.b/park" has no
// extension.
bool FileNameHasExtension(const char* path) {
    const char* name = path;
    for (const char* at = path; *at; ++at) {
        if (*at == '\\' || *at == '/') name = at + 1;
    }
    return std::strchr(name, '.') != nullptr;
}

bool ShowParkFileDialog(ParkFileDialogMode mode, TextId title, const char* initialPath) {
    std::uint8_t titleText[DialogTextCapacity];
    std::uint8_t filterText[DialogTextCapacity];
    FormatText(title, TextFormatArgs, titleText, sizeof titleText);
    FormatText(TextSavedGameFilterName, TextFormatArgs, filterText, sizeof filterText);
    char path[ParkFilePathCapacity] = {};
    // Copying one byte less than the buffer keeps the final zero from the initializer, even when
    // initialPath is too long.
    std::strncpy(path, initialPath, sizeof path - 1);
    RunGameStep(GameStepPauseSounds);
    std::int32_t chosen = CallPlatform(ErrorLocationFiles, [&] {
        return RunParkFileDialog(mode, reinterpret_cast<const char*>(titleText), path, sizeof path, SavedGamePattern,
                                 reinterpret_cast<const char*>(filterText));
    });
    // Runs before the result is tested, so sounds resume after a cancelled dialog too.
    RunGameStep(GameStepResumeSounds);
    // A dialog that left no zero in the buffer chose nothing usable.
    if (chosen != 1 || !std::memchr(path, 0, sizeof path) || path[0] == '\0') return false;
    // A name typed without an extension is saved as a saved game, so the load dialog lists it.
    if (mode == ParkFileDialogSave && !FileNameHasExtension(path)) ForceSavedGameExtension(path, sizeof path);
    std::memcpy(FileNameBuffer, path, sizeof FileNameBuffer);
    return true;
}

}  // namespace

ParkFileDialogRoutine RunParkFileDialog = RunFileDialog;

bool ShowLoadGameDialog() { return ShowParkFileDialog(ParkFileDialogOpen, TextLoadGameTitle, SavedGamesFolder); }

bool ShowSaveGameDialog() { return ShowParkFileDialog(ParkFileDialogSave, TextSaveGameTitle, CurrentParkFilePath); }

void ForceSavedGameExtension(char* path, std::size_t capacity) {
    const std::size_t length = strnlen(path, capacity);
    if (length == capacity) return;
    // Only a dot inside the file name starts an extension, not one in a folder's name.
    std::size_t nameStart = length;
    while (nameStart > 0 && path[nameStart - 1] != '\\' && path[nameStart - 1] != '/') --nameStart;
    std::size_t stem = length;
    // Searches backwards for the last dot: "a.b.c" gives stem 3 and becomes "a.b.SV4", while
    // "park" keeps stem 4 and is appended to.
    for (std::size_t i = length; i > nameStart; --i) {
        if (path[i - 1] == '.') {
            stem = i - 1;
            break;
        }
    }
    // The extension's size includes its zero, five bytes in all, so a capacity of 64 allows a stem
    // of at most 59.
    if (stem + sizeof SavedGameExtension > capacity) return;
    // The copied zero also cuts off whatever remains of a longer old extension.
    std::memcpy(path + stem, SavedGameExtension, sizeof SavedGameExtension);
}

void ResetSavedGameDialogs() { RunParkFileDialog = RunFileDialog; }
