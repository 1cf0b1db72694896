/*
 * Follows news items from posting, through the queue shown in the ticker, into the archive. Post
 * formats a string into the queue, UpdateNews or the game tick ages the front item, and
 * ArchiveNewsItem moves it on. Other tests cover subjects that disappear, campaign news, the check
 * on stored items and the sound. The lists live in the park state block, so the fixtures clear it
 * along with the hook and step tables.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/date.h"
#include "core/game_start.h"
#include "core/game_steps.h"
#include "core/game_tick.h"
#include "core/saved_game_checks.h"
#include "draw/text_arg_strings.h"
#include "park/finance.h"
#include "park/news.h"
#include "park/park_install.h"
#include "ui/sound_test_support.h"

namespace {

// This text is nothing but one string argument, so a posted item reads exactly as the test wrote
// it.
constexpr TextId TextPlainString = 1297;   // "{132}"

std::vector<std::uint32_t> SubjectsOpened;

class NewsTest : public testing::Test {
protected:
    void SetUp() override {
        ResetParkStateBlock();
        ResetNewsHooks();
        ResetGameSteps();
        ResetParkChecks();
        ResetTextArgStrings();
        ScreenModeFlags = 0;
        SubjectsOpened.clear();
    }
    void TearDown() override {
        ResetNewsHooks();
        ResetGameSteps();
        ResetParkChecks();
        ResetFinanceHooks();
        ResetTextArgStrings();
        ScreenModeFlags = 0;
    }

    // An item whose text is `text`, through the shared arguments as every caller posts one.
    static void Post(const std::string& text, std::uint32_t subject = 0, NewsItemType type = NewsItemTypeLocation) {
        // AddNewsItem formats from the shared arguments, so the handle has to be in place before
        // the call. The finished text is copied into the item, and the argument strings may be
        // reset afterwards.
        const std::uint32_t handle = TextArgString(text.c_str());
        std::memcpy(TextFormatArgs, &handle, sizeof handle);
        AddNewsItem(type, subject, TextPlainString);
    }
    static std::string Text(const NewsItem& item) { return reinterpret_cast<const char*>(item.text); }
    // Archived items lie without gaps from slot 0, so the first empty slot ends the count. The
    // bound is needed because a full archive has no empty slot.
    static int CountArchived() {
        int count = 0;
        while (count < OldNewsItemSlots && OldNewsItems[count].type != NewsItemTypeNone) ++count;
        return count;
    }
};

TEST_F(NewsTest, AnItemIsFormattedAndDatedAtTheEndOfTheQueue) {
    MonthsElapsed = 9;           // the second month of the second year: 30 days
    MonthProgress = 0x8000;      // half way: 15 days gone
    Post("first");
    Post("second", 0x00200010, NewsItemTypeLocation);
    ASSERT_EQ(CountQueuedNews(), 2);
    const NewsItem item = NewsQueue[1];
    EXPECT_EQ(Text(item), "second");
    EXPECT_EQ(item.type, NewsItemTypeLocation);
    // The subject of a location item packs two coordinates, x in the low 16 bits and y in the high
    // 16, which the last two checks take apart as 0x10 and 0x20.
    EXPECT_EQ(item.subject, 0x00200010u);
    EXPECT_EQ(item.month, 9);
    // Days count from 1: fifteen days gone means the sixteenth.
    EXPECT_EQ(item.day, 16);
    EXPECT_EQ(item.ticksShown, 0);
    EXPECT_EQ(NewsQueue[2].type, NewsItemTypeNone);
    const NewsLocation place = GetNewsSubjectLocation(item);
    EXPECT_EQ(place.x, 0x10);
    EXPECT_EQ(place.y, 0x20);
}

TEST_F(NewsTest, AnEleventhItemArchivesTheTickersItemAtOnce) {
    for (int i = 0; i < 10; ++i) Post("item " + std::to_string(i));
    // A mark on the front item, to show that it is archived as it stands, with its display time.
    NewsQueue[0].ticksShown = 3;
    Post("eleventh");
    EXPECT_EQ(CountQueuedNews(), 10);
    EXPECT_EQ(Text(NewsQueue[0]), "item 1");
    EXPECT_EQ(Text(NewsQueue[9]), "eleventh");
    EXPECT_EQ(NewsQueue[NewsQueueItems].type, NewsItemTypeNone);
    ASSERT_EQ(CountArchived(), 1);
    EXPECT_EQ(Text(OldNewsItems[0]), "item 0");
    EXPECT_EQ(OldNewsItems[0].ticksShown, 3);
}

TEST_F(NewsTest, AFullArchiveDropsItsOldest) {
    // Posts items 0 to 51 into 50 slots. Items 0 and 1 fall out, the rest move down, and item 2
    // ends up as the oldest.
    for (int i = 0; i < OldNewsItemSlots + 2; ++i) {
        Post("item " + std::to_string(i));
        ArchiveNewsItem();
        ResetTextArgStrings();
    }
    EXPECT_EQ(CountQueuedNews(), 0);
    ASSERT_EQ(CountArchived(), OldNewsItemSlots);
    EXPECT_EQ(Text(OldNewsItems[0]), "item 2");
    EXPECT_EQ(Text(OldNewsItems[OldNewsItemSlots - 1]), "item 51");
    ArchiveNewsItem();   // an empty queue archives nothing
    EXPECT_EQ(Text(OldNewsItems[OldNewsItemSlots - 1]), "item 51");
}

TEST_F(NewsTest, TheTickerTimeShortensAsTheQueueGrows) {
    struct Case {
        int queued;
        int ticks;
    };
    for (const Case c : {Case{1, 384}, Case{2, 320}, Case{3, 320}, Case{4, 288}, Case{5, 288}, Case{6, 256}, Case{10, 256}}) {
        ResetParkStateBlock();
        for (int i = 0; i < c.queued; ++i) Post("x");
        // Stops one update short of the limit: the item must still be in the ticker, and the
        // single update after the checks archives it.
        for (int tick = 1; tick < c.ticks; ++tick) UpdateNews();
        EXPECT_EQ(NewsQueue[0].ticksShown, c.ticks - 1) << c.queued << " queued";
        EXPECT_EQ(CountArchived(), 0) << c.queued << " queued";
        UpdateNews();
        EXPECT_EQ(CountArchived(), 1) << c.queued << " queued";
        EXPECT_EQ(CountQueuedNews(), c.queued - 1);
        ResetTextArgStrings();
    }
}

TEST_F(NewsTest, TheGameTickRunsTheTicker) {
    InstallPark();
    Post("a");
    Post("b");
    RunGameTick();
    RunGameTick();
    EXPECT_EQ(NewsQueue[0].ticksShown, 2);
    // Two ticks have already run, so this brings the total to 320, the time for an item with one
    // more behind it. "b" is then alone and gets 384.
    for (int tick = 2; tick < 320; ++tick) RunGameTick();
    EXPECT_EQ(Text(NewsQueue[0]), "b") << "the first went to the archive after 320 ticks";
    for (int tick = 0; tick < 384; ++tick) RunGameTick();
    EXPECT_EQ(CountQueuedNews(), 0);
    EXPECT_EQ(CountArchived(), 2);
}

TEST_F(NewsTest, ALongTextIsCutTo255Bytes) {
    // The text is cut to leave room for the terminator, which Text relies on to find the end.
    Post(std::string(300, 'a'));
    const NewsItem& item = NewsQueue[0];
    EXPECT_EQ(Text(item), std::string(255, 'a'));
}

TEST_F(NewsTest, ARemovedSubjectKeepsItsTextAndOpensNothing) {
    NewsSubjectOpeners[NewsItemTypeGuest] = [](std::uint32_t subject) { SubjectsOpened.push_back(subject); };
    Post("archived guest", 7, NewsItemTypeGuest);
    ArchiveNewsItem();
    Post("queued guest", 7, NewsItemTypeGuest);
    Post("another guest", 8, NewsItemTypeGuest);
    Post("a ride of that number", 7, NewsItemTypeRide);
    // A match needs both type and number, so guest 8 and ride 7 keep their subjects. Queue and
    // archive are both searched, as either can still be clicked.
    RemoveNewsSubject(NewsItemTypeGuest, 7);
    EXPECT_TRUE(OldNewsItems[0].flags & NewsItemFlagSubjectRemoved);
    EXPECT_TRUE(NewsQueue[0].flags & NewsItemFlagSubjectRemoved);
    EXPECT_FALSE(NewsQueue[1].flags & NewsItemFlagSubjectRemoved);
    EXPECT_FALSE(NewsQueue[2].flags & NewsItemFlagSubjectRemoved);
    EXPECT_EQ(Text(OldNewsItems[0]), "archived guest");
    OpenNewsSubject(OldNewsItems[0]);
    OpenNewsSubject(NewsQueue[0]);
    EXPECT_EQ(GetNewsSubjectLocation(NewsQueue[0]).x, NewsLocation::LocationNone);
    OpenNewsSubject(NewsQueue[1]);
    OpenNewsSubject(NewsQueue[2]) /* no ride window yet */;
    // Guest 7 is marked as removed and the ride type has no opener here, so the one call comes
    // from guest 8.
    EXPECT_EQ(SubjectsOpened, std::vector<std::uint32_t>{8});
}

TEST_F(NewsTest, TheEndOfACampaignIsNews) {
    InstallPark();
    // Set directly without the top bit, so this is the last week and a single tick ends the
    // campaign.
    MarketingCampaignWeeks[MarketingCampaignFreeFoodOrDrink] = 1;
    MarketingCampaignSubjects[MarketingCampaignFreeFoodOrDrink] = 0;
    TickMarketingCampaigns();
    ASSERT_EQ(CountQueuedNews(), 1);
    EXPECT_EQ(NewsQueue[0].type, NewsItemTypeMoney);
    EXPECT_EQ(NewsQueue[0].subject, FinancesTabMarketing);
    EXPECT_EQ(Text(NewsQueue[0]), "Your marketing campaign for free Balloons has finished");
}

TEST_F(NewsTest, ClearNewsEmptiesBothListsAndTheComplaintCooldowns) {
    InstallPark();
    Post("a");
    ArchiveNewsItem();
    Post("b");
    // Non-zero values make it visible whether the step clears them.
    std::memset(ComplaintNewsCooldowns, 9, sizeof ComplaintNewsCooldowns);
    RunGameStep(GameStepClearNews);
    EXPECT_EQ(CountQueuedNews(), 0);
    EXPECT_EQ(CountArchived(), 0);
    for (std::uint8_t cooldown : ComplaintNewsCooldowns) EXPECT_EQ(cooldown, 0);
}

TEST_F(NewsTest, AStoredItemOfAnUnknownTypeIsRefused) {
    InstallPark();
    static ParkStateBlock block;
    std::memset(&block, 0, sizeof block);
    EXPECT_TRUE(CheckStoredNews(block));
    // The archive's last slot, to show that the check accepts a known type at the far end.
    block.oldNewsItems[OldNewsItemSlots - 1].type = NewsItemTypeAward;
    EXPECT_TRUE(CheckStoredNews(block));
    // The first value past the valid types, placed behind empty slots: the check must not stop at
    // the first empty one.
    block.newsQueue[3].type = NewsItemTypeCount;
    EXPECT_FALSE(CheckStoredNews(block));
    EXPECT_FALSE(ParkCheckRoutines[ParkCheckNews](block)) << "the load runs it";
}

}  // namespace

namespace {

class NewsSoundTest : public SoundLogicTest {
protected:
    void TearDown() override {
        ResetGameSteps();
        ResetTextArgStrings();
        // Runs last, after this class has undone its own installs.
        SoundLogicTest::TearDown();
    }
    static void PostAndTick(int ticks) {
        AddNewsItem(NewsItemTypeMoney, 0, TextNewsDate);
        for (int tick = 0; tick < ticks; ++tick) RunGameTick();
    }
};

TEST_F(NewsSoundTest, TheNewsSoundPlaysCentredOnAnItemsFirstTickAndNeverOnTheTitleScreen) {
    OpenSound();
    ResetGameSteps();
    InstallPark();
    ResetParkStateBlock();
    ScreenModeFlags = ScreenModeFlagTitle;
    PostAndTick(3);
    EXPECT_FALSE(EffectSound(0).present) << "the title screen";
    // Takes the title screen's item out of the queue, so the next one posted is at the front and
    // has its first tick at once.
    ArchiveNewsItem();
    ScreenModeFlags = 0;
    PostAndTick(1);
    const HeadlessSound sound = EffectSound(0);
    ASSERT_TRUE(sound.present);
    EXPECT_EQ(sound.sample, NewsSoundId);
    EXPECT_EQ(sound.pan, 0) << "the screen's centre";
    // The earlier item has had only 11 ticks and remains in front, so the new one has not been
    // shown yet and makes no sound.
    PostAndTick(10);
    EXPECT_FALSE(EffectSound(1).present) << "the second item waits for the first";
}

}  // namespace
