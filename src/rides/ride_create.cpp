// Creating and demolishing rides, and the colour presets a new ride takes.
#include <cstring>

#include "core/date.h"
#include "core/game_command_pause.h"
#include "core/random.h"
#include "core/user_strings.h"
#include "park/finance.h"
#include "rides/pending_rides.h"
#include "rides/ride_commands.h"
#include "rides/ride_table.h"
#include "rides/ride_track.h"
#include "rides/track_element.h"
#include "rides/ride_type_lists.h"
#include "rides/ride_types.h"
#include "world/land.h"
#include "world/map_store.h"

// Fills a free ride record for a new ride and takes an existing ride apart again, through two game
// commands that check first and change the ride only when the apply flag is set. Creation clears
// the record, gives it a name and default settings, and draws colour presets that other rides do
// not use where it can; the slot it took is left in the variable below. Demolition clears away
// windows, campaigns, vehicles and guests, strips the track tile by tile through nested commands,
// and gives up the record last, because the track removal still reads the ride's type.
std::uint8_t CreatedRideIndex = RideIndexNone;

namespace {

// Presets are drawn with repeats, so the search needs a limit: it would never end once other rides
// use all of them. It can also miss a free preset by chance.
constexpr int PresetTries = 199;
constexpr std::uint8_t DepartureFlagsNewRide = 0xCB;
constexpr std::uint16_t ReliabilityNewRide = 0x64FF;
constexpr std::uint8_t InspectionIntervalNewRide = 2;   // "Every 30 minutes"

// A random index below `count` (count at least 1).
int RandomBelow(int count) {
    // Scales the low 16 random bits to the range without a division. With a count of 5, 0x8000
    // gives 32768 * 5 >> 16 = 2, and the highest draw, 0xFFFF, gives 4, so the count itself is
    // never reached.
    return static_cast<int>(((GetRandom() & 0xFFFF) * static_cast<std::uint32_t>(count)) >> 16);
}

// Compares colour scheme 0 alone, so a ride whose first scheme was repainted no longer holds its
// preset. The ride being set up is left out, as its own colours must not block the choice.
bool TrackPresetInUse(int rideIndex, std::uint8_t type, const std::uint8_t (&triple)[3]) {
    for (int other = 0; other < MaxRides; ++other) {
        const RideRecord* ride = GetRide(other);
        if (!ride || other == rideIndex || ride->rideType != type) continue;
        if (ride->trackMainColours[0] == triple[0] && ride->trackAdditionalColours[0] == triple[1] &&
            ride->trackSupportColours[0] == triple[2]) {
            return true;
        }
    }
    return false;
}

// Goes by vehicle type, not ride type, so rides of different types that share a vehicle also avoid
// each other's colours. The first train's pair stands for the whole ride.
bool TrainPresetInUse(int rideIndex, std::uint8_t vehicleType, const std::uint8_t (&pair)[2]) {
    for (int other = 0; other < MaxRides; ++other) {
        const RideRecord* ride = GetRide(other);
        if (!ride || other == rideIndex || ride->vehicleType != vehicleType) continue;
        if (ride->trainColours[0] == pair[0] && ride->trainColours[1] == pair[1]) return true;
    }
    return false;
}

// The type's short name and the lowest number whose formatted name no other ride has.
void NameNewRide(int rideIndex, RideRecord& ride) {
    ride.nameTextId = 1;   // "{130} ~": the short type name and a number
    char name[RideNameCapacity];
    char otherName[RideNameCapacity];
    for (std::uint32_t number = 1;; ++number) {
        // The low word is the text id of the type's short name and the high word the number, so
        // number 3 adds 0x30000. The ride type must already be in the record.
        ride.nameArgs = static_cast<std::uint32_t>(TextRideTypeShortNameBase + ride.rideType) | number << 16;
        FormatRideName(ride, name, sizeof name);
        bool taken = false;
        for (int other = 0; other < MaxRides && !taken; ++other) {
            const RideRecord* otherRide = GetRide(other);
            if (!otherRide || other == rideIndex) continue;
            FormatRideName(*otherRide, otherName, sizeof otherName);
            // Finished names are compared, not their arguments, so a ride that was renamed to the
            // same text also makes the number taken.
            taken = std::strcmp(name, otherName) == 0;
        }
        // 255 rides can take at most 255 numbers, so a free one is always found.
        if (!taken) return;
    }
}

void SetUpNewRide(int rideIndex, std::uint8_t type) {
    RideRecord& ride = RideRecords[rideIndex];
    const RideTypeRow& row = GetRideTypeRow(type);
    // Everything not set below starts at zero. This has to come before the colour pick and the
    // naming, which write into the record.
    std::memset(&ride, 0, sizeof ride);
    ride.rideType = type;
    PickRideTrackColours(rideIndex, type);
    ride.overviewTile = RideTileNone;
    NameNewRide(rideIndex, ride);
    for (int station = 0; station < RideStationCount; ++station) {
        ride.stationStarts[station] = RideTileNone;
        ride.stationEntrances[station] = RideTileNone;
        ride.stationExits[station] = RideTileNone;
        ride.queueHeads[station] = 0xFFFF;
        ride.stationTrains[station] = 0xFF;
    }
    for (int train = 0; train < RideTrainCount; ++train) ride.trainHeads[train] = 0xFFFF;
    ride.status = RideStatusClosed;
    ride.trainCount = 1;
    ride.carsPerTrain = 1;
    ride.wantedTrains = RideTrainCount;
    ride.wantedCars = 12;
    ride.maxTrains = RideTrainCount;
    ride.minWaitTime = 5;
    ride.maxWaitTime = 60;
    ride.departureFlags = DepartureFlagsNewRide;
    if (row.extraFlags & RideTypeExtraFlagMusicOnByDefault) ride.rideFlags = RideFlagMusicOn;
    ride.musicStyle = row.musicStyle;
    // The sum is taken in 8 bits, as the setting itself is.
    const auto settingSum = static_cast<std::uint8_t>(3 * row.settingMinimum + row.settingMaximum);
    ride.operatingSetting = static_cast<std::uint8_t>(settingSum / 4);
    ride.measurementSlot = 0xFF;
    ride.excitement = RatingNone;
    ride.intensity = RatingNone;
    ride.nausea = RatingNone;

    ride.price = row.defaultPrice;
    ride.secondaryPrice = row.defaultSecondPrice;
    // With a paid park entrance, a ride that sells no item starts free, while one with a first
    // item keeps its default price. Under the free rides objective both start at 0. The second
    // price is left as it is.
    if ((ParkState.parkEntranceFee != 0 && row.firstItem == ShopItemNone) ||
        ParkState.objectiveType == ObjectiveKindFreeRides) {
        ride.price = 0;
    }

    ride.rideValue = RatingNone;
    ride.satisfaction = 0xFF;
    ride.popularity = 0xFF;
    ride.buildMonth = MonthsElapsed;
    ride.musicTrack = 0xFF;
    ride.lastBreakdownKind = 0xFF;
    ride.upkeepCost = 0xFFFF;
    ride.raceWinner = 0xFFFF;
    ride.reliability = ReliabilityNewRide;
    ride.unreliabilityFactor = 1;
    ride.inspectionInterval = InspectionIntervalNewRide;
    ride.incomePerHour = MoneyUnknown;
    ride.profitPerHour = MoneyUnknown;

    // The first entry of each list is the type's default.
    ride.operatingMode = RideTypeModeLists[type][0];
    ride.vehicleType = RideTypeVehicleLists[type][0];
    const VehicleTypeLimitRow& limits = VehicleTypeLimits[ride.vehicleType];
    // The minimum goes in the high four bits and the maximum in the low four: 2 and 8 give 0x28.
    // Neither may exceed 15.
    ride.carsPerTrainLimits = static_cast<std::uint8_t>(limits.minCars << 4 | limits.maxCars);
    // Must follow the choice of vehicle type, which selects the preset list.
    ChooseRideColourPreset(rideIndex);
}

// Issues the nested command; a routine that is not there yet counts as a refusal.
Money IssueNested(GameCommand command, const GameCommandArgs& args) {
    if (!GameCommandTable[command].run) return GameCommandFailure;
    // The outer command's flags are not passed down; the nested one gets apply and quiet alone.
    return DoGameCommand(command, GameCommandFlagApply | GameCommandFlagQuiet, args);
}

// The next track element of the ride on the tile at or after `skip` of them, or null.
MapElement* FindRideTrackOnTile(int worldX, int worldY, int rideIndex, int skip) {
    MapElement* element = GetTileElements(worldX, worldY);
    for (;; ++element) {
        // skip counts down on matching elements only, because the test stops early on others: 0
        // returns the first match, 1 the second. The match is tested before the end mark, so the
        // tile's last element is found too.
        if (GetElementType(*element) == MapElementTypeTrack && GetTrackRideIndex(*element) == rideIndex &&
            skip-- == 0) {
            return element;
        }
        if (IsLastElement(*element)) return nullptr;
    }
}

// Removes the piece (or the maze tile) the element belongs to through the track commands; an
// element they leave is taken off the map directly, so demolition never leaves track behind.
Money RemoveRideTrackElement(int worldX, int worldY, int rideIndex, MapElement* element, int skip) {
    // A copy, because the nested commands may remove or move the element and leave the pointer
    // stale.
    const MapElement before = *element;
    const bool maze = RideRecords[rideIndex].rideType == RideTypeHedgeMaze;
    Money refund = 0;
    auto add = [&](Money cost) {
        // A failure is a marker value, not an amount, and would spoil the sum.
        if (cost != GameCommandFailure) refund += cost;
    };
    if (maze) {
        // A maze tile is filled in by quarters, at offsets (0,0), (16,0), (0,16) and (16,16).
        for (int quarter = 0; quarter < 4; ++quarter) {
            GameCommandArgs args;
            args.values[0] = worldX + (quarter & 1) * 16;
            args.values[1] = worldY + (quarter >> 1) * 16;
            args.values[2] = before.baseHeight * 4;
            args.values[3] = rideIndex;
            args.values[4] = MazeModeFillIn;
            args.values[5] = quarter;
            add(IssueNested(GameCommandSetMazeTrack, args));
        }
    } else {
        GameCommandArgs args;
        args.values[0] = worldX;
        args.values[1] = worldY;
        args.values[2] = before.baseHeight * 4;
        args.values[3] = GetTrackPiece(before);
        args.values[4] = GetTrackSequence(before);
        args.values[5] = GetElementDirection(before);
        add(IssueNested(GameCommandRemoveTrackPiece, args));
    }
    MapElement* left = FindRideTrackOnTile(worldX, worldY, rideIndex, skip);
    // Looks the element up afresh and removes it only if it still equals the copy byte for byte. A
    // different element found here is left to the caller's next round, which sends it through the
    // track commands first.
    if (left && std::memcmp(left, &before, sizeof before) == 0) RemoveMapElement(left);
    return refund;
}

// Searches the whole map instead of following the track from a station, so pieces that are not
// joined to the rest are found as well.
Money RemoveAllRideTrack(int rideIndex) {
    Money refund = 0;
    for (int tileX = 0; tileX < MapSizeTiles; ++tileX) {
        for (int tileY = 0; tileY < MapSizeTiles; ++tileY) {
            const int worldX = tileX * TileSize;
            const int worldY = tileY * TileSize;
            // Each removal may move the tile's run: look again from the start every time.
            while (MapElement* element = FindRideTrackOnTile(worldX, worldY, rideIndex, 0)) {
                refund += RemoveRideTrackElement(worldX, worldY, rideIndex, element, 0);
            }
        }
    }
    return refund;
}

void CancelRideCampaigns(int rideIndex) {
    for (MarketingCampaignKind kind : {MarketingCampaignFreeRide, MarketingCampaignRideAdvertising}) {
        // A subject counts only while weeks are left, since the number may remain from a campaign
        // that has ended. Clearing the whole entry also drops the bits outside the mask.
        if ((MarketingCampaignWeeks[kind] & MarketingCampaignWeeksMask) != 0 &&
            MarketingCampaignSubjects[kind] == rideIndex) {
            MarketingCampaignWeeks[kind] = 0;
        }
    }
}

}  // namespace

void PickRideTrackColours(int rideIndex, std::uint8_t type) {
    RideRecord& ride = RideRecords[rideIndex];
    ride.vehicleColourKind = 0;
    const TrackColourPresetList& presets = RideTypeTrackColourPresets[type];
    // The first preset is the fallback when no try finds an unused one, so a ride always gets
    // colours.
    const std::uint8_t (*chosen)[3] = &presets.triples[0];
    for (int attempt = 0; attempt < PresetTries; ++attempt) {
        const auto& triple = presets.triples[RandomBelow(presets.count)];
        if (!TrackPresetInUse(rideIndex, type, triple)) {
            chosen = &triple;
            break;
        }
    }
    // All four schemes start alike; they differ only once the player repaints one.
    for (int scheme = 0; scheme < 4; ++scheme) {
        ride.trackMainColours[scheme] = (*chosen)[0];
        ride.trackAdditionalColours[scheme] = (*chosen)[1];
        ride.trackSupportColours[scheme] = (*chosen)[2];
    }
}

void ChooseRideColourPreset(int rideIndex) {
    RideRecord& ride = RideRecords[rideIndex];
    const VehicleColourPresetList& presets = VehicleTypeColourPresets[ride.vehicleType];
    // This count is a marker, not a length, so it must be handled before the random draw. Such a
    // list holds one fixed pair for each train, and the ride is switched to colour kind 1.
    if (presets.count == VehicleColourPresetPerTrain) {
        ride.vehicleColourKind = 1;
        for (int train = 0; train < RideTrainCount; ++train) {
            ride.trainColours[train * 2] = presets.pairs[train][0];
            ride.trainColours[train * 2 + 1] = presets.pairs[train][1];
        }
        return;
    }
    ride.vehicleColourKind = 0;
    const std::uint8_t (*chosen)[2] = &presets.pairs[0];
    for (int attempt = 0; attempt < PresetTries; ++attempt) {
        const auto& pair = presets.pairs[RandomBelow(presets.count)];
        if (!TrainPresetInUse(rideIndex, ride.vehicleType, pair)) {
            chosen = &pair;
            break;
        }
    }
    // Only the first train's pair is written here; the pairs of the other trains keep what they
    // held.
    ride.trainColours[0] = (*chosen)[0];
    ride.trainColours[1] = (*chosen)[1];
}

Money GameCmdCreateRide(const GameCommandArgs& args, std::uint16_t flags) {
    CurrentExpenditureCategory = ExpenditureCategoryRideConstruction;
    const int type = args.values[0];
    if (type < 0 || type >= RideTypeCount) return FailGameCommand(TextIdNone);
    // The slot is looked up in the check pass too, so a full ride table is refused before anything
    // is applied.
    const int rideIndex = FindFreeRideSlot();
    if (rideIndex < 0) return FailGameCommand(TextTooManyRides);
    if (!(flags & GameCommandFlagApply)) return 0;

    SetUpNewRide(rideIndex, static_cast<std::uint8_t>(type));
    // Set only when the command is applied; a check or a refusal leaves the previous index in
    // place.
    CreatedRideIndex = static_cast<std::uint8_t>(rideIndex);
    InvalidateRideList(false);
    GameCommandPosition = GameCommandPoint{.x = GameCommandPositionViewCentre};
    CurrentExpenditureCategory = ExpenditureCategoryRideConstruction;
    return 0;
}

Money GameCmdDemolishRide(const GameCommandArgs& args, std::uint16_t flags) {
    CurrentExpenditureCategory = ExpenditureCategoryRideConstruction;
    const int rideIndex = args.values[0];
    RideRecord* ride = GetRide(rideIndex);
    if (!ride) return FailGameCommand(TextIdNone);
    GameCommandPosition = GameCommandPoint{.x = GameCommandPositionViewCentre};
    // A ride without an overview tile has no place on the map, so the view centre set above stays.
    // Otherwise the 16 added moves the point from the tile's corner to its middle, where the land
    // height is read.
    if (ride->overviewTile != RideTileNone) {
        const int x = RideTileX(ride->overviewTile) * TileSize + 16;
        const int y = RideTileY(ride->overviewTile) * TileSize + 16;
        GameCommandPosition = GameCommandPoint{.x = static_cast<std::int16_t>(x), .y = static_cast<std::int16_t>(y),
                                               .z = static_cast<std::int16_t>(GetLandHeight(x, y).landZ)};
    }
    if (!CheckCommandNotPaused(flags)) return GameCommandFailure;
    if (ride->rideFlags & RideFlagProtected) return FailGameCommand(TextRideProtected);
    // The check pass reports 0, as the refund is known only from the actual removal of the track.
    if (!(flags & GameCommandFlagApply)) return 0;

    CloseRideWindowsOnDemolish(rideIndex, (flags & GameCommandFlagQuiet) != 0);
    CancelRideCampaigns(rideIndex);
    RemoveRideVehicles(rideIndex);
    RerouteGuestsToEntrance(rideIndex);
    EmptyRideQueues(rideIndex);
    const Money refund = RemoveAllRideTrack(rideIndex);
    UpdateRideStations(rideIndex);
    RemoveNewsSubject(NewsItemTypeRide, static_cast<std::uint16_t>(rideIndex));
    ForgetRideInPersons(rideIndex);
    FreeUserString(ride->nameTextId);
    // Kept until the end: the track removal reads the type to tell a hedge maze from other track,
    // and without it the slot counts as free.
    ride->rideType = RideTypeNone;
    InvalidateRideList(false);
    // The nested commands may have changed this shared category, so it is set again for the
    // refund.
    CurrentExpenditureCategory = ExpenditureCategoryRideConstruction;
    return refund;
}
