// The hook slots no folder fills yet, each with what will fill it. Whoever builds the routine
// fills its slot (FillHook) in its folder's Install and deletes its line here; start-up refuses a
// slot that is neither filled nor listed, and the tests one that is both.
#pragma once

#include "platform/hook_slots.h"

inline constexpr HookSlot PendingHookSlots[] = {
    HookSlotStopAllSounds,                       // ui: the sound logic stops every sound
    HookSlotWindowColourShade,                   // ui: the window manager's shade table
    HookSlotScreenCancelTextInput,               // ui: any text prompt cancelled
    HookSlotScreenInvalidateScreenRect,          // ui: the redraw grid's blocks marked
    HookSlotScreenLayOutMainWindows,             // ui
    HookSlotScreenRepositionOffscreenWindows,    // ui
    HookSlotScreenForEachVisibleViewportPart,    // ui: the screen split around the windows
    HookSlotTryCreateWaterBirds,                 // world: the effect sprites
    HookSlotWeatherInvalidateScreen,             // ui
    HookSlotCommandFindViewCentreLand,           // ui: the main view
    HookSlotCommandCreateMoneyEffect,            // world: the floating money effect sprite
    HookSlotCommandShowErrorWindow,              // ui
    HookSlotCommandPauseChanged,                 // ui: the toolbar's pause button and the sounds
    HookSlotCommandProcessInput,                 // ui: the mouse input
    HookSlotInvalidateTile,                      // render: the viewports over the tile
    HookSlotClearanceTrackName,                  // rides
    HookSlotClearanceSmallSceneryName,           // world: the scenery objects
    HookSlotClearanceLargeSceneryTakesWallOnSide,  // world: the scenery objects
    HookSlotMapAnimationRideEntrance,            // rides
    HookSlotMapAnimationQueuePath,               // world: paths
    HookSlotMapAnimationSmallScenery,            // world: scenery
    HookSlotMapAnimationParkEntrance,            // world: entrances
    HookSlotMapAnimationTrackPiece112,           // trackpaint
    HookSlotMapAnimationTrackPiece113,           // trackpaint
    HookSlotMapAnimationTrackPiece114,           // trackpaint
    HookSlotMapAnimationTrackPiece120,           // trackpaint
    HookSlotMapAnimationTrackPiece173,           // trackpaint
    HookSlotMapAnimationGhostTrainDoors,         // trackpaint
    HookSlotMapAnimationBanner,                  // world: banners
    HookSlotSpritePainterVehicle,                // rides
    HookSlotSpritePainterPerson,                 // park
    HookSlotSpritePainterMisc,                   // render: the effect painters
    HookSlotSpritePainterLitter,                 // render
    HookSlotElementPainterPath,                  // render
    HookSlotElementPainterTrack,                 // trackpaint: the track paint dispatcher
    HookSlotElementPainterSmallScenery,          // render
    HookSlotElementPainterEntrance,              // render
    HookSlotElementPainterWall,                  // render
    HookSlotElementPainterLargeScenery,          // render
    HookSlotElementPainterBanner,                // render
    HookSlotViewportAtScreen,                    // ui: the window manager
    HookSlotViewportSavedView,                   // ui
    HookSlotViewportSetSavedView,                // ui
    HookSlotViewportInvalidateWindow,            // ui
    HookSlotViewportSendViewRotated,             // ui
    HookSlotPatrolAreaHighlight,                 // park: the staff patrol areas
    HookSlotEntrancePathSides,                   // render: world's footpath connections (then a direct call)
    HookSlotFinanceRedrawFinances,               // park: the finances window
    HookSlotFinanceRedrawCashPanel,              // ui: the bottom toolbar (then a direct call)
    HookSlotFinanceStaffWagesPerMonth,           // park: staff
    HookSlotFinanceOpenRideRunningCosts,         // rides
    HookSlotNewsPlaySound,                       // ui: the sound logic (then a direct call)
    HookSlotNewsRedrawTicker,                    // ui: the bottom toolbar (then a direct call)
    HookSlotNewsRedrawRecentMessages,            // park: the recent-messages window
    HookSlotNewsRideLocation,                    // rides: the ride's overall position
    HookSlotNewsGuestCarLocation,                // park: the guest's car while on a ride
    HookSlotNewsPutRideName,                     // rides: the ride's name
    HookSlotNewsOpenRide,                        // rides: the ride window
    HookSlotNewsOpenGuest,                       // park: the guest window
    HookSlotNewsOpenStaff,                       // park: the staff window
    HookSlotNewsOpenMoney,                       // park: the finances window on the subject's tab
    HookSlotNewsOpenResearch,                    // park: the new-ride window (rides) or the scenery window (ui)
    HookSlotNewsOpenThought,                     // park: the guest list by thought
    HookSlotNewsOpenAward,                       // park: the park window's awards tab
    HookSlotResearchRedrawResearchWindow,        // park: the research window
    HookSlotResearchRedrawSceneryWindow,         // ui: the scenery window and its tabs (then a direct call)
    HookSlotResearchRedrawNewRideWindow,         // rides: the new-ride window
    HookSlotResearchDefaultTrackGroups,          // rides: each ride type's row
};
