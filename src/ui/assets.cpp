// The window system's images: the size grip that resizable windows show in their corner.
#include "ui/assets.h"

namespace {

constexpr AssetRow UiRows[] = {
    {.first = SizeGripImage, .art = AssetArtSizeGrip, .depicts = "size grip of resizable windows, in the remap range"},
};

}  // namespace

std::span<const AssetRow> UiAssetRows() { return UiRows; }
