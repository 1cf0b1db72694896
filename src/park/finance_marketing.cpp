// Marketing campaigns: the command that starts one and the weekly countdown.
#include "park/finance.h"

namespace {

// TODO: the park record's flag bits come with the park record; until then, its one bit here.
constexpr std::uint32_t MarketingForbiddenParkFlag = 1u << 7;

// Starts marketing campaigns and counts them down by the week. Each campaign kind has one byte in
// MarketingCampaignWeeks holding the weeks left and a started-this-week flag, so the longest
// campaign is the weeks mask itself. The command writes that byte and the subject;
// TickMarketingCampaigns lowers the count and reports the end through FinanceHooks.
constexpr int MaxCampaignWeeks = MarketingCampaignWeeksMask;

}  // namespace

Money GameCmdStartMarketingCampaign(const GameCommandArgs& args, std::uint16_t flags) {
    CurrentExpenditureCategory = ExpenditureCategoryMarketing;
    GameCommandPosition.x = GameCommandPositionViewCentre;
    const std::int32_t kind = args.values[0];
    const std::int32_t subject = args.values[1];
    const std::int32_t weeks = args.values[2];
    // Must come before kind indexes the tables below; the limit on weeks keeps the count within
    // its mask.
    if (kind < 0 || kind >= MarketingCampaignKindCount || subject < 0 || subject > UINT8_MAX || weeks < 1 ||
        weeks > MaxCampaignWeeks) {
        return FailGameCommand(TextIdNone);
    }
    if (ParkState.parkFlags & MarketingForbiddenParkFlag) {
        return FailGameCommand(TextMarketingForbidden);
    }
    if (flags & GameCommandFlagApply) {
        MarketingCampaignWeeks[kind] = static_cast<std::uint8_t>(weeks | MarketingCampaignStartedThisWeek);
        MarketingCampaignSubjects[kind] = static_cast<std::uint8_t>(subject);
        FinanceHooks.redrawFinances();
    }
    // The price comes back with or without the apply flag, so a call can ask it without starting
    // anything.
    return weeks * MarketingCampaigns[kind].weeklyCost;
}

void TickMarketingCampaigns() {
    for (int kind = 0; kind < MarketingCampaignKindCount; ++kind) {
        const std::uint8_t weeks = MarketingCampaignWeeks[kind];
        if ((weeks & MarketingCampaignWeeksMask) == 0) {
            continue;
        }
        FinanceHooks.redrawFinances();
        // With 2 weeks bought, the first tick only clears the flag, the second leaves 1 and the
        // third reaches 0 and posts the news.
        if (weeks & MarketingCampaignStartedThisWeek) {
            MarketingCampaignWeeks[kind] = weeks & MarketingCampaignWeeksMask;
            continue;
        }
        MarketingCampaignWeeks[kind] = weeks - 1;
        if (MarketingCampaignWeeks[kind] == 0) {
            FinanceHooks.postCampaignEndNews(static_cast<MarketingCampaignKind>(kind), MarketingCampaignSubjects[kind]);
        }
    }
}
