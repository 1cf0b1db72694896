// Routines the ride commands call that belong to work not built yet, in one place: each keeps
// its real name and contract and does the least that keeps the game sound (what it does is
// said per entry). Whoever builds one deletes its entry here; the ride code then calls the real
// one. Grouped by the folder that will own it.
#pragma once

#include <cstdint>

// --- rides: trains and vehicles -------------------------------------------------------------

// Creates the ride's trains (query: checks only). Pending: succeeds with no vehicles, so
// RideFlagHasVehicles stays clear.
bool CreateRideVehicles(int rideIndex, bool apply);
// Removes the ride's trains. Pending: clears the breakdown flags and, when vehicles are marked,
// their flags and the station trains; frees no sprite (none are created).
void RemoveRideVehicles(int rideIndex);
// Recomputes the ride's train and car limits. Pending: the vehicle type's car limits and fixed
// train count, with the wanted counts kept inside them.
void UpdateRideTrainLimits(int rideIndex);

// --- rides: ratings and measurements --------------------------------------------------------

// The ratings calculation starts over with ride 0. Pending: nothing to reset.
void ResetRideRatingsState();
// All eight measurement slots free. Pending: nothing to free.
void FreeAllRideMeasurements();
// Claims a measurement slot for the ride (on opening or testing). Pending: none claimed.
void ClaimRideMeasurementSlot(int rideIndex);
// Frees the ride's measurement slot. Pending: the ride's slot field becomes none.
void FreeRideMeasurementSlot(int rideIndex);

// --- rides: track construction --------------------------------------------------------------

// Re-links the ride's stations, entrances and exits after its track changed. Pending: with the
// ride's track gone (the only caller is demolition), every station field is left empty; the
// entrance and exit elements are removed from the map.
void UpdateRideStations(int rideIndex);

// --- rides: windows -------------------------------------------------------------------------

// The ride's window (class ride, number = ride index) redrawn. Pending: no windows.
void InvalidateRideWindow(int rideIndex);
// The ride list redrawn; with `resort`, re-sorted first. Pending: no windows.
void InvalidateRideList(bool resort);
// The ride's vehicles redrawn on the map. Pending: no vehicles.
void InvalidateRideVehicles(int rideIndex);
// Closes the construction window when it works on this ride (it removes its provisional piece).
// Pending: no windows.
void CloseRideConstructionWindow(int rideIndex);
// When the construction window works on this ride, its provisional piece is taken off the map.
// Pending: no windows, so no provisional pieces.
void RemoveRideConstructionPreview(int rideIndex);
// Closes the windows a demolished ride leaves behind: the construction window (unless
// `keepConstruction`), the ride's window, the demolish prompt and the marketing window.
// Pending: no windows.
void CloseRideWindowsOnDemolish(int rideIndex, bool keepConstruction);
// After a refused open or test by the local player: the main view scrolls to the track element
// at (x, y, z) and construction starts on it; `placeEntrance` 0 none, 1 the entrance button,
// 2 the exit button. Pending: no windows.
void ShowRideProblemElement(int rideIndex, int worldX, int worldY, int baseHeight, int placeEntrance);

// --- world: entrances, queues and mazes -----------------------------------------------------

// Puts every person riding, entering, leaving or at the front of the queue of the ride back on
// the map. Pending: no person uses a ride yet.
void RerouteGuestsToEntrance(int rideIndex);
// Joins the queue paths leading to each station's entrance to that station. Pending: nothing.
void ConnectRideEntranceQueues(int rideIndex);
// A maze opens its hedge walls facing each entrance and exit tile. Pending: nothing.
void OpenMazeWallsAtEntrances(int rideIndex);

// --- park: persons and news -----------------------------------------------------------------

// Every guest queuing for the ride leaves the queue. Pending: no queues form yet.
void EmptyRideQueues(int rideIndex);
// Every guest and staff member forgets the ride: previous ride, ride last considered, photo and
// voucher items, the ride-ridden bit, the looked-for ride and thoughts about it, and a person
// still inside is set down. Pending: no persons yet.
void ForgetRideInPersons(int rideIndex);
// Marks every news item of the type and subject as having lost its subject. Pending: no news.
void RemoveNewsSubject(std::uint8_t newsType, std::uint16_t subject);
inline constexpr std::uint8_t NewsItemTypeRide = 1;
