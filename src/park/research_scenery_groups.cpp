// The scenery groups that research makes available. Each list leads with the scenery window tab
// that the group opens; its items join as the scenery objects are designed.
#include "park/research.h"

namespace {

enum SceneryTabNumber : std::uint16_t {
    SceneryTabTrees,
    SceneryTabShrubs,
    SceneryTabTropicalTrees,
    SceneryTabGardens,
    SceneryTabPathItems,
    SceneryTabWalls,
    SceneryTabStatues,
    SceneryTabClassical,
    SceneryTabEgyptian,
    SceneryTabMine,
    SceneryTabMartian,
    SceneryTabWonderland,
    SceneryTabJurassic,
    SceneryTabSpooky,
    SceneryTabJungle,
    SceneryTabAbstract,
};

constexpr std::uint16_t End = 0xFFFF;
constexpr std::uint16_t Trees[] = {SceneryTabTrees, End};
constexpr std::uint16_t ShrubsAndOrnaments[] = {SceneryTabShrubs, End};
constexpr std::uint16_t Gardens[] = {SceneryTabGardens, End};
constexpr std::uint16_t PathItems[] = {SceneryTabPathItems, End};
constexpr std::uint16_t FencesAndWalls[] = {SceneryTabWalls, End};
constexpr std::uint16_t Classical[] = {SceneryTabClassical, End};
constexpr std::uint16_t Egyptian[] = {SceneryTabEgyptian, End};
constexpr std::uint16_t Martian[] = {SceneryTabMartian, End};
constexpr std::uint16_t Jungle[] = {SceneryTabJungle, End};
constexpr std::uint16_t Jurassic[] = {SceneryTabJurassic, End};
constexpr std::uint16_t Spooky[] = {SceneryTabSpooky, End};
constexpr std::uint16_t Mine[] = {SceneryTabMine, End};
constexpr std::uint16_t Wonderland[] = {SceneryTabWonderland, End};
constexpr std::uint16_t Abstract[] = {SceneryTabAbstract, End};
constexpr std::uint16_t StatuesAndFountains[] = {SceneryTabStatues, End};

}  // namespace

// In the order of the group names (TextSceneryGroupNameBase + group).
const std::uint16_t* const SceneryGroupItemLists[SceneryGroupCount] = {
    Trees, ShrubsAndOrnaments, Gardens, PathItems, FencesAndWalls, Classical, Egyptian, Martian,
    Jungle, Jurassic, Spooky, Mine, Wonderland, Abstract, StatuesAndFountains,
};
