// The new-game park: the parts of the reset whose owners have landed.
#include "park/park_reset.h"

#include <cstring>

#include "core/game_steps.h"
#include "park/finance.h"
#include "park/research.h"

namespace {

constexpr int RideTypesOfANewGame = 49;

}  // namespace

void InstallParkReset() { InstallGameStep(GameStepResetParkState, ResetParkState); }

void ResetParkState() {
    // TODO: the park record's part (name, entrance, flags, guests, rating, fee, histories) comes
    // with the park record, in its place before the research.
    ResetResearch();
    std::memset(MarketingCampaignWeeks, 0, sizeof MarketingCampaignWeeks);
    ResetFinances();
    std::memset(AvailableSceneryItems, 0xFF, sizeof AvailableSceneryItems);
    std::memset(AvailableRideTypes, 0, sizeof AvailableRideTypes);
    for (int type = 0; type < RideTypesOfANewGame; ++type) {
        AvailableRideTypes[type >> 3] |= static_cast<std::uint8_t>(1u << (type & 7));
    }
    std::memset(AvailableVehicleTypes, 0xFF, sizeof AvailableVehicleTypes);
}
