// The track element's own bytes: accessors over the generic map element record.
#pragma once

#include <cstdint>

#include "core/records/map_element.h"

// Byte 0 (with the direction and type).
inline constexpr std::uint8_t TrackElementHighlighted = 0x40;
// Shares byte 0 with the type, the direction and the highlight, so a comparison of that byte has
// to mask first.
inline constexpr std::uint8_t TrackElementChainLift = 0x80;
// Byte 5 (data[1]).
inline constexpr std::uint8_t TrackElementSequenceMask = 0x0F;
// These bits and the light overlap the speed of a brake or booster, which fills the whole upper
// half of byte 5. The piece decides which reading holds, so writing a brake speed to a station
// element would overwrite its index and light.
inline constexpr std::uint8_t TrackElementStationIndexMask = 0x70;
inline constexpr std::uint8_t TrackElementStationLight = 0x80;
// Byte 6 (data[2]).
inline constexpr std::uint8_t TrackElementColourSchemeMask = 0x03;
inline constexpr std::uint8_t TrackElementInverted = 0x04;
inline constexpr std::uint8_t TrackElementRideStateMask = 0xF8;

inline bool IsTrackElement(const MapElement& e) {
    return ((e.typeAndDirection & MapElementTypeMask) >> 2) == MapElementTypeTrack;
}
inline int GetTrackDirection(const MapElement& e) { return e.typeAndDirection & MapElementDirectionMask; }
inline bool IsTrackHighlighted(const MapElement& e) { return (e.typeAndDirection & TrackElementHighlighted) != 0; }
inline void SetTrackHighlighted(MapElement& e, bool on) {
    e.typeAndDirection = static_cast<std::uint8_t>(on ? e.typeAndDirection | TrackElementHighlighted
                                                      : e.typeAndDirection & ~TrackElementHighlighted);
}
inline bool HasTrackChainLift(const MapElement& e) { return (e.typeAndDirection & TrackElementChainLift) != 0; }
inline void SetTrackChainLift(MapElement& e, bool on) {
    e.typeAndDirection = static_cast<std::uint8_t>(on ? e.typeAndDirection | TrackElementChainLift
                                                      : e.typeAndDirection & ~TrackElementChainLift);
}
inline int GetTrackPiece(const MapElement& e) { return e.data[0]; }
inline void SetTrackPiece(MapElement& e, int piece) { e.data[0] = static_cast<std::uint8_t>(piece); }
inline int GetTrackSequence(const MapElement& e) { return e.data[1] & TrackElementSequenceMask; }
// Keeps the upper half of the byte, whether it holds station data or a speed. Only the low four
// bits of the number are taken: 16 would be stored as 0.
inline void SetTrackSequence(MapElement& e, int sequence) {
    e.data[1] = static_cast<std::uint8_t>((e.data[1] & ~TrackElementSequenceMask) | (sequence & TrackElementSequenceMask));
}
// Station pieces only.
inline int GetTrackStationIndex(const MapElement& e) { return (e.data[1] & TrackElementStationIndexMask) >> 4; }
// The light and the sequence stay as they are. Station 3 is stored as 0x30; 8 would wrap to 0.
inline void SetTrackStationIndex(MapElement& e, int station) {
    e.data[1] = static_cast<std::uint8_t>((e.data[1] & ~TrackElementStationIndexMask) | ((station & 7) << 4));
}
inline bool IsTrackStationLightGreen(const MapElement& e) { return (e.data[1] & TrackElementStationLight) != 0; }
inline void SetTrackStationLight(MapElement& e, bool green) {
    e.data[1] = static_cast<std::uint8_t>(green ? e.data[1] | TrackElementStationLight
                                                : e.data[1] & ~TrackElementStationLight);
}
// Brakes and boosters only: the speed is stored halved.
inline int GetTrackBrakeSpeed(const MapElement& e) { return (e.data[1] >> 4) * 2; }
// Halving drops an odd unit, and four bits hold at most 15: 30 is stored as 0xF0 and reads back as
// 30, 7 reads back as 6, and 32 wraps to 0.
inline void SetTrackBrakeSpeed(MapElement& e, int speed) {
    e.data[1] = static_cast<std::uint8_t>((e.data[1] & TrackElementSequenceMask) | (((speed / 2) & 0x0F) << 4));
}
inline int GetTrackColourScheme(const MapElement& e) { return e.data[2] & TrackElementColourSchemeMask; }
inline void SetTrackColourScheme(MapElement& e, int scheme) {
    e.data[2] = static_cast<std::uint8_t>((e.data[2] & ~TrackElementColourSchemeMask) | (scheme & 3));
}
inline bool IsTrackInverted(const MapElement& e) { return (e.data[2] & TrackElementInverted) != 0; }
inline void SetTrackInverted(MapElement& e, bool on) {
    e.data[2] = static_cast<std::uint8_t>(on ? e.data[2] | TrackElementInverted : e.data[2] & ~TrackElementInverted);
}
// Bits 3-7 of byte 6, as a number 0..31.
inline int GetTrackRideState(const MapElement& e) { return e.data[2] >> 3; }
// The low three bits, colour scheme and inversion, are kept. State 5 is stored as 0x28, and 32
// would wrap to 0.
inline void SetTrackRideState(MapElement& e, int state) {
    e.data[2] = static_cast<std::uint8_t>((e.data[2] & ~TrackElementRideStateMask) | ((state & 31) << 3));
}
inline int GetTrackRideIndex(const MapElement& e) { return e.data[3]; }
// Cut to one byte: -1 would read back as 255, so comparing the stored ride with -1 finds nothing.
inline void SetTrackRideIndex(MapElement& e, int ride) { e.data[3] = static_cast<std::uint8_t>(ride); }
