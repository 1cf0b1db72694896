// The SDL backend's parts, for its own files: the screen and its windows, the audio device and
// the timer. Every routine here is an entry of SdlHost, or serves one.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/host.h"
#include "platform/sdl/event_translation.h"

// The game's 8-bit text (Latin-1 letters from 160 up, control and colour bytes among it) as
// UTF-8 for SDL, the control bytes dropped; cut at a whole character to fit `capacity`.
void GameTextToUtf8(const char* text, char* out, std::size_t capacity);

// Keeps the text of the last failure for lastError: `what`, and SDL's own text when asked.
void SdlNoteError(const char* what, bool withSdlText = true);

// The main window and its picture.
bool SdlOpenWindow(const HostWindowRequest& request);
void SdlCloseWindow();
void SdlSetPalette(std::span<const std::uint32_t, 256> entries);
void SdlPresent(const HostFrameUpdate& update);
SDL_Window* SdlMainWindow();            // null while none is open
SdlEventContext& SdlWindowContext();    // what event translation knows of the main window
void SdlNotePictureLost();              // the renderer dropped its textures

void SdlSuspendFullScreen(bool suspended);
bool SdlOpenProgressWindow(const char* title);
void SdlSetProgress(std::int32_t position, std::int32_t maximum);
void SdlCloseProgressWindow();

std::int32_t SdlAudioDeviceCount();
bool SdlAudioDeviceName(std::int32_t index, char* name, std::size_t capacity);
bool SdlOpenAudio(std::int32_t device, const HostAudioFormat& format, HostAudioMixer mixer);
void SdlCloseAudio();
void SdlLockAudio();
void SdlUnlockAudio();
bool SdlStartTimer(std::uint32_t intervalMs, HostTimerRoutine routine);
void SdlStopTimer();
