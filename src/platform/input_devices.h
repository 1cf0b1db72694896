// The keyboard and mouse device states that the game reads after each message pump (DirectInput's
// on Windows), and the exclusive mouse taken while the view is dragged.
#pragma once

#include <cstdint>

#include "platform/window_message.h"

struct DirectInputMouseRecord {
    std::int32_t x = 0;             // movement since the last read
    std::int32_t y = 0;
    std::int32_t wheel = 0;
    std::uint8_t buttons[4] = {};   // bit 7: down (0 left, 1 right)
    std::uint8_t anyButton = 0;     // the OR of the four
};

extern std::uint8_t DirectInputKeyState[256];   // by DirectInput key number; bit 7: down
extern std::uint32_t DirectInputKeyStateValid;  // read in the last pump
extern DirectInputMouseRecord DirectInputMouseState;
extern std::uint32_t DirectInputMouseStateValid;
extern std::uint32_t ExclusiveMouseOn;

// Once (a second call while on does nothing): saves the cursor position, takes the mouse
// exclusively as relative motion, clears the buttons and starts the movement from zero.
void BeginExclusiveMouse();
// When on: gives the mouse back and puts the cursor where it was at the begin.
void EndExclusiveMouse();

// The cursor on the screen; false when the host cannot tell.
bool GetCursorScreenPos(std::int32_t& x, std::int32_t& y);
void SetCursorScreenPos(std::int32_t x, std::int32_t y);

// Used by the shell.
void InitDirectInput();
void PollDirectInputDevices();     // after every pump
void AcquireInputDevices();        // the application became active
void LoseInputDevices();           // it went to the background: foreground devices are lost
void ReleaseDirectInput();         // shut-down
// The devices see every key and mouse message as the hardware would, whoever takes the message.
void ObserveInputDevices(const WindowMessage& message);

void ResetInputDevices();
