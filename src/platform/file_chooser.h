// The platform's own open and save dialog, drawn over the main window like the prompt, for
// desktops without a dialog program. It is modal: while it runs the game gets no input.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/host.h"
#include "platform/overlay_draw.h"
#include "platform/window_message.h"

struct FileChooserRequest {
    HostFileDialogMode mode = HostFileDialogOpen;
    const char* title = "";
    const char* folder = "";     // host path to start in; "" for the current folder
    const char* fileName = "";   // proposed name
    const char* pattern = "*";   // the files listed, matched ignoring case
};

inline constexpr std::int32_t MaxFileChooserEntries = 1024;   // folders and files listed at once

// Opens the chooser on the folder. False when one is open already or the folder cannot be read.
bool OpenFileChooser(const FileChooserRequest& request);
bool IsFileChooserOpen();
// Closes it as Cancel does.
void CancelFileChooser();
// The outcome of the chooser that closed last: 1 with the chosen host path copied into `path`
// (when it fits with its terminating zero), 0 for Cancel or a path too long. Clears it.
std::int32_t TakeFileChooserOutcome(char* path, std::size_t capacity);

// Opens the chooser and runs the main window's messages and presents until it closes. 0 at once
// when there is no screen to show it on. A quit message cancels it and is kept for the main loop.
std::int32_t RunFileChooser(const FileChooserRequest& request, char* path, std::size_t capacity);

// What the chooser shows, for tests: the folder, and the listed entries by name (folders end
// in '/').
const char* FileChooserFolder();
std::int32_t FileChooserEntryCount();
const char* FileChooserEntryName(std::int32_t index);
const char* FileChooserStatus();

// For the screen overlay table.
WindowRect FileChooserBounds();
void DrawFileChooser(const OverlayFrame& frame);
bool TakeFileChooserMessage(const WindowMessage& message);

void ResetFileChooser();
