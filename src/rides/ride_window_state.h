// What the new-ride window and the ride list remember between openings.
#pragma once

#include <cstdint>

inline constexpr int NewRideTabCount = 6;

extern std::uint8_t NewRideWindowTab;                          // the tab shown
extern std::uint8_t NewRideHighlightedType[NewRideTabCount];   // per tab, 255 none
extern std::uint8_t RideListInfoType;                          // the ride list's information column

// Tab 0, nothing highlighted, the first information column: the new-game state.
void ResetRideWindowState();
