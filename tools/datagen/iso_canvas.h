// Drawing isometric shapes for the generated art: world points in the painter's frame (x and y
// as in rotation 0, z up) projected onto a canvas around the image's reference point, filled by
// polygons sampled at pixel centres so that neighbouring shapes tile without gaps or overlaps.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "asset_art.h"

struct WorldPoint {
    double x = 0;
    double y = 0;
    double z = 0;
};

struct ViewPointF {
    double x = 0;
    double y = 0;
};

// The projection of rotation 0, relative to the reference point.
inline ViewPointF ProjectPoint(const WorldPoint& p) { return {p.y - p.x, (p.x + p.y) / 2 - p.z}; }

// Palette entry of a shade 0..11 of one of the palette's ramps.
std::uint8_t RampColour(int ramp, int shade);
inline constexpr int RemapRamp = -1;   // the primary remap range 243..254 as a ramp

class IsoCanvas {
public:
    IsoCanvas();
    void Set(int viewX, int viewY, std::uint8_t colour);
    std::uint8_t Get(int viewX, int viewY) const;
    bool Covered(int viewX, int viewY) const;

    // Fills the convex polygon; `shade` gives the colour of a pixel from the world point it shows
    // (0 leaves the pixel alone).
    void FillPolygon(std::span<const WorldPoint> corners, const std::function<std::uint8_t(const WorldPoint&)>& shade);
    void FillPolygon(std::span<const WorldPoint> corners, std::uint8_t colour);
    // A box from `low` to `high`: its top, its high-x side and its high-y side.
    void FillBox(const WorldPoint& low, const WorldPoint& high, int ramp, int shade);
    // A line of about `width` pixels between two world points.
    void DrawLine(const WorldPoint& a, const WorldPoint& b, std::uint8_t colour, double width = 1.0);

    // The covered pixels cropped, as row runs; a one-pixel empty image when nothing was drawn.
    PaintedImage Finish() const;

private:
    std::vector<std::uint8_t> pixels_;
    std::vector<std::uint8_t> covered_;
};

// A small hash noise 0..255 of integer coordinates.
int ArtNoise(int x, int y, int seed);
