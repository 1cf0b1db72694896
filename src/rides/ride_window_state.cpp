// The ride windows' remembered choices.
#include "rides/ride_window_state.h"

// The globals start at zero, which in a highlight means type 0, so ResetRideWindowState must run
// to store 255.
std::uint8_t NewRideWindowTab;
std::uint8_t NewRideHighlightedType[NewRideTabCount];
std::uint8_t RideListInfoType;

void ResetRideWindowState() {
    NewRideWindowTab = 0;
    for (std::uint8_t& type : NewRideHighlightedType) type = 0xFF;
    RideListInfoType = 0;
}
