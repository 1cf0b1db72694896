// Names the player typed: 1,024 slots of the park state (ParkState.userStrings), named by the
// text ids 0x8000..0x8FFF.
#pragma once

#include <cstdint>

#include "draw/text_format.h"

inline constexpr int UserStringCount = 1024;
inline constexpr int UserStringLength = 31;         // characters kept; the slot's 32nd byte is the zero
inline constexpr std::uint8_t UserStringAllowDuplicate = 0x80;
inline constexpr TextId TextNameInUse = 824;
inline constexpr TextId TextTooManyNames = 825;

// Stores `text` (cut to 31 characters) in the highest-numbered free slot and returns its id,
// 0x8000 + slot + ((flags & 0x7F) << 9); flags 4 make the name stand in for two argument words.
// Unless flags has UserStringAllowDuplicate, a slot that already holds the same (cut) text fails
// the call with 824 "Chosen name in use already"; no free slot fails it with 825 "Too many names
// defined". On failure returns 0, sets `failureReason` and changes nothing.
TextId AddUserString(const char* text, std::uint8_t flags, TextId& failureReason);

// Frees the slot of a user-string id; any other id is ignored.
void FreeUserString(TextId id);

// The text of slot 0..1,023 (32 bytes; a slot from a saved park may lack its zero); any other
// slot number reads as slot & 0x3FF. The text engine below reads user strings through this.
const char* UserStringSlotText(int slot);

// Frees all 1,024 slots (new game, start-up).
void ClearUserStrings();

// Byte-by-byte equality of two zero-terminated strings; a null string equals only an empty one.
bool CompareStrings(const char* a, const char* b);
