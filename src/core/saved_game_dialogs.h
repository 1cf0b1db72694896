// The load and save dialogs for saved games, over the platform's file dialog.
#pragma once

#include <cstddef>
#include <cstdint>

enum ParkFileDialogMode : std::int32_t {
    ParkFileDialogOpen = 1,
    ParkFileDialogSave = 2,
};

// The platform's file dialog: starts from the folder or file that `path` names, 1 when a file was
// chosen (its full path then in `path`, at most `capacity` bytes with the zero), else 0.
using ParkFileDialogRoutine = std::int32_t (*)(std::int32_t mode, const char* title, char* path,
                                               std::size_t capacity, const char* pattern,
                                               const char* filterName);
// The platform's RunFileDialog; tests put a fake in. Never null.
extern ParkFileDialogRoutine RunParkFileDialog;

// The open dialog in SavedGamesFolder, sounds paused around it; true with the chosen path in
// FileNameBuffer, false (FileNameBuffer as it was) when nothing was chosen.
bool ShowLoadGameDialog();
// The save dialog starting from CurrentParkFilePath; as above.
bool ShowSaveGameDialog();

// Makes the path end in ".SV4": the extension of its file name replaced, or appended when the
// name has none; a path that would not fit is left as it is.
void ForceSavedGameExtension(char* path, std::size_t capacity);

void ResetSavedGameDialogs();
