// The key and mouse-button queues and the key-down bits.
#include "platform/input_queues.h"

#include <cstring>

KeyQueueRecord KeyQueue = {.entries = {}, .head = 0, .tail = 0, .lastPushed = NoKeyEntry};
MouseEventQueueRecord MouseEventQueue;
std::uint32_t KeyDownBits[256 / 32];
std::uint32_t LastKeyPressed;
std::uint32_t LastKeyReleased;
std::uint32_t LastCharacter;
InputPoint MousePosition;
std::int32_t MouseDeltaX;
std::int32_t MouseDeltaY;
InputPoint MouseButtonPosition;
std::uint32_t LeftButtonHeld;
std::uint32_t RightButtonHeld;
std::uint32_t MouseCaptured;

namespace {

constexpr std::uint32_t Next(std::uint32_t index) { return (index + 1) % InputQueueSize; }

}  // namespace

bool PopKeyPress(KeyQueueEntry& entry) {
    if (KeyQueue.head == KeyQueue.tail) return false;
    entry = KeyQueue.entries[KeyQueue.tail];
    KeyQueue.tail = Next(KeyQueue.tail);
    return true;
}

bool PopMouseEvent(MouseQueueEntry& entry) {
    if (MouseEventQueue.head == MouseEventQueue.tail) return false;
    entry = MouseEventQueue.entries[MouseEventQueue.tail];
    MouseEventQueue.tail = Next(MouseEventQueue.tail);
    return true;
}

bool PushKeyPress(std::uint32_t virtualKey) {
    std::uint32_t next = Next(KeyQueue.head);
    if (next == KeyQueue.tail) {
        // The key's character must not land in the older entry that was pushed last.
        KeyQueue.lastPushed = NoKeyEntry;
        return false;
    }
    KeyQueue.entries[KeyQueue.head] = KeyQueueEntry{.virtualKey = virtualKey, .character = 0};
    KeyQueue.lastPushed = static_cast<std::int32_t>(KeyQueue.head);
    KeyQueue.head = next;
    return true;
}

void StoreKeyCharacter(std::uint32_t character) {
    if (KeyQueue.lastPushed != NoKeyEntry) {
        KeyQueue.entries[KeyQueue.lastPushed].character = character;
    }
}

bool PushMouseEvent(std::int32_t x, std::int32_t y, MouseEventKind kind) {
    std::uint32_t next = Next(MouseEventQueue.head);
    if (next == MouseEventQueue.tail) return false;
    MouseEventQueue.entries[MouseEventQueue.head] = MouseQueueEntry{.x = x, .y = y, .kind = kind};
    MouseEventQueue.head = next;
    return true;
}

void SetKeyDown(std::uint32_t virtualKey) {
    if (virtualKey < 256) KeyDownBits[virtualKey / 32] |= 1u << (virtualKey % 32);
}

void SetKeyUp(std::uint32_t virtualKey) {
    if (virtualKey < 256) KeyDownBits[virtualKey / 32] &= ~(1u << (virtualKey % 32));
}

bool IsKeyDown(std::uint32_t virtualKey) {
    return virtualKey < 256 && (KeyDownBits[virtualKey / 32] >> (virtualKey % 32) & 1u) != 0;
}

void ResetInputQueues() {
    KeyQueue = KeyQueueRecord{};
    KeyQueue.lastPushed = NoKeyEntry;
    MouseEventQueue = MouseEventQueueRecord{};
    std::memset(KeyDownBits, 0, sizeof KeyDownBits);
    LastKeyPressed = 0;
    LastKeyReleased = 0;
    LastCharacter = 0;
    MousePosition = {};
    MouseDeltaX = 0;
    MouseDeltaY = 0;
    MouseButtonPosition = {};
    LeftButtonHeld = 0;
    RightButtonHeld = 0;
    MouseCaptured = 0;
}
