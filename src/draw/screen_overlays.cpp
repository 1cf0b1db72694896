// The carried person's image and the rain, drawn last each frame and taken off at the next.
#include "draw/screen_overlays.h"

#include <span>

#include "draw/image_draw.h"
#include "draw/screen.h"
#include "platform/display.h"

// Draws the carried image and the rain straight into the screen's pixels and takes them off again.
// DrawScreenOverlays stores the rain level and tick, then RedrawScreenOverlays draws the image and
// has the viewport hook call DrawRainInRect for each visible part. Each rain pixel first puts its
// screen offset and old colour into QueuedPixels. RemoveScreenOverlays writes those bytes back and
// invalidates the image's rectangle, so it has to run before the picked-up image or its position
// changes.
ImageId PickedUpImage = NoPickedUpImage;
std::int16_t PickedUpImageX;
std::int16_t PickedUpImageY;
std::uint32_t QueuedPixels[MaxQueuedPixels];
std::int32_t QueuedPixelCount;

namespace {

// Stands in the column byte of a pattern row that has no streak pixel.
constexpr std::uint8_t NoRainPixel = 0xFF;

// The layout is width, height, then a column and colour pair for each row. Row 1 fills bytes 4 and
// 5 with column 0 and colour 14.
constexpr std::array<std::uint8_t, 2 + 2 * RainPatternSize> MakeRainPattern() {
    std::array<std::uint8_t, 2 + 2 * RainPatternSize> pattern{};
    pattern[0] = RainPatternSize;
    pattern[1] = RainPatternSize;
    constexpr std::uint8_t StreakColours[] = {12, 14, 16};   // rows 0-2, column 0
    for (int row = 0; row < RainPatternSize; ++row) {
        pattern[2 + 2 * row] = row < 3 ? 0 : NoRainPixel;
        pattern[3 + 2 * row] = row < 3 ? StreakColours[row] : 0;
    }
    return pattern;
}

// A row adds at most one pixel per pattern width, so the queue cannot overflow on any back buffer.
static_assert(RainQueueRowLimit + (MaxBackBufferWidth + RainPatternSize - 1) / RainPatternSize <= MaxQueuedPixels);

// A layer's phases at tick T: columns T + columnOffset, rows rowFactor x T + rowOffset.
struct RainLayer {
    std::uint32_t columnOffset = 0;
    std::uint32_t rowFactor = 0;
    std::uint32_t rowOffset = 0;
};

constexpr RainLayer LightRain[] = {
    {.columnOffset = 0u - 8, .rowFactor = 3, .rowOffset = 7},
    {.columnOffset = 0u - 24, .rowFactor = 4, .rowOffset = 13},
};
// The last two layers are those of light rain; heavy rain adds two that fall faster.
constexpr RainLayer HeavyRain[] = {
    {.columnOffset = 0, .rowFactor = 5, .rowOffset = 0},
    {.columnOffset = 0u - 16, .rowFactor = 6, .rowOffset = 5},
    {.columnOffset = 0u - 8, .rowFactor = 3, .rowOffset = 7},
    {.columnOffset = 0u - 24, .rowFactor = 4, .rowOffset = 13},
};

// The level and tick are kept here because the viewport hook passes its callback nothing but a
// rectangle, and so that RedrawScreenOverlays can repeat the same rain.
std::uint8_t ShownRainLevel;
std::uint32_t ShownRainTick;

// Levels other than 1 and 2 give an empty span, which callers take as no rain.
std::span<const RainLayer> RainLayersOfLevel(std::uint8_t rainLevel) {
    if (rainLevel == 1) return LightRain;
    if (rainLevel == 2) return HeavyRain;
    return {};
}

// The C++ remainder keeps the sign of the value, so the divisor is added once: -3 modulo 8 becomes
// 5. The divisor must be positive.
int Modulo(int value, int divisor) { return (value % divisor + divisor) % divisor; }

void DrawRainLayer(const RainLayer& layer, int left, int top, int right, int bottom) {
    const std::uint32_t tick = ShownRainTick;
    const int width = RainPattern[0];
    const int height = RainPattern[1];
    const auto columnPhase = static_cast<int>((tick + layer.columnOffset) % static_cast<std::uint32_t>(width));
    const auto rowPhase = static_cast<int>((layer.rowFactor * tick + layer.rowOffset) % static_cast<std::uint32_t>(height));
    const DrawingArea& screen = ScreenDrawingArea;
    const int pitch = screen.width + screen.lineSkip;
    for (int y = top; y < bottom; ++y) {
        // The limit is tested once per row, not per pixel; the assertion above guarantees that a
        // row started at the limit still fits the queue.
        if (QueuedPixelCount > RainQueueRowLimit) continue;
        // A growing phase moves the pattern down: with phase 7, its rows 0-2 land on screen rows
        // 7-9.
        const int row = Modulo(y - rowPhase, height);
        const std::uint8_t column = RainPattern[2 + 2 * row];
        if (column == NoRainPixel) continue;
        const std::uint8_t colour = RainPattern[3 + 2 * row];
        // Finds the first matching column at or right of left. With a width of 32, phase 12 and
        // left 100, -88 modulo 32 is 8, so x starts at 108. Counting from the screen's edge, not
        // the rectangle's, keeps the rain continuous across neighbouring parts.
        for (int x = left + Modulo(column + columnPhase - left, width); x < right; x += width) {
            const auto offset = static_cast<std::uint32_t>(y * pitch + x);
            // The old pixel is read before the streak covers it. Offset 1,000 over colour 5 is
            // stored as 256,005, which leaves 24 bits for the offset.
            QueuedPixels[QueuedPixelCount++] = offset << 8 | screen.bits[offset];
            screen.bits[offset] = colour;
        }
    }
}

}  // namespace

const std::array<std::uint8_t, 2 + 2 * RainPatternSize> RainPattern = MakeRainPattern();

void DrawRainInRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
    if (ScreenDrawingArea.bits == nullptr) return;
    left = std::max(left, 0);
    top = std::max(top, 0);
    // Clipping to the visible size keeps the offsets computed in DrawRainLayer inside the buffer,
    // as that layer does no checks of its own.
    right = std::min<std::int32_t>(right, ScreenWidth);
    bottom = std::min<std::int32_t>(bottom, ScreenHeight);
    if (left >= right || top >= bottom) return;
    for (const RainLayer& layer : RainLayersOfLevel(ShownRainLevel)) {
        DrawRainLayer(layer, left, top, right, bottom);
    }
}

void DrawScreenOverlays(std::uint8_t rainLevel, std::uint32_t tick) {
    ShownRainLevel = rainLevel;
    ShownRainTick = tick;
    RedrawScreenOverlays();
}

void RedrawScreenOverlays() {
    if (!ScreenReady) return;
    // The image comes first, so rain falls over it and the queue saves the image's pixels there.
    if (PickedUpImage != NoPickedUpImage) DrawImage(PickedUpImage, PickedUpImageX, PickedUpImageY, &ScreenDrawingArea);
    if (!RainLayersOfLevel(ShownRainLevel).empty()) {
        ScreenHooks.forEachVisibleViewportPart(DrawRainInRect);
    }
}

void RemoveScreenOverlays() {
    // While the screen is not ready the queue is kept, not emptied.
    if (!ScreenReady) return;
    const std::uint32_t number = PickedUpImage & ImageIdNumberMask;
    if (PickedUpImage != NoPickedUpImage && number < static_cast<std::uint32_t>(ImageCount)) {
        // The image's own pixels were not saved, so its area is invalidated to be drawn again. At
        // x 100 with xOffset -8 and width 16, that is columns 92 up to but not including 108.
        const ImageRecord& image = ImageTable[number];
        const std::int32_t left = PickedUpImageX + image.xOffset;
        const std::int32_t top = PickedUpImageY + image.yOffset;
        ScreenHooks.invalidateScreenRect(left, top, left + image.width, top + image.height);
    }
    const DrawingArea& screen = ScreenDrawingArea;
    const auto screenBytes = static_cast<std::uint32_t>((screen.width + screen.lineSkip) * screen.height);
    for (std::int32_t index = 0; index < QueuedPixelCount; ++index) {
        const std::uint32_t offset = QueuedPixels[index] >> 8;
        // The bound skips offsets that lie past the end of the present buffer. The cast keeps the
        // low 8 bits, the saved colour.
        if (offset < screenBytes) screen.bits[offset] = static_cast<std::uint8_t>(QueuedPixels[index]);
    }
    // The bytes written back are not marked as dirty one by one; a full redraw is requested for
    // them instead.
    FullRedrawRequested = 1;
    QueuedPixelCount = 0;
}

// Drops the entries without writing them back, for when the buffer they came from has been
// replaced.
void ForgetQueuedPixels() { QueuedPixelCount = 0; }

void ResetScreenOverlayState() {
    PickedUpImage = NoPickedUpImage;
    PickedUpImageX = 0;
    PickedUpImageY = 0;
    QueuedPixelCount = 0;
    ShownRainLevel = 0;
    ShownRainTick = 0;
}
