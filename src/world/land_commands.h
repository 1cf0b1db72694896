// The commands that shape the land: one tile's height and slope, terrain and edge styles over a
// rectangle, raising and lowering an area (plain or smoothed into the land around it), and the
// purchase of land and construction rights. Each takes its numbers in GameCommandArgs.values in
// the order listed; x and y are world units.
#pragma once

#include <cstdint>

#include "core/game_command.h"
#include "world/world_texts.h"

inline constexpr TextId TextForbiddenByLocalAuthority = 121;   // "Forbidden by the local authority!"
inline constexpr TextId TextSupportsCantBeExtended = 124;      // "Supports for track above can't be extended any further!"
inline constexpr TextId TextLandNotForSale = 125;              // "Land not for sale!"
inline constexpr TextId TextRightsNotForSale = 126;            // "Construction rights not for sale!"
inline constexpr TextId TextCantBuyLand = 127;                 // "Can't buy land..."
inline constexpr TextId TextCantBuyRights = 128;               // "Can't buy construction rights here..."
inline constexpr TextId TextCantLowerLandHere = 907;           // "Can't lower land here..."
inline constexpr TextId TextCantRaiseLandHere = 908;           // "Can't raise land here..."
inline constexpr TextId TextCantChangeLandType = 1518;         // "Can't change land type..."
inline constexpr TextId TextBadCommandArguments = 0;           // the empty text: numbers no tool sends

inline constexpr std::uint32_t ParkFlagForbidLandscapeChanges = 1u << 2;
inline constexpr std::uint8_t LandStyleNone = 0xFF;            // terrain or edge style: leave as it is

inline constexpr Money SetLandHeightCost = 200;
inline constexpr Money EdgeStyleChangeCost = 100;

// 1: tile x, y; base height (height units); slope code.
Money GameCmdSetLandHeight(const GameCommandArgs& args, std::uint16_t flags);
// 19: corner tiles x1, y1, x2, y2 (inclusive); terrain style or 0xff; edge style or 0xff.
Money GameCmdChangeSurfaceStyle(const GameCommandArgs& args, std::uint16_t flags);
// 22, 23: position x, y; area x min, x max, y min, y max; selection kind 0..4.
Money GameCmdRaiseLand(const GameCommandArgs& args, std::uint16_t flags);
Money GameCmdLowerLand(const GameCommandArgs& args, std::uint16_t flags);
// 24: position x, y; area as above; direction 1 (raise) or -1 (lower).
Money GameCmdSmoothLand(const GameCommandArgs& args, std::uint16_t flags);

enum LandPurchase : std::uint8_t {
    LandPurchaseBuyLand,
    LandPurchaseGiveUpLand,
    LandPurchaseBuyRights,
    LandPurchaseGiveUpRights,
    LandPurchaseOfferLand,
    LandPurchaseOfferRights,
    LandPurchaseCount,   // any other number acts as buying land
};
// 34: tile x, y; operation (LandPurchase).
Money GameCmdBuyLand(const GameCommandArgs& args, std::uint16_t flags);

// Registers the six commands in GameCommandTable.
void RegisterLandCommands();

// Argument rows for issuing the commands.
GameCommandArgs LandAreaArgs(int x, int y, int xMin, int xMax, int yMin, int yMax, int last);
