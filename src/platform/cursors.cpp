// Cursors over the host's cursor routines; the pictures belong to the display's cursor images.
#include "platform/cursors.h"

#include <algorithm>
#include <iterator>

#include "platform/host.h"
#include "platform/shell.h"

// The picture of a cursor resource (pixels null for an unknown number). Defined with the cursor
// images beside the display code.
HostCursorImage CursorImageForResource(int resource);

namespace {

constexpr std::int32_t NotMade = -2;

std::int32_t LoadedCursors[CursorResourceCount] = {};
bool LoadedCursorsValid = false;

}  // namespace

std::int32_t LoadCursorResource(std::int32_t resourceNumber) {
    const std::int32_t* row = std::find(std::begin(CursorResourceNumbers), std::end(CursorResourceNumbers), resourceNumber);
    if (row == std::end(CursorResourceNumbers)) {
        return HostArrowCursor;
    }
    if (!LoadedCursorsValid) {
        std::fill(std::begin(LoadedCursors), std::end(LoadedCursors), NotMade);
        LoadedCursorsValid = true;
    }
    std::int32_t& loaded = LoadedCursors[row - std::begin(CursorResourceNumbers)];
    if (loaded == NotMade) {
        HostCursorImage image = CursorImageForResource(resourceNumber);
        std::int32_t made = image.pixels ? Host->createCursor(image) : -1;
        loaded = made < 0 ? HostArrowCursor : made;   // a failure is not tried again
    }
    return loaded;
}

void SetCurrentCursor(std::int32_t cursor) {
    CurrentCursor = cursor;
    Host->setCursor(cursor);
}

void ResetCursors() { LoadedCursorsValid = false; }
