// The windows that show the player's own figures, played against the sandbox: each shows what the player's
// numericals say now, and each ranking goes by its own value and gives the player's figure of that kind.

#include <gmock/gmock.h>

#include <optional>
#include <set>

#include "engine/core/format.h"
#include "game/data/economy_rows.h"
#include "game/player/dyn_task_manager.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/social/rank_list_manager.h"
#include "game/social/troops_manager.h"
#include "game/types/contest_records.h"
#include "game/types/tab_enums.h"
#include "game/types/task_enums.h"
#include "game/types/ui_enums.h"
#include "game/view/ui/game_helper.h"
#include "game/view/ui/ui_manager.h"
#include "host/ui/inspect.h"
#include "host/ui/view.h"
#include "sandbox/people.h"
#include "support/tools/panel_samples.h"

namespace ombrix {
namespace {

using enum RankListType;
using N = NumericalType;

// Tests read a window in two ways. AwaitText lets the driver wait until one label has the expected
// text; Shown reads a column of a list as it is at that moment, so a test first waits until the
// window is filled.
class OwnFiguresTest : public testing::Test {
protected:
    void Play(std::string_view line) { _game.driver().Execute(line); }
    /// Waits for the label to read the text, and fails when it does not in time.
    void AwaitText(std::string_view path, std::string_view text) { Play(Format("until text {0} \"{1}\"", path, text)); }
    static Ref<PlayerUnit> Hero() { return MainPlayer(); }
    // The subtype picks one value among several of the same type. For FightPower it is the number
    // of another numerical, and the result is the power which that line alone gives.
    static u32 Own(NumericalType type, u32 subtype = 0) {
        return static_cast<u32>(Hero()->GetNumerical(type, subtype));
    }

    /// What one label of each shown row of a panel's list reads, in order; with no label, what each row reads.
    static std::vector<std::string> Shown(PanelEnum type, std::string_view list, std::string_view label) {
        // Hidden rows are skipped, so an index in the result is the place among the rows on the
        // screen. A row with an empty label still gives an entry, and one without text fails in
        // value(). Two columns read one after the other therefore line up by index, which the
        // tests rely on to go from a name to its power.
        std::vector<std::string> texts;
        const ui::View panel(UIManager::Inst().GetPanelObject(type));
        for (const ui::View row : panel["Panel"][list]->children()) {
            if (!ui::IsShown(*row.node())) continue;
            texts.push_back(ui::PlainText(label.empty() ? *row.node() : *row[label].node()).value());
        }
        return texts;
    }

    QuietGame _game;
};

TEST_F(OwnFiguresTest, TheHerosCardShowsTheHerosNumericals) {
    constexpr std::string_view kCard = "MainPanel/Panel/PlayerGroup/";
    // What is expected comes from the hero at the time of the call and not from fixed numbers, so
    // the sandbox's veteran may change without breaking the test.
    AwaitText(Format("{0}PowerGroup/Label", kCard), std::to_string(Hero()->fightPower()));
    AwaitText(Format("{0}LevelNum", kCard), std::to_string(Hero()->level()));
    AwaitText(Format("{0}VipBg/VipLevel", kCard), Format("v{0}", Hero()->vipLevel()));
    AwaitText(Format("{0}PlayerName", kCard), Hero()->name());
}

TEST_F(OwnFiguresTest, ThePlayersOwnProfileShowsTheHerosNumericals) {
    const TroopsPtr guild = TroopsManager::Inst().GetMainTroopsData();
    // The guild's name is needed at the end, so a missing guild has to stop the test here.
    ASSERT_TRUE(guild);
    Play("open RoleMsgPanel true");
    // The label's text has a z in front of the number, as the VIP label has a v.
    AwaitText("RoleMsgPanel/Panel/TopGroup/FightPowerComponent/PowerValue", Format("z{0}", Hero()->fightPower()));
    constexpr std::string_view kCard = "RoleMsgPanel/Panel/TopGroup/RoleMsgGroup/";
    AwaitText(Format("{0}Name", kCard), Hero()->name());
    AwaitText(Format("{0}LevelLab", kCard), Format("Level: {0}", Hero()->level()));
    AwaitText(Format("{0}VipBg/VipLevel", kCard), Format("v{0}", Hero()->vipLevel()));
    AwaitText(Format("{0}TroopsLab", kCard), Format("Guild: {0}", guild->troopsName));
}

TEST_F(OwnFiguresTest, EachRankingGoesByItsOwnValueAndGivesThePlayersFigureOfThatKind) {
    // The veteran's spirit child has no slot open yet; one opened gives the spirit slots' ranking a figure of its own.
    constexpr u16 kSpiritChild = 922;
    // The step is asked for here and takes effect later, so the loop lets the game run for up to
    // 100 x 20 = 2000 ms until the line has power.
    Hero()->UpdateNumerical(N::SoulBoyYuLing, kSpiritChild, 0);
    for (int frame = 0; frame < 100 && Own(N::FightPower, ToNumber(N::SoulBoyYuLing)) == 0; ++frame) Play("wait 20");
    ASSERT_NE(Own(N::FightPower, ToNumber(N::SoulBoyYuLing)), 0u);
    Play("open RankingPanel");
    // Holds the order of ids of each ranking. Equal orders fall together in a set, so its size
    // tells how many rankings really differ.
    std::set<std::vector<u32>> orders;
    // Without a prefix, FightPower is the ranking, while N::FightPower is the numerical. The loop
    // needs the kinds to follow each other without gaps, and the number of a kind is also the
    // index of its tab.
    for (u32 kind = ToNumber(FightPower); kind <= ToNumber(MingGe); ++kind) {
        const auto type = static_cast<RankListType>(kind);
        SCOPED_TRACE(EnumName(type));
        // The first tab is open from the start and needs no tap.
        if (kind != 0) Play(Format("tap RankingPanel/Panel/TabScrollView/TabGroup/#{0}", kind));
        const RankList* list = nullptr;
        // The list may be null or empty until it has come, so it is fetched anew after each wait
        // and the loop ends as soon as it has rows.
        for (int frame = 0; frame < 100 && !(list && !list->empty()); ++frame) {
            Play("wait 20");
            list = RankListManager::Inst().GetRankList(RankListArea::Server, type);
        }
        ASSERT_TRUE(list && !list->empty());
        const auto mine = std::ranges::find(*list, Hero()->playerID(), [](const RankPtr& row) { return row->id; });
        ASSERT_NE(mine, list->end());
        const std::optional<NumericalType> line = sandbox::RankedLine(type);
        // The rankings by level and by total power may have no line of their own. For the others
        // the line must be there, since it is read just below.
        ASSERT_TRUE(line || type == Level || type == FightPower);
        const u32 own = type == Level        ? Hero()->level()
                        : type == FightPower ? Hero()->fightPower()
                                             : Own(N::FightPower, ToNumber(*line));
        AwaitText("RankingPanel/Panel/BottomGroup/ValueLab", GameHelper::GetNumberStrFormat(own, 5));

        std::vector<u32> ids;
        u32 place = 0;
        for (size_t index = 0; index < list->size(); ++index) {
            const RankListData& row = *(*list)[index];
            // In the rankings of a single line, the field fightPower holds the power of that line
            // and not the total, which the comparison with own relies on.
            const u32 value = type == Level ? row.level : row.fightPower;
            if (index > 0) {
                const RankListData& above = *(*list)[index - 1];
                // Equal values may stand next to each other; a row must just not exceed the one
                // above it.
                EXPECT_GE(type == Level ? above.level : above.fightPower, value) << "at place " << row.rankIdx;
            }
            if (row.id == Hero()->playerID()) {
                place = row.rankIdx;
                EXPECT_EQ(value, own);
            }
            ids.push_back(row.id);
        }
        // The label below the list must give the same place as the player's row in the data.
        AwaitText("RankingPanel/Panel/BottomGroup/RankLab", std::to_string(place));
        orders.insert(ids);
    }
    // Nineteen kinds, each of its own value: far from one order for all.
    EXPECT_GT(orders.size(), 10u);
}

TEST_F(OwnFiguresTest, TheGuildsListOfMembersGivesThePlayerTheirPowerOfNow) {
    // Steps of the mount raise the hero's power after the guild's data came, before the list opens and while it is
    // open.
    const auto grow = [this] {
        // One step need not change the power, so steps are repeated until it does, at most 300
        // times. The ASSERT at the end leaves only the lambda, not the test.
        const u32 before = Hero()->fightPower();
        for (int step = 0; step < 300 && Hero()->fightPower() == before; ++step) {
            Hero()->UpdateNumerical(N::MountLevel, 0, 0);
            Play("wait 20");
        }
        ASSERT_NE(Hero()->fightPower(), before);
    };
    grow();
    Play("open TroopsMemberListPanel");
    Play("until shown TroopsMemberListPanel/Panel/ScrollView/Grid/#0");
    // This time the list is already open, and its rows are read with no further wait. The row must
    // therefore have followed the hero's power by itself.
    grow();
    const std::vector<std::string> names = Shown(PanelEnum::TroopsMemberListPanel, "ScrollView/Grid", "NameLab");
    const std::vector<std::string> powers = Shown(PanelEnum::TroopsMemberListPanel, "ScrollView/Grid", "PowerLab");
    // Finds the player's row by name; the same index then leads to the power, because both columns
    // come from the same shown rows.
    const auto own = std::ranges::find(names, Hero()->name());
    ASSERT_NE(own, names.end());
    EXPECT_EQ(powers[own - names.begin()], std::to_string(Hero()->fightPower()));
}

TEST_F(OwnFiguresTest, AGrowthRankingGivesThePlayersPowerOfItsLine) {
    _game.Open({PanelEnum::AdvanceRankPanel, {DynTaskType::WingRank}});
    // The line below the list gives the power of the wings alone and not the hero's total.
    AwaitText("AdvanceRankPanel/Panel/MyPowerLab", Format("My power: {0}", Own(N::FightPower, ToNumber(N::WingLevel))));
    const std::vector<std::string> powers = Shown(PanelEnum::AdvanceRankPanel, "ScrollView/Grid", "PowerLab");
    const std::vector<std::string> names = Shown(PanelEnum::AdvanceRankPanel, "ScrollView/Grid", "NameLab");
    ASSERT_FALSE(powers.empty());
    for (size_t place = 1; place < powers.size(); ++place) {
        // The texts are compared as numbers, because as texts 900 would come after 1000.
        EXPECT_GE(std::stoul(powers[place - 1]), std::stoul(powers[place])) << names[place];
    }
    // The ranking that the window draws from holds the player at their power too, and goes by power.
    const DynTaskPtr holder = DynTaskManager::Inst().GetDynTask(DynTaskType::WingRank, 1);
    ASSERT_TRUE(holder);
    bool listed = false;
    // Starts at the highest value, so that the first entry passes. After the loop it holds the
    // power of the last place.
    u32 last = UINT32_MAX;
    // The list has no count to ask for; the first index without an entry ends the loop.
    for (i32 index = 0; const auto entry = holder->GetRankListData(index); ++index) {
        EXPECT_GE(last, entry->fightPower) << entry->name;
        last = entry->fightPower;
        if (entry->id != Hero()->playerID()) continue;
        listed = true;
        EXPECT_EQ(entry->fightPower, Own(N::FightPower, ToNumber(N::WingLevel)));
    }
    // Left out only below the last place.
    EXPECT_TRUE(listed || last >= Own(N::FightPower, ToNumber(N::WingLevel)));
}

TEST_F(OwnFiguresTest, TheRoleTheVipAndTheRechargeWindowsShowTheHerosNumericals) {
    Play("open PlayerPanel");
    constexpr std::string_view kRole = "PlayerPanel/Panel/PlayerPanelGroup/PlayerPanelComponent/";
    AwaitText(Format("{0}TopGroup/PowerGroup/PowerValue", kRole), Format("z{0}", Hero()->fightPower()));
    AwaitText(Format("{0}BottomGroup/LvLab", kRole), std::to_string(Hero()->level()));
    Play("close PlayerPanel");
    Play("open VipPanel");
    // In this window and the next the label is the bare number, without the v that the hero's card
    // puts before it.
    AwaitText("VipPanel/Panel/VipLvLab", std::to_string(Hero()->vipLevel()));
    Play("close VipPanel");
    Play("open PayPanel");
    AwaitText("PayPanel/Panel/VipLab", std::to_string(Hero()->vipLevel()));
}

// The rankings of progress place the player by how far they have come, with the hero's power of now.
TEST_F(OwnFiguresTest, TheRankingsOfProgressGiveThePlayerTheirOwnProgressAndPowerOfNow) {
    // Read once, for the first ranking as well as for the lines of PassLevelPanel at the end.
    const u32 stage = Own(N::PassLevelID);
    ASSERT_NE(stage, 0u);
    // The climbs share one numerical type and are told apart by the subtype.
    const auto climbed = [](MiscType climb) { return Own(N::MiscNumerical, ToNumber(climb)); };
    // Pairs each ranking with the progress that the player's row must show in the column
    // PassCount.
    const std::pair<RankListType, u32> rankings[] = {
        {PassLevel, stage},
        {Tower, climbed(MiscType::LingLongPagodasPassCount)},
        {TianTing, climbed(MiscType::YongChuangTianTingPassCount)},
        {XiangYaoChuMo, climbed(MiscType::XiangYaoChuMoPassCount)},
    };
    for (const auto& [type, reached] : rankings) {
        SCOPED_TRACE(EnumName(type));
        _game.Open({PanelEnum::CustomsRankPanel, {type}});
        Play("until shown CustomsRankPanel/Panel/RankGroup/ScrollView/Grid/#0");
        // The first row being shown does not mean that the rest are filled in, so some more time
        // passes before the columns are read.
        Play("wait 600");
        const auto column = [](std::string_view label) {
            return Shown(PanelEnum::CustomsRankPanel, "RankGroup/ScrollView/Grid", label);
        };
        const std::vector<std::string> names = column("Name");
        const auto own = std::ranges::find(names, Hero()->name());
        if (own == names.end()) {
            // Reports the failure and goes on, so that the panel is still closed and the other
            // rankings are still checked. An ASSERT would end the test here.
            ADD_FAILURE() << "the player is not listed";
        } else {
            const auto row = static_cast<size_t>(own - names.begin());
            EXPECT_EQ(column("PassCount")[row], std::to_string(reached));
            EXPECT_EQ(column("Power")[row], std::to_string(Hero()->fightPower()));
        }
        // The next round opens the same panel for another ranking, so this one is closed first.
        _game.Close(PanelEnum::CustomsRankPanel);
    }

    Play("open PassLevelPanel");
    Play("wait 600");
    // With no label given, each line is read as a whole, so the name is searched for inside the
    // text and the stage is expected at its end. The path has to spell the group as the panel
    // does.
    const std::vector<std::string> lines = Shown(PanelEnum::PassLevelPanel, "TopGroup/RankGorup/Group", "");
    const auto line = std::ranges::find_if(lines, [](const std::string& text) {
        return text.find(Hero()->name()) != std::string::npos;
    });
    ASSERT_NE(line, lines.end());
    EXPECT_THAT(*line, testing::EndsWith(Format("Stage {0}", stage)));
}

// The guild's hall and the list of guilds show the player's guild as the guild's data has it.
TEST_F(OwnFiguresTest, TheGuildsHallAndTheListOfGuildsShowThePlayersGuild) {
    const TroopsPtr guild = TroopsManager::Inst().GetMainTroopsData();
    // The guild's data is read from here on, so the test cannot go on without it.
    ASSERT_TRUE(guild);
    Play("open TroopsPanel");
    constexpr std::string_view kHall = "TroopsPanel/Panel/HallGroup/TroopsHallPanelComponent/InfoGroup/";
    AwaitText(Format("{0}NameLab", kHall), guild->troopsName);
    AwaitText(Format("{0}LevelLab", kHall), Format("Lv.{0}", guild->level()));
    // The members of now and the most that the guild's level allows, as one text. The hall shows
    // just this, while the list may put words before it.
    const std::string members = Format("{0}/{1}", guild->memberCount, guild->troopsCfg()->memberCount);
    AwaitText(Format("{0}MemberLab", kHall), members);
    Play("close TroopsPanel");

    Play("open TroopsListPanel");
    Play("until shown TroopsListPanel/Panel/ScrollView/Grid/#0");
    const std::vector<std::string> names = Shown(PanelEnum::TroopsListPanel, "ScrollView/Grid", "NameLab");
    // The list writes name and level into one label, so the row is found by both together and a
    // wrong level shows up as a missing guild.
    const auto own = std::ranges::find(names, Format("{0}(Lv.{1})", guild->troopsName, guild->level()));
    ASSERT_NE(own, names.end());
    const auto row = static_cast<size_t>(own - names.begin());
    EXPECT_THAT(Shown(PanelEnum::TroopsListPanel, "ScrollView/Grid", "MemberLab")[row], testing::EndsWith(members));
    EXPECT_THAT(Shown(PanelEnum::TroopsListPanel, "ScrollView/Grid", "CommanderLab")[row],
                testing::EndsWith(guild->commondName));
}

// An event's ranking gives the player, below the list, the place and the score of the player's own row. (The Nine
// Heavens' week lists the first three and then bands of places, so only its last climb is set beside it.)
TEST_F(OwnFiguresTest, AnEventsRankingGivesThePlayerThePlaceAndScoreOfTheirRow) {
    // Paths are relative to the window's Panel node. An empty ownScore means that the score is not
    // compared.
    struct Ranking {
        PanelEnum window;
        std::string_view tab;  // none: the first
        std::string_view ownPlace, ownScore;
    };
    // One window comes twice, first as it opens and then with the tab of the week's ranking
    // tapped.
    const Ranking rankings[] = {
        {PanelEnum::ImmortalEvilRankPanel, "", "OwnGroup/RankLab", "OwnGroup/ScoreLab"},
        {PanelEnum::ImmortalEvilRankPanel, "TogglesGroup/WeekRank", "OwnGroup/RankLab", "OwnGroup/ScoreLab"},
        {PanelEnum::CloudNineRankedPanel, "", "OwnRankLab", ""},
    };
    for (const auto& [window, tab, ownPlace, ownScore] : rankings) {
        const std::string name{EnumName(window)};
        SCOPED_TRACE(Format("{0} {1}", name, tab));
        _game.Open({window});
        if (!tab.empty()) Play(Format("tap {0}/Panel/{1}", name, tab));
        Play(Format("until shown {0}/Panel/ScrollView/Grid/#0", name));
        Play("wait 600");
        const std::vector<std::string> names = Shown(window, "ScrollView/Grid", "NameLab");
        // The label may carry more behind the name, so its beginning is enough.
        const auto own = std::ranges::find_if(names, [](const std::string& shown) {
            return shown.starts_with(Hero()->name());
        });
        if (own == names.end()) {
            ADD_FAILURE() << "the player is not listed";
        } else {
            const auto row = static_cast<size_t>(own - names.begin());
            // Reads one label outside the list. The panel is looked up at each call, so what it
            // gives is the state of that moment.
            const auto read = [&](std::string_view path) {
                return ui::PlainText(*ui::View(UIManager::Inst().GetPanelObject(window))["Panel"][path].node()).value();
            };
            // The first three wear a medal in place of their number.
            const std::string place = Shown(window, "ScrollView/Grid", "RankLab")[row];
            // Rows count from 0 and places from 1. A player in the top row has no number there, so
            // the label below the list must read 0 + 1 = 1.
            EXPECT_EQ(read(ownPlace), place.empty() ? std::to_string(row + 1) : place);
            if (!ownScore.empty()) {
                EXPECT_EQ(read(ownScore), Shown(window, "ScrollView/Grid", "ScoreLab")[row]);
            }
        }
        // Closing it lets the next ranking start from a newly opened window, on its first tab.
        _game.Close(window);
    }
}

/// One of the sandbox's cast, by name; null for the player, a robot or a guest of another server.
const sandbox::Person* CastMember(std::string_view name) {
    // People() must give the same container on both calls, because the iterator from one is
    // compared with the end from the other. The result points into that container and is not owned
    // by the caller.
    const auto person = std::ranges::find(sandbox::People(), name, &sandbox::Person::name);
    return person != sandbox::People().end() ? &*person : nullptr;
}

TEST_F(OwnFiguresTest, TheArenasLadderGivesEachHolderTheirPowerAndThePlayerTheirPowerAndPlace) {
    _game.Open({PanelEnum::CustomsRankPanel, {RankListType::Arena}});
    // Row #19 is the twentieth, so the ladder has at least twenty rows when it is read.
    Play("until shown CustomsRankPanel/Panel/RankGroup/ScrollView/Grid/#19");
    const std::vector<std::string> names = Shown(PanelEnum::CustomsRankPanel, "RankGroup/ScrollView/Grid", "Name");
    const std::vector<std::string> powers = Shown(PanelEnum::CustomsRankPanel, "RankGroup/ScrollView/Grid", "Power");
    size_t cast = 0;
    std::optional<size_t> own;
    for (size_t row = 0; row < names.size(); ++row) {
        SCOPED_TRACE(names[row]);
        // The player is looked for first, since CastMember does not know them. A name that is
        // neither the player nor one of the cast is passed over without a check.
        if (names[row] == Hero()->name()) {
            own = row;
            EXPECT_EQ(powers[row], std::to_string(Hero()->fightPower()));
        } else if (const sandbox::Person* person = CastMember(names[row])) {
            ++cast;
            EXPECT_EQ(powers[row], std::to_string(person->fightPower));
        }
    }
    // Rows that are passed over prove nothing, so enough of the cast must have been compared.
    EXPECT_GT(cast, 5u);
    ASSERT_TRUE(own);
    // The ladder is listed from the first place on, so the index of the row plus one is the place.
    AwaitText("CustomsRankPanel/Panel/MyMsg/MyRankLevel/Value", std::to_string(*own + 1));
}

TEST_F(OwnFiguresTest, TheKingContestShowsThePlayerAndEachRankedPlayerAsTheyAre) {
    _game.Open({PanelEnum::ArenaPanel, {AreanTabType::WangZheZhengBa}});
    AwaitText("ArenaPanel/Panel/Groups/WangZheZhengBaGroup/KingChampionshipPanelComponent/SelfGroup/NameLab",
              Hero()->name());
    // Both windows must show this same count of wins.
    const u32 wins = Own(N::MiscNumerical, ToNumber(MiscType::WangZheZhengBaWinCount));
    AwaitText("ArenaPanel/Panel/Groups/WangZheZhengBaGroup/KingChampionshipPanelComponent/WinLab",
              Format("Wins: {0}", wins));

    _game.Open({PanelEnum::KingRankingPanel, {}});
    Play("until shown KingRankingPanel/Panel/ScrollView/Grid/#0");
    AwaitText("KingRankingPanel/Panel/OwnGroup/WinLab", Format("Wins: {0}", wins));
    const std::vector<std::string> names = Shown(PanelEnum::KingRankingPanel, "ScrollView/Grid", "NameLab");
    ASSERT_FALSE(names.empty());
    // Whoever is ranked must be one of the cast. A robot, a guest or the player would fail here,
    // as CastMember gives null for them.
    for (const std::string& name : names) EXPECT_TRUE(CastMember(name)) << name;
}

TEST_F(OwnFiguresTest, EachPairingOfTheTournamentShowsItsPlayersAsTheCastHasThem) {
    // Last week's bracket, whole; each pairing's window names both players with their level and power.
    PlayerManager::Inst().ReferMatchPlanData(SceneRuleType::XianDaoHui);
    const MatchPlan* bracket = nullptr;
    for (int frame = 0; frame < 100 && !(bracket && !bracket->empty()); ++frame) {
        Play("wait 20");
        // The plan was asked for above and arrives later, so it is fetched again after each wait,
        // for up to 2000 ms.
        bracket = PlayerManager::Inst().OnGettMatchPlanDataList(SceneRuleType::XianDaoHui);
    }
    ASSERT_TRUE(bracket && bracket->size() >= 15u);
    size_t cast = 0;
    // Sixteen players who drop out one by one need 8 + 4 + 2 + 1 = 15 pairings, and their keys
    // count from 1.
    for (u8 key = 1; key <= 15; ++key) {
        const std::shared_ptr<MatchPlanData>* match = bracket->Find(key);
        ASSERT_TRUE(match);
        // Opened as a record, the window shows the pairing without asking for a bet.
        _game.Open({PanelEnum::FightInfoPanel, {*match, RecodBetOnType::Recod, SceneRuleType::XianDaoHui}});
        for (const char* side : {"RoleOneSelf", "RoleEnemy"}) {
            const std::string group = Format("FightInfoPanel/Panel/{0}/BottomGroup/AttrGroup/", side);
            // The fifth letter tells the sides apart: O in RoleOneSelf and E in RoleEnemy.
            const PlayerHeadData& player = side[4] == 'O' ? (*match)->onePlayer : (*match)->twoPlayer;
            const sandbox::Person* person = CastMember(player.name);
            // There is nothing to compare the player or a robot with, so that side is left out and
            // not counted.
            if (!person) continue;
            SCOPED_TRACE(Format("pairing {0}: {1}", key, person->name));
            ++cast;
            // The window adds the server, S1, to the name that the cast has.
            AwaitText(group + "Name", Format("{0}.S1", person->name));
            AwaitText(group + "Level", Format("Lv.{0}", person->level));
            AwaitText(group + "Power", Format("Power {0}", person->fightPower));
        }
        _game.Close(PanelEnum::FightInfoPanel);
    }
    // Fifteen pairings have 30 sides, so more than half of them must have been compared.
    EXPECT_GT(cast, 15u);
}

// The expedition's line-up seats the hero first, at the hero's level of now, and the marriage certificate names the
// player.
TEST_F(OwnFiguresTest, TheExpeditionAndTheCertificateShowTheHerosNameAndLevel) {
    Play("open YuanZhengTeamPanel");
    // The path leads to the first slot of the first group, which is the hero's seat.
    constexpr std::string_view kHero = "YuanZhengTeamPanel/Panel/ChuzhanGroup/ScrollView/Grid/#0/Grid/#0/";
    AwaitText(Format("{0}Name", kHero), Hero()->name());
    AwaitText(Format("{0}Level", kHero), Format("Lv.{0}", Hero()->level()));
    Play("close YuanZhengTeamPanel");
    Play("open JieHunZhengShuPanel");
    // The player's name is expected on the first of the certificate's sides.
    AwaitText("JieHunZhengShuPanel/Panel/Certificate/Side1/NameLab", Hero()->name());
}

}  // namespace
}  // namespace ombrix
