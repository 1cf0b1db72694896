// Paths built through the path command, seen through a viewport with the generated art: the
// joined paths and the queue show, and the picture is written for a look.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "asset_art.h"
#include "asset_tables.h"
#include "core/game_command.h"
#include "core/game_command_pause.h"
#include "core/park_state.h"
#include "draw/image_store.h"
#include "park_picture.h"
#include "render/paint_recording.h"
#include "support/image_set.h"
#include "world/footpath_commands.h"
#include "world/footpath_connect.h"
#include "world/footpath_hooks.h"
#include "world/land.h"
#include "world/map_selection.h"
#include "world/map_store.h"
#include "world/sprite_table.h"
#include "world/view_rotation.h"

namespace {

constexpr int First = 60;   // tiles
constexpr int Last = 68;

Money Place(int tileX, int tileY, int height, int type, int slope = 0, int addition = 0) {
    GameCommandArgs args;
    args.values[PlaceFootpathArgX] = tileX * TileSize;
    args.values[PlaceFootpathArgY] = tileY * TileSize;
    args.values[PlaceFootpathArgHeight] = height;
    args.values[PlaceFootpathArgType] = type;
    args.values[PlaceFootpathArgSlope] = slope;
    args.values[PlaceFootpathArgAddition] = addition;
    return DoGameCommand(GameCommandPlaceFootpath, GameCommandFlagApply | GameCommandFlagNoCost, args);
}

class PathPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetParkStateBlock();
        InitMapElements();
        ResetSprites();
        ResetMapSelection();
        ResetFootpathHooks();
        ResetGameCommands();
        InstallFootpathCommands();
        ResetPathConnectionList();
        GamePausedFlags = 0;
        for (int tile = 0; tile < MapTileCount; ++tile) {
            MapTilePointers[tile]->data[3] = OwnershipLandOwned;
        }
        base = GetSurfaceElement(First * TileSize, First * TileSize)->baseHeight;
    }
    void TearDown() override {
        ResetFootpathHooks();
        ResetGameCommands();
        ViewRotation = 0;
        UnloadSpriteData();
    }
    // The generated art of every image the painters enter over the patch, in every rotation.
    static void InstallArt() {
        AssetCatalogue catalogue;
        std::string error;
        ASSERT_TRUE(BuildGameAssetCatalogue(catalogue, error)) << error;
        std::set<int> numbers{PaletteImage};
        for (int rotation = 0; rotation < 4; ++rotation) {
            for (int y = First - 8; y <= Last + 8; ++y) {
                for (int x = First - 8; x <= Last + 8; ++x) {
                    for (const PaintRecordedImage& record : RecordTilePaint(x * TileSize, y * TileSize, rotation, 0)) {
                        numbers.insert(static_cast<int>(record.image & ImageIdNumberMask));
                    }
                }
            }
        }
        ImageSet set;
        set.AddColourMaps();
        for (int number : numbers) {
            PaintedImage image = PaintAsset(catalogue, number);
            set.Add(ImageSetEntry{.number = number, .width = image.width, .height = image.height,
                                  .xOffset = image.xOffset, .yOffset = image.yOffset, .flags = image.flags,
                                  .pixels = image.pixels, .covered = image.covered},
                    image.encoding == PaintedRowRuns ? ImageSetRowRuns : ImageSetPlain);
        }
        Index = set.IndexBytes();   // the table reads them in place
        Data = set.DataBytes();
        ASSERT_TRUE(InstallImageTable(Index, Data));
    }
    int base = 0;
    static inline std::vector<std::uint8_t> Index;
    static inline std::vector<std::uint8_t> Data;
};

TEST_F(PathPictureTest, JoinedPathsAndAQueueShowThroughTheViewport) {
    int cx = (First + Last) / 2 * TileSize + 16;
    for (int x = First; x <= Last; ++x) {
        ASSERT_NE(Place(x, First + 2, base, 1), GameCommandFailure) << x;      // a footpath across
    }
    for (int y = First + 3; y <= First + 5; ++y) {
        ASSERT_NE(Place(First + 3, y, base, 1, 0, y == First + 4 ? 1 : 0), GameCommandFailure);   // a branch with lamps
        ASSERT_NE(Place(First + 4, y, base, 1), GameCommandFailure);                             // a 2-wide square
    }
    for (int x = First + 1; x <= First + 6; ++x) {
        ASSERT_NE(Place(x, Last - 1, base + 2, 0), GameCommandFailure) << x;   // a raised queue line
    }
    ASSERT_NE(Place(Last - 1, First + 4, base + 2, 1), GameCommandFailure);     // a raised footpath, with edging
    InstallArt();
    for (int rotation = 0; rotation < 4; ++rotation) {
        SCOPED_TRACE(rotation);
        ParkPicture withPaths = RenderParkPicture(cx, cx, base * 4, rotation, 0, 0, 640, 480);
        std::string error;
        std::string file = ::testing::TempDir() + "paths_r" + std::to_string(rotation) + ".png";
        ASSERT_TRUE(WriteParkPicture(file, withPaths, error)) << error;
        // The same view with every path hidden from the painters.
        MapElementPainter painter = MapElementPainters[MapElementTypePath];
        MapElementPainters[MapElementTypePath] = PaintElementNothing;
        ParkPicture bare = RenderParkPicture(cx, cx, base * 4, rotation, 0, 0, 640, 480);
        MapElementPainters[MapElementTypePath] = painter;
        int changed = 0;
        for (std::size_t i = 0; i < bare.pixels.size(); ++i) {
            changed += bare.pixels[i] != withPaths.pixels[i];
        }
        // About 27 tiles of path at some 500 pixels each.
        EXPECT_GT(changed, 27 * 300);
    }
}

}  // namespace
