// The key and mouse-button queues that the window procedure fills and the game empties, the
// key-down bits and the cursor state of the mouse messages.
#pragma once

#include <cstdint>

inline constexpr std::uint32_t InputQueueSize = 64;   // a ring: at most 63 entries wait

struct KeyQueueEntry {
    std::uint32_t virtualKey = 0;
    std::uint32_t character = 0;   // 0 until the character message of the key arrives
};

enum MouseEventKind : std::int32_t {
    MouseEventLeftDown = 1,
    MouseEventRightDown = 2,
    MouseEventLeftUp = 3,
    MouseEventRightUp = 4,
};

struct MouseQueueEntry {
    std::int32_t x = 0;   // client coordinates of the button message
    std::int32_t y = 0;
    std::int32_t kind = 0;
};

inline constexpr std::int32_t NoKeyEntry = -1;

struct KeyQueueRecord {
    KeyQueueEntry entries[InputQueueSize];
    std::uint32_t head;             // next to write
    std::uint32_t tail;             // next to read
    std::int32_t lastPushed;        // entry the next character goes to, or NoKeyEntry
};

struct MouseEventQueueRecord {
    MouseQueueEntry entries[InputQueueSize];
    std::uint32_t head;
    std::uint32_t tail;
};

struct InputPoint {
    std::int32_t x;
    std::int32_t y;
};

extern KeyQueueRecord KeyQueue;
extern MouseEventQueueRecord MouseEventQueue;
extern std::uint32_t KeyDownBits[256 / 32];
extern std::uint32_t LastKeyPressed;
extern std::uint32_t LastKeyReleased;
extern std::uint32_t LastCharacter;

extern InputPoint MousePosition;          // client position of the last mouse move
extern std::int32_t MouseDeltaX;          // movement since the move message before
extern std::int32_t MouseDeltaY;
extern InputPoint MouseButtonPosition;    // client position of the last button message
extern std::uint32_t LeftButtonHeld;
extern std::uint32_t RightButtonHeld;
extern std::uint32_t MouseCaptured;       // between a button-down and its button-up

// The oldest waiting entry, removed; false when the queue is empty.
bool PopKeyPress(KeyQueueEntry& entry);
bool PopMouseEvent(MouseQueueEntry& entry);

// Queues a key with no character yet; false (and nothing queued, and no entry for a following
// character) when the queue is full.
bool PushKeyPress(std::uint32_t virtualKey);
// Stores the character in the entry pushed last, when there is one.
void StoreKeyCharacter(std::uint32_t character);
// False when the queue is full; the event is dropped.
bool PushMouseEvent(std::int32_t x, std::int32_t y, MouseEventKind kind);

// Key-down bits by virtual key; keys past 255 have none.
void SetKeyDown(std::uint32_t virtualKey);
void SetKeyUp(std::uint32_t virtualKey);
bool IsKeyDown(std::uint32_t virtualKey);

// Empty queues, no keys down, the mouse state cleared.
void ResetInputQueues();
