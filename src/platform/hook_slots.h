// Every routine that a lower folder calls and a folder above it fills at start, named once here:
// start-up refuses a slot that nobody filled and that is not on the pending list
// (platform/pending_hooks.h). The hooks themselves stay typed, in the folders that call them;
// this table only knows their names and whether they were filled.
#pragma once

#include <array>
#include <cstdint>
#include <iterator>

enum HookSlot : std::uint16_t {
    // platform
    HookSlotGameFrameRoutine,
    // draw
    HookSlotImageStoreFilePath,
    HookSlotUserStringText,
    HookSlotStopAllSounds,
    HookSlotWindowColourShade,
    HookSlotScreenCancelTextInput,
    HookSlotScreenSelectSoundDevice,
    HookSlotScreenInvalidateScreen,
    HookSlotScreenInvalidateScreenRect,
    HookSlotScreenLayOutMainWindows,
    HookSlotScreenRepositionOffscreenWindows,
    HookSlotScreenForEachVisibleViewportPart,
    HookSlotScreenSaveSettings,
    // core
    HookSlotTryCreateWaterBirds,
    HookSlotWeatherInvalidateScreen,
    HookSlotCommandSpendMoney,
    HookSlotCommandFindViewCentreLand,
    HookSlotCommandCreateMoneyEffect,
    HookSlotCommandShowErrorWindow,
    HookSlotCommandPauseChanged,
    HookSlotCommandProcessInput,
    // world
    HookSlotWorldInvalidateTile,        // one per WorldInvalidationTable entry, in its order
    HookSlotWorldInvalidateTileHeights,
    HookSlotWorldInvalidateTileHeightsSmall,
    HookSlotWorldInvalidateTileHeightsLarge,
    HookSlotWorldInvalidateSprite,
    HookSlotWorldInvalidateSpriteNear,
    HookSlotEffectSound,
    HookSlotClearanceTrackName,
    HookSlotClearanceSmallSceneryName,
    HookSlotClearanceTrackTakesWallOnSide,
    HookSlotClearanceLargeSceneryTakesWallOnSide,
    HookSlotMapAnimationRideEntrance,   // one per MapAnimationKind, in its order
    HookSlotMapAnimationQueuePath,
    HookSlotMapAnimationSmallScenery,
    HookSlotMapAnimationParkEntrance,
    HookSlotMapAnimationTrackPiece112,
    HookSlotMapAnimationTrackPiece113,
    HookSlotMapAnimationTrackPiece114,
    HookSlotMapAnimationTrackPiece120,
    HookSlotMapAnimationTrackPiece173,
    HookSlotMapAnimationGhostTrainDoors,
    HookSlotMapAnimationBanner,
    HookSlotFootpathStandUpSeatedGuests,
    HookSlotFootpathTrackPathSides,
    HookSlotRideStationRideExists,
    HookSlotRideStationEntrance,
    HookSlotRideStationHeight,
    // render
    HookSlotSpritePainterVehicle,       // one per SpriteKind, in its order
    HookSlotSpritePainterPerson,
    HookSlotSpritePainterMisc,
    HookSlotSpritePainterLitter,
    HookSlotElementPainterSurface,      // one per MapElementType, in its order
    HookSlotElementPainterPath,
    HookSlotElementPainterTrack,
    HookSlotElementPainterSmallScenery,
    HookSlotElementPainterEntrance,
    HookSlotElementPainterWall,
    HookSlotElementPainterLargeScenery,
    HookSlotElementPainterBanner,
    HookSlotViewportAtScreen,
    HookSlotViewportSavedView,
    HookSlotViewportSetSavedView,
    HookSlotViewportInvalidateWindow,
    HookSlotViewportSendViewRotated,
    HookSlotMainViewport,
    HookSlotPatrolAreaHighlight,
    // ui
    HookSlotMapPickRideEntrance,        // one per MapPickHookTable entry, in its order
    HookSlotMapPickRideTrack,
    HookSlotMapPickVehicle,
    HookSlotMapPickPerson,
    HookSlotMapPickEffectClickable,
    HookSlotMapPickRideModifyLine,
    HookSlotMapPickSmallSceneryName,
    HookSlotMapPickPathName,
    HookSlotMapPickPathAdditionName,
    HookSlotMapPickWallName,
    HookSlotMapPickLargeSceneryName,
    HookSlotMapPickBannerName,
    HookSlotRideSignText,
    // park
    HookSlotFinanceRedrawFinances,
    HookSlotFinanceRedrawCashPanel,
    HookSlotFinancePostCampaignEndNews,
    HookSlotFinanceStaffWagesPerMonth,
    HookSlotFinanceResearchCostPerMonth,
    HookSlotFinanceOpenRideRunningCosts,
    // ui
    HookSlotSoundCarSound,
    HookSlotSoundPersonCrowdWeight,
    // park
    HookSlotNewsRideLocation,
    HookSlotNewsGuestCarLocation,
    HookSlotNewsPutRideName,
    HookSlotNewsOpenRide,               // one per NewsItemType with a subject window, in its order
    HookSlotNewsOpenGuest,
    HookSlotNewsOpenStaff,
    HookSlotNewsOpenMoney,
    HookSlotNewsOpenResearch,
    HookSlotNewsOpenThought,
    HookSlotNewsOpenAward,
    HookSlotResearchDefaultTrackGroups,
    HookSlotResearchTrackGroupName,
    HookSlotCount,   // sizes the table; never stored
};

struct HookSlotRow {
    const char* name = "";     // the hook as the calling code spells it
    const char* folder = "";   // the folder whose Install fills it
};

inline constexpr HookSlotRow HookSlotRows[] = {
    {"GameFrameRoutine", "core"},
    {"ImageStoreFilePath", "core"},
    {"UserStringText", "core"},
    {"StopAllSoundsRoutine", "ui"},
    {"WindowColourShade", "ui"},
    {"ScreenHooks.cancelTextInput", "ui"},
    {"ScreenHooks.selectSoundDevice", "core"},
    {"ScreenHooks.invalidateScreen", "core"},
    {"ScreenHooks.invalidateScreenRect", "ui"},
    {"ScreenHooks.layOutMainWindows", "ui"},
    {"ScreenHooks.repositionOffscreenWindows", "ui"},
    {"ScreenHooks.forEachVisibleViewportPart", "ui"},
    {"ScreenHooks.saveSettings", "core"},
    {"TryCreateWaterBirdsRoutine", "world"},
    {"InvalidateScreenRoutine", "ui"},
    {"GameCommandHooks.spendMoney", "park"},
    {"GameCommandHooks.findViewCentreLand", "ui"},
    {"GameCommandHooks.createMoneyEffect", "world"},
    {"GameCommandHooks.showErrorWindow", "ui"},
    {"GameCommandHooks.pauseChanged", "ui"},
    {"GameCommandHooks.processInput", "ui"},
    {"WorldInvalidation.tile", "ui"},
    {"WorldInvalidation.tileHeights", "ui"},
    {"WorldInvalidation.tileHeightsSmall", "ui"},
    {"WorldInvalidation.tileHeightsLarge", "ui"},
    {"WorldInvalidation.sprite", "ui"},
    {"WorldInvalidation.spriteNear", "ui"},
    {"EffectSoundRoutine", "ui"},
    {"ClearanceHooks.trackName", "rides"},
    {"ClearanceHooks.smallSceneryName", "world"},
    {"ClearanceHooks.trackTakesWallOnSide", "rides"},
    {"ClearanceHooks.largeSceneryTakesWallOnSide", "world"},
    {"MapAnimationHandlers[RideEntrance]", "rides"},
    {"MapAnimationHandlers[QueuePath]", "world"},
    {"MapAnimationHandlers[SmallScenery]", "render"},
    {"MapAnimationHandlers[ParkEntrance]", "render"},
    {"MapAnimationHandlers[TrackPiece112]", "trackpaint"},
    {"MapAnimationHandlers[TrackPiece113]", "trackpaint"},
    {"MapAnimationHandlers[TrackPiece114]", "trackpaint"},
    {"MapAnimationHandlers[TrackPiece120]", "trackpaint"},
    {"MapAnimationHandlers[TrackPiece173]", "trackpaint"},
    {"MapAnimationHandlers[GhostTrainDoors]", "trackpaint"},
    {"MapAnimationHandlers[Banner]", "render"},
    {"FootpathHooks.standUpSeatedGuests", "park"},
    {"FootpathHooks.trackPathSides", "rides"},
    {"RideStationHooks.rideExists", "rides"},
    {"RideStationHooks.stationEntrance", "rides"},
    {"RideStationHooks.stationHeight", "rides"},
    {"SpritePaintHandlers[Vehicle]", "rides"},
    {"SpritePaintHandlers[Person]", "park"},
    {"SpritePaintHandlers[Misc]", "render"},
    {"SpritePaintHandlers[Litter]", "render"},
    {"MapElementPainters[Surface]", "render"},
    {"MapElementPainters[Path]", "render"},
    {"MapElementPainters[Track]", "trackpaint"},
    {"MapElementPainters[SmallScenery]", "render"},
    {"MapElementPainters[Entrance]", "render"},
    {"MapElementPainters[Wall]", "render"},
    {"MapElementPainters[LargeScenery]", "render"},
    {"MapElementPainters[Banner]", "render"},
    {"ViewportWindows.viewportAtScreen", "ui"},
    {"ViewportWindows.savedView", "ui"},
    {"ViewportWindows.setSavedView", "ui"},
    {"ViewportWindows.invalidateViewportWindow", "ui"},
    {"ViewportWindows.sendViewRotated", "ui"},
    {"MainViewportRoutine", "ui"},
    {"PatrolAreaHighlightRoutine", "park"},
    {"MapPickHooks.rideEntrance", "rides"},
    {"MapPickHooks.rideTrack", "rides"},
    {"MapPickHooks.vehicle", "rides"},
    {"MapPickHooks.person", "park"},
    {"MapPickHooks.effectClickable", "ui"},
    {"MapPickHooks.rideModifyLine", "rides"},
    {"MapPickHooks.smallSceneryName", "ui"},
    {"MapPickHooks.pathName", "ui"},
    {"MapPickHooks.pathAdditionName", "ui"},
    {"MapPickHooks.wallName", "ui"},
    {"MapPickHooks.largeSceneryName", "ui"},
    {"MapPickHooks.bannerName", "ui"},
    {"RideSignHooks.rideSignText", "rides"},
    {"FinanceHooks.redrawFinances", "park"},
    {"FinanceHooks.redrawCashPanel", "ui"},
    {"FinanceHooks.postCampaignEndNews", "park"},
    {"FinanceHooks.staffWagesPerMonth", "park"},
    {"FinanceHooks.researchCostPerMonth", "park"},
    {"FinanceHooks.openRideRunningCosts", "rides"},
    {"SoundSourceHooks.carSound", "rides"},
    {"SoundSourceHooks.personCrowdWeight", "park"},
    {"NewsHooks.rideLocation", "rides"},
    {"NewsHooks.guestCarLocation", "park"},
    {"NewsHooks.putRideName", "rides"},
    {"NewsSubjectOpeners[Ride]", "rides"},
    {"NewsSubjectOpeners[Guest]", "park"},
    {"NewsSubjectOpeners[Staff]", "park"},
    {"NewsSubjectOpeners[Money]", "park"},
    {"NewsSubjectOpeners[Research]", "park"},
    {"NewsSubjectOpeners[Thought]", "park"},
    {"NewsSubjectOpeners[Award]", "park"},
    {"ResearchHooks.defaultTrackGroups", "rides"},
    {"ResearchHooks.trackGroupName", "rides"},
};
static_assert(std::size(HookSlotRows) == HookSlotCount);

// 1 once the slot's folder has filled it (FillHook), else 0.
extern std::array<std::uint8_t, HookSlotCount> HookSlotsFilled;

// Puts the upper folder's routine into the hook and marks its slot filled; a null routine
// changes nothing. The hook keeps its stand-in (never null) until then.
template <typename Routine>
void FillHook(HookSlot slot, Routine& hook, Routine routine) {
    if (!routine) return;
    hook = routine;
    HookSlotsFilled[slot] = 1;
}

// The start-up check, after every folder has installed: a slot neither filled nor pending, or
// null when there is none.
const HookSlotRow* FindUnfilledHookSlot();
// A slot filled but still listed pending (the list is stale), or null.
const HookSlotRow* FindStalePendingHookSlot();

// Every slot back to unfilled (tests; the hooks keep what they hold).
void ForgetFilledHookSlots();
