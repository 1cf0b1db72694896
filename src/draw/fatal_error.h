// Fatal errors: the exit for errors the game cannot continue after.
#pragma once

#include <cstdint>

#include "draw/text_format.h"

// Diagnostic codes of the code form; a type of their own keeps the two forms apart.
enum FatalCode : std::uint32_t {
    FatalCodeTitleScenario = 0x00000000,      // a title scenario did not load as named
    FatalCodeCompactionCreate = 0x00001112,   // the compaction's temporary file cannot be created
    FatalCodeCompactionReopen = 0x00001113,   // nor opened again
    FatalCodeNoFreeViewport = 0xFF000001,
};

// Texts of the text form.
inline constexpr TextId TextGameInitializationFailed = 836;
inline constexpr TextId TextUnableToAccessGraphicData = 821;
inline constexpr TextId TextUnableToInitializeGraphics = 838;

// Formats the caption and message (with TextFormatArgs) into the error box's fields, marks the
// error pending, quits and abandons the frame. Never returns.
[[noreturn]] void FatalError(TextId caption, TextId message);

// Stores the code as the first diagnostic word, keeps the platform's caption, formats the
// optional message (TextIdNone for none), marks the error pending, quits and abandons the frame.
[[noreturn]] void FatalError(FatalCode code, TextId message);

// Stops all sounds and asks the main loop to end after this pass.
void QuitProgram();

// The sound logic installs its stop-everything routine here at start; a no-op until then.
// Filled with FillHook, slot HookSlotStopAllSounds (platform/hook_slots.h).
extern void (*StopAllSoundsRoutine)();
