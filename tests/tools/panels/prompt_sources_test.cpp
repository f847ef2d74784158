// Every red dot against the sandbox's veteran: each numerical, balance and item that a dot's condition reads is a
// source of the dot, and the update of that source alone must ask for the dot again. A dot that a source's update
// does not ask for waits for another message of the same answer to be weighed. Items and moneys must ask for every
// dot that reads them; a numerical may leave its dot to the step's signal that follows it (a line's level to the
// upgrade's `ClientUseUpdate`, a rule's counts to its boss data), which the sweep lists where
// OMBRIX_PROMPT_SWEEP names a file.

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/player/numerical_reads.h"
#include "game/player/player_unit.h"
#include "game/social/prompt_manager.h"
#include "game/social/prompts/prompt_condition.h"
#include "host/base/enum.h"
#include "support/tools/panel_samples.h"

namespace ombrix {
namespace {

TEST(PromptSourcesTest, EachDotIsAskedForByTheUpdateOfEachOfItsSources) {
    const char* out = std::getenv("OMBRIX_PROMPT_SWEEP");
    std::ofstream report;
    if (out) report.open(out);
    std::vector<std::string> unasked;
    QuietGame game;
    game.driver().Execute("wait 600");

    // What each condition reads.
    std::map<PromptType, std::set<std::pair<NumericalType, u32>>> numericals;
    std::map<PromptType, std::set<MoneyType>> moneys;
    std::map<PromptType, std::set<u32>> items;
    std::vector<prompt::Condition> real;
    for (size_t index = 0; index < kPromptTypeCount; ++index) {
        const auto type = static_cast<PromptType>(index);
        real.push_back(prompt::ConditionOf(type));
        if (!real.back()) continue;
        WatchNumericalReads([&](const PlayerUnit& owner, NumericalType read, u32 subtype) {
            if (&owner == MainPlayer().get()) numericals[type].insert({read, subtype});
        });
        WatchMoneyReads([&](const PlayerUnit& owner, MoneyType read) {
            if (&owner == MainPlayer().get()) moneys[type].insert(read);
        });
        WatchItemReads([&](u32 item) { items[type].insert(item); });
        real.back()();
    }
    WatchNumericalReads({});
    WatchMoneyReads({});
    WatchItemReads({});

    // What each update asks for: every condition notes its turn.
    std::set<PromptType> asked;
    for (size_t index = 0; index < kPromptTypeCount; ++index) {
        const auto type = static_cast<PromptType>(index);
        prompt::Conditions{{type, [&asked, type] {
                                asked.insert(type);
                                return false;
                            }}};
    }
    PromptManager& prompts = PromptManager::Inst();
    const auto askedBy = [&](const std::function<void()>& update) {
        game.driver().Execute("wait 1100");  // past the locks of items and moneys
        asked.clear();
        update();
        return asked;
    };
    for (size_t index = 0; index < kPromptTypeCount; ++index) {
        const auto type = static_cast<PromptType>(index);
        for (const auto& [read, subtype] : numericals[type]) {
            if (!askedBy([&] { prompts.UpdateNumericalPrompt(read, subtype); }).contains(type)) {
                report << fmt::format("UNASKED {} by numerical {}/{}\n", EnumName(type), EnumName(read), subtype);
            }
        }
        for (const MoneyType money : moneys[type]) {
            if (!askedBy([&] { prompts.MoneyUpdatePrompt(money); }).contains(type)) {
                unasked.push_back(fmt::format("{} by money {}", EnumName(type), EnumName(money)));
            }
        }
        for (const u32 item : items[type]) {
            if (!askedBy([&] { prompts.ItemUpdatePrompt(item); }).contains(type)) {
                unasked.push_back(fmt::format("{} by item {}", EnumName(type), item));
            }
        }
    }
    for (size_t index = 0; index < kPromptTypeCount; ++index) {
        prompt::Conditions{{static_cast<PromptType>(index), real[index]}};
    }
    // The locks of the last updates end with their timers, which end with this game: the manager outlives it.
    game.driver().Execute("wait 1100");
    EXPECT_THAT(unasked, testing::IsEmpty());
}

}  // namespace
}  // namespace ombrix
