// The effects' generated art: puffs, debris, balloons, clouds, splashes, flares, fountain arcs,
// litter and water birds, drawn around the sprite's own point.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "iso_canvas.h"
#include "land_art.h"
#include "palette_art.h"
#include "render/assets.h"
#include "world/direction.h"

namespace {

// These are ramp numbers for RampColour and FillBox, not palette entries; the shade is passed
// separately.
constexpr int Grey = 0;
constexpr int Yellow = 4;
constexpr int Orange = 5;
constexpr int Brown = 7;
constexpr int Red = 9;
constexpr int LightBlue = 13;
constexpr int Sand = 17;

// Clamping keeps the result within the twelve entries from SecondaryRemapFirst, however far the
// shading runs.
std::uint8_t SecondaryRemap(int shade) { return static_cast<std::uint8_t>(SecondaryRemapFirst + std::clamp(shade, 0, 11)); }

// A disc in view pixels around (cx, cy); `density` 0..256 thins it out for smoke and spray.
void Disc(IsoCanvas& canvas, double cx, double cy, double radius, int ramp, int shade, int density = 256, int seed = 0) {
    // Rounded up so the square searched contains the whole disc; the distance test then cuts its
    // corners.
    const int r = static_cast<int>(std::ceil(radius));
    for (int dy = -r; dy <= r; ++dy) {
        for (int dx = -r; dx <= r; ++dx) {
            const double d = std::hypot(dx, dy);
            if (d > radius) continue;
            const int x = static_cast<int>(std::lround(cx)) + dx;
            const int y = static_cast<int>(std::lround(cy)) + dy;
            // The noise decides pixel by pixel what is left out, and a density of 256 skips the
            // test for a solid disc. Passing the frame in the seed changes the pattern of holes
            // between frames.
            if (density < 256 && ArtNoise(x, y, seed) >= density) continue;
            // Raises the shade toward the upper left and lowers it toward the lower right: with
            // radius 4, the pixel at dx = dy = -2 gets 2 more. The floor of 1 keeps tiny radii
            // from exaggerating the slope or dividing by zero.
            const int lit = shade + static_cast<int>(std::lround(2.0 * (-dx - dy) / std::max(1.0, radius)));
            canvas.Set(x, y, RampColour(ramp, lit));
        }
    }
}

void Puff(IsoCanvas& canvas, int frame) {   // frames 1..13: grows, rises and thins
    const double t = frame / 13.0;
    // At frame 13 t is 1: the disc is centred 12 pixels up with radius 9 and density 76.
    Disc(canvas, 0, -4 - 8 * t, 3 + 6 * t, Grey, 9, static_cast<int>(256 - 180 * t), frame);
}

// Debris: a small slab seen from a turning angle, in the two recoloured ranges.
void Debris(IsoCanvas& canvas, int set, int frame) {
    // Twelve frames of 30 degrees make a full turn; adding the set starts each set at a different
    // angle.
    const double angle = frame * std::numbers::pi / 6 + set;
    const double length = 3 + set % 3;
    const double width = 1.5 + set % 2;
    for (int dy = -6; dy <= 6; ++dy) {
        for (int dx = -6; dx <= 6; ++dx) {
            const double u = dx * std::cos(angle) + dy * std::sin(angle);
            // u runs along the slab and v across it. Doubling the dy part flattens the slab: at
            // angle 0 with width 1.5, the limit of 3 lets through only dy from -1 to 1.
            const double v = -dx * std::sin(angle) + dy * std::cos(angle) * 2;
            if (std::abs(u) > length || std::abs(v) > width * 2) continue;
            canvas.Set(dx, dy - 2, u > 0 ? RampColour(RemapRamp, 7 - dy / 3) : SecondaryRemap(6 - dy / 3));
        }
    }
}

void Balloon(IsoCanvas& canvas, int index) {
    if (index < 8) {   // floating, swaying on its string
        const double sway = std::sin(index * std::numbers::pi / 4) * 1.5;
        // The sway grows with height, so the string's foot stays on the sprite's point while its
        // top follows the balloon.
        for (int y = 0; y < 10; ++y) canvas.Set(static_cast<int>(std::lround(sway * y / 10)), -y, RampColour(Grey, 3));
        for (int dy = -6; dy <= 6; ++dy) {
            for (int dx = -5; dx <= 5; ++dx) {
                // An ellipse with half axes 5 and 6, multiplied out to stay in integers: dx 5, dy
                // 0 gives exactly 900 and is kept, while dx 5, dy 1 gives 925 and is dropped.
                if (dx * dx * 36 + dy * dy * 25 > 900) continue;
                canvas.Set(static_cast<int>(std::lround(sway)) + dx, -17 + dy, RampColour(RemapRamp, 7 - (dx + dy) / 3));
            }
        }
        return;
    }
    const int burst = index - 8;   // bursting: shreds flying apart
    for (int piece = 0; piece < 8; ++piece) {
        const double a = piece * std::numbers::pi / 4;
        const double d = 2 + burst * 2.5;
        // Pieces shrink as they fly out, from radius 2 at distance 2 to 0.6 at distance 12 four
        // frames later. The floor of 0.6 still leaves one pixel; without it the radius would turn
        // negative from burst frame 6.
        Disc(canvas, std::cos(a) * d, -17 + std::sin(a) * d, std::max(0.6, 2 - burst * 0.35), RemapRamp, 7);
    }
}

void Cloud(IsoCanvas& canvas, int frame) {   // 18 frames: a dark billow that swells and fades
    const double t = frame / 17.0;
    for (int lobe = 0; lobe < 5; ++lobe) {
        const double a = lobe * 2 * std::numbers::pi / 5 + t;
        // All offsets are scaled by t, so the five lobes start as one disc and drift apart. Seeds
        // step by 7 per frame and by 1 per lobe, so no two discs share a seed.
        Disc(canvas, std::cos(a) * 10 * t, -14 - 14 * t + std::sin(a) * 6 * t, 5 + 10 * t, Grey, 4 - lobe % 2,
             static_cast<int>(256 - 200 * t), lobe + frame * 7);
    }
}

void Splash(IsoCanvas& canvas, int frame) {   // 28 frames: drops thrown up and falling back
    const double t = frame / 27.0;
    for (int drop = 0; drop < 12; ++drop) {
        const double a = drop * 2 * std::numbers::pi / 12;
        const double out = 4 + 20 * t;
        // A parabola that is 0 at the first and last frame and peaks halfway, at 8.4, 12 or 15.6
        // pixels depending on drop % 3.
        const double up = 48 * t * (1 - t) * (0.7 + 0.3 * (drop % 3));
        Disc(canvas, std::cos(a) * out, std::sin(a) * out / 2 - up, 1.6, LightBlue, 9 - drop % 3);
    }
    Disc(canvas, 0, 0, 3 + 10 * t, LightBlue, 10, static_cast<int>(200 - 150 * t), frame);
}

void Flare(IsoCanvas& canvas, int frame) {   // 31 frames: a flash that grows and burns down
    const double t = frame / 30.0;
    const double size = 4 + 14 * std::sin(t * std::numbers::pi);
    // Subtracting the size keeps the lower edge 6 + 50t pixels above the point as the flash swells
    // from 4 to 18 and back. The orange and yellow discs must follow, as each is drawn over the
    // one before.
    Disc(canvas, 0, -size - 6 - 50 * t, size, Red, 6, 256 - static_cast<int>(150 * t), frame);
    Disc(canvas, 0, -size - 6 - 50 * t, size * 0.65, Orange, 8);
    Disc(canvas, 0, -size - 6 - 50 * t, size * 0.3, Yellow, 10);
}

// A fountain's arc toward a heading: the water's front at frame f of 16, with its trail.
void JetArc(IsoCanvas& canvas, int heading, int frame) {
    const DirectionDelta& delta = DirectionDeltas[heading];
    // t runs from 0 at the nozzle to 1 at the far end of the heading's delta; the height starts at
    // 6, peaks at 16 halfway and returns to 6.
    auto at = [&](double t) { return WorldPoint{delta.x * t, delta.y * t, 6 + 40 * t * (1 - t)}; };
    const double front = (frame + 1) / 16.0;
    // The trail covers at most 0.45 of the arc and is shorter at first: frame 0 spans 0 to 0.0625,
    // frame 15 spans 0.55 to 1.
    const double back = std::max(0.0, front - 0.45);
    constexpr int Steps = 12;
    for (int i = 0; i < Steps; ++i) {
        const double a = back + (front - back) * i / Steps;
        const double b = back + (front - back) * (i + 1) / Steps;
        // The shade rises from 7 at the tail to 10 at the front.
        canvas.DrawLine(at(a), at(b), RampColour(LightBlue, 7 + i * 4 / Steps), 1.6);
    }
}

void LitterPiece(IsoCanvas& canvas, int type, int turned) {
    switch (type) {
    case 0:
    case 1:   // vomit
        for (int blob = 0; blob < 3; ++blob) {
            Disc(canvas, (blob - 1) * (turned ? -2 : 2) + type, blob - 1, 2.2 - blob * 0.4, Sand + 0 * type, 4 + blob);
        }
        break;
    case 2:   // empty can
        canvas.FillBox({-1, -3, 0}, {1, 3, 2}, Red, 6);
        if (turned) canvas.FillBox({-3, -1, 0}, {3, 1, 2}, Red, 7);
        break;
    case 3:   // rubbish
        // The four bits form a two by two grid, at x -1 and 2 and two rows apart; the turned piece
        // sits one pixel lower.
        for (int bit = 0; bit < 4; ++bit) Disc(canvas, (bit % 2) * 3 - 1, bit / 2 * 2 - 1 + turned, 1.2, Grey, 8 - bit);
        break;
    default:   // empty burger box
        canvas.FillBox({-2, -2, 0}, {2, 2, 2}, turned ? Brown : Sand, 7);
        break;
    }
}

// A water bird: pose 0 swimming, 1-3 diving, 4-7 preening, 8-13 flying; facing one of four ways.
void WaterBird(IsoCanvas& canvas, int pose, int facing) {
    // Facings 0 and 3 look left on the screen, 1 and 2 right; head, beak and tail are mirrored by
    // this sign.
    const double fx = facing == 0 || facing == 3 ? -1 : 1;
    const int body = 10;
    if (pose >= 8) {
        // The six flying poses step by 60 degrees, one full wing beat: the tips go to 0, 4.3, 4.3,
        // 0, -4.3 and -4.3.
        const double wing = std::sin((pose - 8) * std::numbers::pi / 3) * 5;
        Disc(canvas, 0, -3, 2.5, Grey, body);
        canvas.DrawLine({0, 0, 3}, {-6, 6, 3 + wing}, RampColour(Grey, body - 1), 1.4);
        canvas.DrawLine({0, 0, 3}, {6, -6, 3 + wing}, RampColour(Grey, body - 1), 1.4);
        canvas.Set(static_cast<int>(4 * fx), -4, RampColour(Orange, 7));
        return;
    }
    const double sink = pose >= 1 && pose <= 3 ? pose * 1.5 : 0;
    Disc(canvas, 0, -2 + sink, 3, Grey, body);
    if (pose >= 1 && pose <= 3) {   // tail up, head under
        canvas.Set(static_cast<int>(-3 * fx), -4, RampColour(Grey, body));
        return;
    }
    // Preening raises the head step by step, from 0.8 at pose 4 to 3.2 at pose 7; swimming leaves
    // it at 0. Diving poses have already returned, so they get no head.
    const double lift = pose >= 4 ? (pose - 3) * 0.8 : 0;
    Disc(canvas, 3 * fx, -5 - lift, 1.6, Grey, body + 1);
    canvas.Set(static_cast<int>(5 * fx), static_cast<int>(-5 - lift), RampColour(Orange, 7));
}

}  // namespace

PaintedImage PaintEffectArt(const AssetRow& row, int index, int) {
    IsoCanvas canvas;
    // The param's upper bits let a row start partway through a sequence: a balloon row with first
    // frame 8 begins at the burst.
    index += row.param >> EffectArtFirstFrameShift;
    switch (row.param & 0xFF) {
    case EffectArtPuff: Puff(canvas, index + 1); break;
    case EffectArtCrashParticles: Debris(canvas, index / 12, index % 12); break;
    case EffectArtBalloon: Balloon(canvas, index); break;
    case EffectArtCloud: Cloud(canvas, index); break;
    case EffectArtSplash: Splash(canvas, index); break;
    case EffectArtFlare: Flare(canvas, index); break;
    // Sixteen frames per heading: index 20 is heading 1, frame 4. The other cases split their
    // index the same way with their own frame counts.
    case EffectArtFountainJets: JetArc(canvas, index / 16, index % 16); break;
    case EffectArtLitter: LitterPiece(canvas, index / 2, index % 2); break;
    // Any remaining effect value is drawn as a bird, with the four facings of a pose side by side:
    // index 34 is pose 8, facing 2.
    default: WaterBird(canvas, index / 4, index % 4); break;
    }
    return canvas.Finish();
}
