// The counts that the sandbox keeps of the day's challenges, purchases, draws and sweeps, read as the client reads
// them: from the answers. Each action moves its count by its step in the answer it brings, and no count that the
// role keeps changes without an answer that says so.

#include <functional>
#include <map>
#include <optional>

#include "game/data/data_config_factory.h"
#include "game/net/messages.h"
#include "sandbox/battle.h"
#include "support/tools/veteran_game.h"

namespace ombrix::sandbox {
namespace {

using enum NumericalType;
using M = MiscType;

/// What the client has been told of the role: the numericals of the login and every update since, the goods bought
/// and how often each activity was taken.
struct Told {
    // Keyed by type and subtype together, since the same subtype number can occur under several
    // types. A key that is absent was never told and reads as 0.
    std::map<std::pair<NumericalType, u16>, u64> numericals;
    // Starts empty even for a role that has bought before, because the constructor fills in only
    // the numericals. Until an answer to a purchase is heard, goods read as bought 0 times.
    std::map<u16, u16> goodsBought;
    std::map<std::pair<DynTaskType, u8>, u32> activitiesTaken;

    // Copies the role's present numericals as the starting point, so that only changes made after
    // this moment have to be heard in messages.
    explicit Told(const Role& role) {
        for (const StNumericalUpData& entry : role.player.numericals) numericals[{entry.type, entry.subtype}] = entry.value;
    }

    void Hear(Game& game) {
        // Each message is decoded only once its key has matched, and messages with other keys are
        // passed over. All three kinds carry a value that replaces the stored one instead of being
        // added to it, so the last message heard wins.
        ForEachSent(game, [this](u16 key, ByteArray& body) {
            if (key == S2CUpdateNumericalMsg::kKey) {
                const auto update = ReadMessage<S2CUpdateNumericalMsg>(body);
                numericals[{update.type, update.subtype}] = update.value;
            } else if (key == S2CMallBuyMsg::kKey) {
                const auto bought = ReadMessage<S2CMallBuyMsg>(body);
                goodsBought[bought.goodsID] = bought.count;
            } else if (key == S2CDynTaskStatusMsg::kKey) {
                // One status message may carry several activities, and each is stored under its
                // own type and subtype.
                for (const StDynTaskStatusData& data : ReadMessage<S2CDynTaskStatusMsg>(body).datas) {
                    activitiesTaken[{data.status.type, data.status.subtype}] = data.status.rewardCount;
                }
            }
        });
    }

    u64 Numerical(NumericalType type, Subtype subtype) const {
        // The subtype is narrowed to u16 to match the map's key. The lookup uses find because the
        // method is const and must not insert an entry for something never told.
        const auto found = numericals.find({type, static_cast<u16>(u32{subtype})});
        return found == numericals.end() ? 0 : found->second;
    }
};

// Used both to buy the goods and to look up their count, so the two must stay the same id.
constexpr u16 kLimitedGoods = 502;

class CountsTest : public VeteranGameTest {
protected:
    // Twenty minutes past an hour, as the caps are played: no restock falls on it.
    CountsTest() { UseClock(1'560'000'000); }

    Game& game() { return *_game; }

    /// Every numerical of the role that differs from what the client was told, as "type/subtype role told".
    std::vector<std::string> Untold(const Told& told) {
        // Compares every numerical of the role, not just the one a case is about, so side effects
        // of an action are caught too. One that was never told passes only while its value is 0.
        std::vector<std::string> untold;
        for (const StNumericalUpData& entry : role().player.numericals) {
            const u64 heard = told.Numerical(entry.type, entry.subtype);
            if (heard != entry.value) {
                // With type 5, subtype 3, a role value of 2 and a told value of 1, the entry reads
                // "5/3 2 told 1".
                untold.push_back(std::to_string(+ToNumber(entry.type)) + "/" +
                                 std::to_string(entry.subtype) + " " + std::to_string(entry.value) + " told " +
                                 std::to_string(heard));
            }
        }
        return untold;
    }
};

TEST_F(CountsTest, EachActionMovesItsCountInTheAnswerItBrings) {
    // Builds the request without sending it; it goes out when the case's action is called. The
    // arguments are captured by value because the returned lambda outlives this call.
    const auto numerical = [this](NumericalType type, Subtype subtype, u32 value = 0) {
        return [=, this] { Ask(C2SUpdateNumericalMsg{type, static_cast<u16>(u32{subtype}), value}); };
    };
    const auto enter = [this](SceneRuleType type, u16 index) {
        return [=, this] { Ask(C2SSceneRuleEnterMsg{type, index}); };
    };
    // The reader takes the Told as an argument instead of capturing one, so the same function
    // serves before and after the action.
    const auto toldNumerical = [](NumericalType type, Subtype subtype) {
        return [=](const Told& told) { return told.Numerical(type, subtype); };
    };
    // Gives the subtype under which the entries to one scene are counted, made from the scene's
    // type and index.
    const auto rule = [](SceneRuleType type, u16 index) { return static_cast<u16>(RuleKey(type, index)); };

    // The cases run from top to bottom on one role, so each starts from what the earlier ones
    // spent or gained. The step is signed: counts of uses go up, while counts of challenges left
    // go down by 1.
    const struct {
        const char* what;
        std::function<void()> act;
        std::function<u64(const Told&)> count;
        i64 step;
    } cases[] = {
        {"a shake of the money tree", numerical(MiscNumerical, M::MoneyTreeDailyCount),
         toldNumerical(MiscNumerical, M::MoneyTreeDailyCount), 1},
        {"a coin exchange", numerical(MiscNumerical, M::ExchangeMoneyCount),
         toldNumerical(MiscNumerical, M::ExchangeMoneyCount), 1},
        {"a world boss challenge bought", numerical(ClientUseUpdate, ClientUseUpdateType::AllPeopleBossBuyCount),
         toldNumerical(MiscNumerical, M::AllPeopleBossBuyCcount), 1},
        {"a world boss challenge fought", enter(SceneRuleType::AllPeopleBoss, 1),
         toldNumerical(MiscNumerical, M::AllPeopleBossCount), -1},
        {"an expedition reset", numerical(MiscNumerical, M::ExpeditionAskReset),
         toldNumerical(MiscNumerical, M::ExpeditionAskReset), 1},
        {"a king's contest match bought", numerical(ClientUseUpdate, ClientUseUpdateType::WangZheZhengBaBuyCount),
         toldNumerical(MiscNumerical, M::WangZheZhengBaBuyCount), 1},
        {"a king's contest match fought", enter(SceneRuleType::WangZheZhengBa, 1),
         toldNumerical(MiscNumerical, M::WangZheZhengBaCount), -1},
        {"a guild donation", numerical(TroopsRelated, TroopsRelatedType::DonateCount, 1),
         toldNumerical(TroopsRelated, TroopsRelatedType::DonateCount), 1},
        {"a pedlar restock", [this] { Ask(C2SRefreshMallMsg{ToNumber(MallID::TroopsStation)}); },
         toldNumerical(MiscNumerical, M::StationMallRefresh), 1},
        {"a mystery shop deal", [this] { Ask(C2SRefreshMallMsg{ToNumber(MallID::Mystery)}); },
         toldNumerical(MiscNumerical, M::MysteryRefreshCount), 1},
        {"a spirit child summoned for coins",
         numerical(MiscNumerical, M::SummonSoulBoy, ToNumber(TreasureBtnType::MoneyTreasure)),
         toldNumerical(MiscNumerical, M::SummonSoulBoyCount), 1},
        {"a star realm challenge",
         [this] {
             // Worked out when the action runs, not when the table is built, so it follows the
             // role's index at that time.
             const u64 stage = role().GetNumerical(MiscNumerical, M::XingXiuHuanJingIndex) + 1;
             Ask(C2SSceneRuleEnterMsg{SceneRuleType::XingXiuHuanJing, static_cast<u16>(stage)});
         },
         toldNumerical(MiscNumerical, M::XingXiuHuanJingCount), 1},
        {"an escort set out",
         [this] {
             // Clears the end time first, so that the start does not depend on an escort the role
             // may already have under way.
             game().SetNumerical(EscortsRelated, EscortsSubType::EndTime, 0);
             Ask(C2SStartEscortMsg{});
         },
         toldNumerical(EscortsRelated, EscortsSubType::EscortCount), 1},
        {"a personal boss fought", enter(SceneRuleType::PersonalBoss, 2),
         toldNumerical(RuleEnterCount, rule(SceneRuleType::PersonalBoss, 2)), 1},
        {"a treasure hunt fought", enter(SceneRuleType::XianShanXunBao, 1),
         toldNumerical(RuleEnterCount, rule(SceneRuleType::XianShanXunBao, 1)), 1},
        {"a material dungeon swept", [this] { Ask(C2SRapidMsg{SceneRuleType::MaterialCopymap, 0}); },
         toldNumerical(RuleEnterCount, rule(SceneRuleType::MaterialCopymap, 1)), 1},
        {"a call for help", numerical(MiscNumerical, M::SeekHelpCount, 4),
         toldNumerical(MiscNumerical, M::SeekHelpCount), 1},
        {"a row of the bag bought", numerical(PlayerBuyCount, NumericalType::BackpackGridCount, 1),
         toldNumerical(PlayerBuyCount, NumericalType::BackpackGridCount), 1},
        {"an arena challenge",
         [this] {
             // The order matters: the opponents are asked for, one is selected, and only then is
             // the arena entered. The answers to all three requests are heard together afterwards.
             Ask(C2SGetBattleObjectMsg{SceneRuleType::Arena, false});
             Ask(C2SSelectBattleObjectMsg{SceneRuleType::Arena, 0x8000'0000u | 1301});
             Ask(C2SSceneRuleEnterMsg{SceneRuleType::Arena, 1});
         },
         toldNumerical(MiscNumerical, M::ArenaCount), -1},
        {"a treasure hunt's draw", numerical(MiscNumerical, M::Treasure, ToNumber(TreasureBtnType::Once)),
         toldNumerical(MiscNumerical, M::TreasureLuckVal), 1},
        {"a treasure hunt's ten draws", numerical(MiscNumerical, M::Treasure, ToNumber(TreasureBtnType::Multiple)),
         toldNumerical(MiscNumerical, M::TreasureLuckVal), 10},
        {"a totem fed", numerical(TotemLevel, 1, 1),
         toldNumerical(TotemUpgradeCount, 1), 1},
        {"a pagoda floor",
         [this] {
             // With 40 floors passed this enters floor 41, and the told count must then go from 40
             // to 41.
             const u64 floor = role().GetNumerical(MiscNumerical, M::LingLongPagodasPassCount) + 1;
             Ask(C2SSceneRuleEnterMsg{SceneRuleType::LingLongPagodas, static_cast<u16>(floor)});
         },
         toldNumerical(MiscNumerical, M::LingLongPagodasPassCount), 1},
        {"a heaven trial's floor",
         [this] {
             const u64 floor = role().GetNumerical(MiscNumerical, M::YongChuangTianTingCount) + 1;
             Ask(C2SSceneRuleEnterMsg{SceneRuleType::YongChuangTianTing, static_cast<u16>(floor)});
         },
         toldNumerical(MiscNumerical, M::YongChuangTianTingCount), 1},
        {"a treasure map fought for the first time today", enter(SceneRuleType::TreasureMap, 3),
         toldNumerical(TreasureMapTodayEnter, 3), 1},
        {"goods bought against their limit", [this] { Ask(C2SBuyGoodsMsg{kLimitedGoods, 1}); },
         [](const Told& told) {
             const auto found = told.goodsBought.find(kLimitedGoods);
             return found == told.goodsBought.end() ? u64{0} : found->second;
         },
         1},
        {"an activity's pack bought against its limit",
         [this] { Ask(C2SDynTaskBuyMsg{DynTaskType::MingGeDiscount, 4, 1}); },
         [](const Told& told) {
             // The key repeats the type and subtype 4 of the purchase request; another pair would
             // read 0 before and after.
             const auto found = told.activitiesTaken.find({DynTaskType::MingGeDiscount, 4});
             return found == told.activitiesTaken.end() ? u64{0} : found->second;
         },
         1},
    };

    Told told(role());
    for (const auto& [what, act, count, step] : cases) {
        SCOPED_TRACE(what);
        // Takes in whatever was sent before the action, so that it is not credited to this case.
        told.Hear(game());
        const u64 before = count(told);
        act();
        told.Hear(game());
        // Both counts are made signed before the subtraction. A drop from 5 to 4 then gives -1,
        // where unsigned arithmetic would wrap round to a huge number.
        EXPECT_EQ(static_cast<i64>(count(told)) - static_cast<i64>(before), step);
        EXPECT_THAT(Untold(told), testing::IsEmpty()) << "a count changed without an answer";
        // Starting over also empties the goods and activities heard so far, so those counts begin
        // each case at 0.
        told = Told(role());  // each fault is reported once, by the action that makes it
    }
}

}  // namespace
}  // namespace ombrix::sandbox
