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
#include "generated_images.h"
#include "world/footpath_test_support.h"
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
constexpr std::uint16_t Flags = GameCommandFlagApply | GameCommandFlagNoCost;

class PathPictureTest : public FootpathTest {
protected:
    void SetUp() override {
        FootpathTest::SetUp();
        ResetSprites();
        base = Surface(First, First).baseHeight;
    }
    void TearDown() override {
        FootpathTest::TearDown();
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
        GeneratedImages images = BuildGeneratedImages(catalogue, numbers);
        Index = std::move(images.index);   // the table reads them in place
        Data = std::move(images.data);
        ASSERT_TRUE(InstallImageTable(Index, Data));
    }
    int base = 0;
    static inline std::vector<std::uint8_t> Index;
    static inline std::vector<std::uint8_t> Data;
};

TEST_F(PathPictureTest, JoinedPathsAndAQueueShowThroughTheViewport) {
    int cx = (First + Last) / 2 * TileSize + 16;
    for (int x = First; x <= Last; ++x) {
        ASSERT_NE(Place(x, First + 2, base, 1, 0, 0, 0, Flags), GameCommandFailure) << x;      // a footpath across
    }
    for (int y = First + 3; y <= First + 5; ++y) {
        ASSERT_NE(Place(First + 3, y, base, 1, 0, y == First + 4 ? 1 : 0, 0, Flags), GameCommandFailure);   // a branch with lamps
        ASSERT_NE(Place(First + 4, y, base, 1, 0, 0, 0, Flags), GameCommandFailure);                             // a 2-wide square
    }
    for (int x = First + 1; x <= First + 6; ++x) {
        ASSERT_NE(Place(x, Last - 1, base + 2, 0, 0, 0, 0, Flags), GameCommandFailure) << x;   // a raised queue line
    }
    ASSERT_NE(Place(Last - 1, First + 4, base + 2, 1, 0, 0, 0, Flags), GameCommandFailure);     // a raised footpath, with edging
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
