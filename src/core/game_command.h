// The game command dispatcher: every change the player asks for runs through DoGameCommand, once
// as a query and, when asked, once more as the change. The command routines live with their data.
#pragma once

#include <cstdint>
#include <type_traits>

#include "core/command_error.h"
#include "core/park_state.h"
#include "draw/text_format.h"

// An amount in tenths of the currency unit (100 = 10.00).
using Money = std::int32_t;
// The cost a command returns when it cannot be done.
inline constexpr Money GameCommandFailure = INT32_MIN;

// Every money change is booked under one of these (the finances window's rows).
enum ExpenditureCategory : std::uint8_t {
    ExpenditureCategoryRideConstruction,
    ExpenditureCategoryRideRunningCosts,
    ExpenditureCategoryLandPurchase,
    ExpenditureCategoryLandscaping,
    ExpenditureCategoryParkEntranceTickets,
    ExpenditureCategoryRideTickets,
    ExpenditureCategoryShopSales,
    ExpenditureCategoryShopStock,
    ExpenditureCategoryFoodDrinkSales,
    ExpenditureCategoryFoodDrinkStock,
    ExpenditureCategoryStaffWages,
    ExpenditureCategoryMarketing,
    ExpenditureCategoryResearch,
    ExpenditureCategoryLoanInterest,
    ExpenditureCategoryCount,  // sizes tables; never stored
};
static_assert(ExpenditureCategoryCount == std::extent_v<decltype(ParkStateBlock::expenditureTable), 1>);

enum GameCommand : std::uint8_t {
    GameCommandSetRideColour,
    GameCommandSetLandHeight,
    GameCommandTogglePause,
    GameCommandPlaceTrackPiece,
    GameCommandRemoveTrackPiece,
    GameCommandLoadNewQuit,
    GameCommandCreateRide,
    GameCommandDemolishRide,
    GameCommandSetRideStatus,
    GameCommandSetRideVehicles,
    GameCommandRenameRide,
    GameCommandSetRideSetting,
    GameCommandPlaceRideEntrance,
    GameCommandRemoveRideEntrance,
    GameCommandRemoveSmallScenery,
    GameCommandPlaceSmallScenery,
    GameCommandSetWaterHeight,
    GameCommandPlaceFootpath,
    GameCommandRemoveFootpath,
    GameCommandChangeSurfaceStyle,
    GameCommandSetRidePrice,
    GameCommandRenamePerson,
    GameCommandRaiseLand,
    GameCommandLowerLand,
    GameCommandSmoothLand,
    GameCommandRaiseWater,
    GameCommandLowerWater,
    GameCommandSetBrakeSpeed,
    GameCommandHireStaff,
    GameCommandToggleStaffPatrolArea,
    GameCommandFireStaff,
    GameCommandSetStaffOrders,
    GameCommandSetParkName,
    GameCommandOpenClosePark,
    GameCommandBuyLand,
    GameCommandUnused35,  // no command has this number
    GameCommandUnused36,  // no command has this number
    GameCommandSetMazeTrack,
    GameCommandSetEntranceFee,
    GameCommandSetStaffColour,
    GameCommandPlaceWall,
    GameCommandRemoveWall,
    GameCommandPlaceLargeScenery,
    GameCommandRemoveLargeScenery,
    GameCommandSetLoan,
    GameCommandSetResearchFunding,
    GameCommandBuildTrackDesign,
    GameCommandStartMarketingCampaign,
    GameCommandSetMazeBlock,
    GameCommandPlaceBanner,
    GameCommandRemoveBanner,
    GameCommandCount,  // sizes the table; never stored
};
static_assert(GameCommandCount == 51);
static_assert(GameCommandSetLoan == 44 && GameCommandStartMarketingCampaign == 47);

// Bits of the flags a caller passes; the routine sees them with the apply bit cleared in its
// query pass and unchanged in its apply pass.
enum GameCommandFlag : std::uint16_t {
    GameCommandFlagApply = 0x01,        // make the change after the query
    GameCommandFlagNoCashCheck = 0x04,
    GameCommandFlagQuiet = 0x08,        // no error window; routines let it run while paused
    GameCommandFlagNewOnly = 0x10,      // routines fail instead of changing what stands there
    GameCommandFlagNoCost = 0x20,       // no cash check, no booking, no money effect
    GameCommandFlagGhost = 0x40,        // the element placed is provisional
};

// The command's own numbers, in the order its routine documents them.
struct GameCommandArgs {
    std::int32_t values[8] = {};
    char text[12] = {};  // one piece of a name: names travel in three commands
};

// A command routine: checks (and prices) in its query pass, changes in its apply pass. It sets
// CurrentExpenditureCategory first; on failure it leaves CommandErrorReason and returns
// GameCommandFailure.
using GameCommandRoutine = Money (*)(const GameCommandArgs& args, std::uint16_t flags);

struct GameCommandRow {
    GameCommandRoutine run = nullptr;  // null: not registered (yet)
};

// Filled by each folder's Install routine at start; the empty rows fail cleanly.
extern GameCommandRow GameCommandTable[GameCommandCount];

// Puts `routine` in the command's row.
void RegisterGameCommand(GameCommand command, GameCommandRoutine routine);
// The first command number without a routine (the two unused numbers aside), or -1 when every
// command is registered.
int FindUnregisteredGameCommand();

// The folder that registers each command, and the commands whose folder has not landed yet: they
// fail cleanly until it registers them.
const char* GameCommandFolder(int command);
inline constexpr GameCommand PendingGameCommands[] = {
    GameCommandPlaceTrackPiece, GameCommandRemoveTrackPiece, GameCommandLoadNewQuit,
    GameCommandPlaceRideEntrance, GameCommandRemoveRideEntrance, GameCommandRemoveSmallScenery,
    GameCommandPlaceSmallScenery, GameCommandSetWaterHeight, GameCommandRenamePerson,
    GameCommandRaiseWater, GameCommandLowerWater, GameCommandSetBrakeSpeed, GameCommandHireStaff,
    GameCommandToggleStaffPatrolArea, GameCommandFireStaff, GameCommandSetStaffOrders,
    GameCommandSetParkName, GameCommandOpenClosePark, GameCommandSetMazeTrack,
    GameCommandSetEntranceFee, GameCommandSetStaffColour, GameCommandPlaceWall, GameCommandRemoveWall,
    GameCommandPlaceLargeScenery, GameCommandRemoveLargeScenery,
    GameCommandBuildTrackDesign, GameCommandSetMazeBlock, GameCommandPlaceBanner,
    GameCommandRemoveBanner,
};
// The start-up check: a command without a routine that is not pending, or one registered while
// still pending (the list is stale); -1 when there is none.
int FindUnfilledGameCommand();
int FindStalePendingGameCommand();

// A map point where the money effect of a command is shown.
struct GameCommandPoint {
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t z = 0;
};
// GameCommandPosition.x: show the money effect at the land under the centre of the main view.
inline constexpr std::int16_t GameCommandPositionViewCentre = INT16_MIN;

extern std::uint16_t GameCommandCurrentFlags;  // the flags of the command being run
extern std::uint8_t GameCommandDepth;          // nesting; the frame routine sets it to 0
extern Money GameCommandLastCost;              // the cost of the last query pass that passed
extern GameCommandPoint GameCommandPosition;   // set by placing routines
extern std::uint8_t CurrentExpenditureCategory;  // an ExpenditureCategory
extern std::uint8_t CommandPlayer;             // the player the command is run for
inline auto& LocalPlayer = ParkState.localPlayer;

// The player's command players below this are checked for cash.
inline constexpr std::uint8_t CommandPlayerUnchecked = 16;

inline constexpr TextId TextNotEnoughCashRequires = 92;  // "Not enough cash - requires {128}"

// What the dispatcher needs of the folders above it. Every entry is a no-op until its owner
// installs it; never null.
struct GameCommandHookTable {
    // Books `amount` (positive: spending) under CurrentExpenditureCategory.
    void (*spendMoney)(Money amount);
    // The map point under the centre of the main view with the land height there as z; false
    // when there is no main view or no land under its centre.
    bool (*findViewCentreLand)(GameCommandPoint& point);
    // The floating amount at a map point (negative: a loss).
    void (*createMoneyEffect)(std::int16_t x, std::int16_t y, std::int16_t z, Money amount);
    // Opens the error window with the title, the reason (TextIdNone: none) and TextFormatArgs.
    void (*showErrorWindow)(TextId title, TextId reason);
    // The pause bit changed: the toolbar's pause button and the sounds follow it.
    void (*pauseChanged)(bool paused);
    // The mouse input for windows, tools and the map.
    void (*processInput)();
};
// Filled with FillHook, slots HookSlotCommand* (platform/hook_slots.h).
extern GameCommandHookTable GameCommandHooks;

// Runs `command` (any number: outside numbers are checked here) with `flags` and `args`.
// Returns the cost, or GameCommandFailure with CommandErrorReason left by the routine or a check.
// Only the outermost command checks the cash, books the cost, shows the money effect and opens
// the error window (when applied and not quiet).
Money DoGameCommand(int command, std::uint16_t flags, const GameCommandArgs& args);

// The cash check: `cost` if the park can pay it (0 or less always can), else GameCommandFailure
// with "Not enough cash - requires {128}" and the cost as the first text argument.
Money CheckCommandCost(Money cost);

// Shows the floating amount of an applied command of cost `cost` at GameCommandPosition.
void ShowMoneyEffectAtCommand(Money cost);

// Leaves `reason` and returns GameCommandFailure: the tail of every failing routine.
Money FailGameCommand(TextId reason);

// When `enabled` is not 0: the command player becomes the local player and the input runs.
void SetCommandPlayer(int enabled);

// Depth, flags, position, category and error texts back to their start state.
void ResetGameCommandState();
// The whole dispatcher as at program start: the state, every row but core's own empty, every
// hook a no-op.
void ResetGameCommands();
