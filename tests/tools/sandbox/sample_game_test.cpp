// The sample tables and the sandbox's rules together, played by requests alone.

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <map>

#include "engine/core/format.h"
#include "engine/core/string_extension.h"
#include "engine/network/net_packet.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/game_constant.h"
#include "game/net/messages.h"
#include "sandbox/game.h"
#include "sandbox/purse.h"
#include "support/game/tables.h"

namespace ombrix::sandbox {
namespace {

using enum NumericalType;

constexpr u16 kGoToNextMap = 9;
constexpr u16 kWhetstone = 1001;

// Plays the sample tables through requests. A test must call LogIn before any other helper, since
// they all reach into _game, which is empty until then.
class SampleGame : public testing::Test {
protected:
    // Loads the sample tables with the given changes laid over them, then starts a fresh game. A
    // new role exists only after the create request that follows the login; the veteran needs
    // none.
    void LogIn(RoleKind kind, const std::vector<InlineTable>& changes = {}) {
        LoadSampleTables(changes);
        _game.emplace(GameOptions{.role = kind});
        Ask(C2SPlayerLoginMsg{});
        if (kind == RoleKind::New) Ask(C2SCreatePlayerMsg{Game::kAccountID, "Mei", JobType::RenZu, SexType::Female});
    }

    void Ask(auto request) { _game->Receive(BuildFrame(std::move(request))); }
    // Sends a command of the client as the subtype of a ClientUseUpdate. Subtype takes an
    // enumerator as well as a plain number, which is how kGoToNextMap gets through.
    void Report(Subtype command) { Ask(C2SUpdateNumericalMsg{ClientUseUpdate, static_cast<u16>(command)}); }
    Role& role() { return _game->role(); }
    u64 Get(NumericalType type, Subtype subtype = {}) { return role().GetNumerical(type, subtype); }

    /// The types of the values that have been sent since the last call.
    std::vector<NumericalType> TakeNumericals() {
        std::vector<NumericalType> types;
        for (Frame& frame : _game->TakeOutgoing()) {
            ByteArray body(std::move(frame));
            OmbrixNetHeader header;
            // Reading the header moves body on to the message, so it has to come before
            // ReadMessage, even for frames that are then skipped.
            header.Read(body);
            if (header.key() == S2CUpdateNumericalMsg::kKey)
                types.push_back(ReadMessage<S2CUpdateNumericalMsg>(body).type);
        }
        return types;
    }

    // Reports one reward for each wave that the stage's row counts, then asks for the boss of that
    // same stage. The stage is read once at the start, so the waves and the boss cannot belong to
    // different stages.
    void BeatWavesAndChallengeBoss() {
        const auto stage = static_cast<u16>(Get(PassLevelID));
        const u8 waves = DataConfigFactory::GetSceneRule(SceneRuleType::PassLevel, stage)->passWaveCount;
        for (u8 wave = 0; wave < waves; ++wave) Report(ClientUseUpdateType::PassLevelReward);
        Ask(C2SSceneRuleEnterMsg{SceneRuleType::PassBossLevel, stage});
    }

    // The rounds are reported before the finish, as a client does that plays the battle through;
    // the finish settles the boss battle that BeatWavesAndChallengeBoss began.
    void WatchBattle() {
        Report(ClientUseUpdateType::BattleRounds);
        Report(ClientUseUpdateType::BattleFinish);
    }

    // Optional, so that LogIn can load the tables before the game is built.
    std::optional<Game> _game;
};

TEST_F(SampleGame, ANewRoleReachesTheSecondMapWithoutAnyGear) {
    LogIn(RoleKind::New);
    for (u32 stage = 1; stage <= 5; ++stage) {
        BeatWavesAndChallengeBoss();
        Report(ClientUseUpdateType::BattleFinish);  // Of the wave that the boss cut short.
        // The finish of the interrupted wave must not move the stage on; the boss is still to be
        // fought, and its mask is checked only after WatchBattle.
        ASSERT_EQ(Get(PassLevelID), stage);
        WatchBattle();
        ASSERT_EQ(Get(PassLevelBossMask, stage), 1);
    }
    // Stages 1 to 4 lead on to the next without a further request, but the fifth ends the map: the
    // number stays at 5 until the request for the next map makes it 6.
    EXPECT_EQ(Get(PassLevelID), 5);
    Report(kGoToNextMap);
    EXPECT_EQ(Get(PassLevelID), 6);
    // The test never puts anything on, so this level, the mount and the wings must come from
    // playing the five stages alone.
    EXPECT_GE(Get(Level), 10);
    EXPECT_EQ(Get(MountLevel), 1);
    EXPECT_EQ(Get(WingLevel), 1);
}

TEST_F(SampleGame, ATaskPaysOnceAndOnlyWhenItIsDone) {
    LogIn(RoleKind::New);
    // Judges a claim by whether the coins rose, so it suits only tasks whose reward includes
    // coins.
    const auto claim = [&](u16 taskID) {
        const u64 before = role().GetMoney(MoneyType::Money);
        Ask(C2STaskRewardMsg{taskID});
        return role().GetMoney(MoneyType::Money) > before;
    };
    // Nothing has been fought yet, so the first task is not done and must pay nothing.
    EXPECT_FALSE(claim(1));
    BeatWavesAndChallengeBoss();
    WatchBattle();
    EXPECT_FALSE(claim(3)) << "done, but not yet its turn";
    EXPECT_TRUE(claim(1));
    EXPECT_FALSE(claim(1));
}

TEST_F(SampleGame, TheVeteranHasEveryFunctionOpen) {
    LogIn(RoleKind::Veteran);
    // Runs over the values strictly between None and Max. A type without a row fails as well,
    // because terms is tested before CanPay looks at its needs.
    for (u16 type = ToNumber(OpenFuncType::None) + 1; type < ToNumber(OpenFuncType::Max); ++type) {
        const DCOpenFuncEx* terms = DataConfigExtraFactory::GetOpenFuncEx(type);
        EXPECT_TRUE(terms && CanPay(role(), terms->needNumerical)) << EnumName(OpenFuncType{type});
    }
}

TEST(SampleTables, EveryItemThatIsGivenHasARow) {
    LoadSampleTables();
    // Looks up each item among the gains; giver and id serve only to name the culprit when the row
    // is missing.
    const auto check = [](const OmbrixDataFunc& gains, std::string_view giver, u32 id) {
        for (const ConfigCapital* gain : gains.capitals()) {
            // Coins and other kinds of capital are not rows of the item table, so only items are
            // looked up.
            if (gain->type != CapitalType::Item) continue;
            EXPECT_TRUE(DataConfigFactory::GetItem(gain->id)) << giver << ' ' << id << " gives item " << gain->id;
        }
    };
    for (const DCSceneRule* rule : DataConfigFactory::GetAllSceneRule()) {
        check(DataConfigExtraFactory::GetSceneRuleEx(rule->type, rule->index)->showDrops, EnumName(rule->type),
              rule->index);
    }
    for (const DCTask* task : DataConfigFactory::GetAllTask()) {
        check(DataConfigExtraFactory::GetTaskEx(task->id)->rewards, "task", task->id);
    }
    for (const DCMallGoods* goods : DataConfigFactory::GetAllMallGoods()) {
        check(DataConfigExtraFactory::GetMallGoodsEx(goods->id)->income, "goods", goods->id);
    }
}

TEST(SampleTables, ALooksShapeIsNoMonsterWhoseNameItsTipWouldGive) {
    // A look tip names the monster of the shape where there is one, so a look's model must not share its id.
    LoadSampleTables();
    using enum ItemSubType;
    for (const DCItem* item : DataConfigFactory::GetAllItem()) {
        if (item->type != ItemType::Item || item->shape.empty()) continue;
        // Only these four kinds are looks; other items may share a number with a monster.
        if (item->subType != Mount && item->subType != Wing && item->subType != GodWeapon && item->subType != Guarding)
            continue;
        const DCMonster* monster = DataConfigFactory::GetMonster(StringExtension::ToUInt32(item->shape));
        // The message reads monster only when the expectation fails, which is just when the
        // pointer is not null.
        EXPECT_FALSE(monster) << item->name << " would be named " << monster->name;
    }
}

TEST(SampleTables, AHouseStylesTipSaysWhatItsRowGivesAndItsPictureIsThatOfItsIcon) {
    LoadSampleTables();
    // The glyph that each sprite of the art files is drawn from.
    std::map<std::string, std::string> glyphs;
    for (const auto& file :
         std::filesystem::directory_iterator(std::filesystem::path(OMBRIX_CONTENT_SOURCES) / "art")) {
        if (file.path().extension() != ".emoji") continue;
        std::ifstream lines(file.path());
        // Takes the first two words of each line as name and glyph and skips the rest of the line,
        // so further columns do no harm. A name found again replaces the earlier glyph.
        for (std::string name, glyph; lines >> name >> glyph;) {
            glyphs[name] = glyph;
            lines.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        }
    }
    constexpr u32 kStyleTips = 115;
    for (u16 style = 1; style <= 5; ++style) {
        SCOPED_TRACE(style);
        // The same style number picks the tip and the row of the house's quality, so the text can
        // be held against the values that the row really gives.
        const DCUiConfig* tips = DataConfigFactory::GetUiConfig(static_cast<UIConfigType>(kStyleTips), style);
        const DCNumericalEx* row =
            DataConfigExtraFactory::GetNumericalEx(MarriageData, MarriageSubtype::HouseQuality, style);
        ASSERT_TRUE(tips && row);
        for (const ConfigAttribute* attribute : row->attributes.attributes()) {
            // An attribute other than HP is looked for under the word attack, so a value of 300
            // must stand in the tip as "HP +300" or "attack +300".
            const std::string_view said = AttributeTypeOf(*attribute) == AttributeType::HP ? "HP" : "attack";
            EXPECT_THAT(tips->desc, testing::HasSubstr(Format("{0} +{1}", said, attribute->value.value)));
        }
        EXPECT_THAT(tips->desc, testing::Not(testing::HasSubstr("%")));
        const std::string picture = glyphs[Format("UI/Textures/ImgFangwu{0}", style)];
        // Looking up an unknown name in the map gives an empty text, so without this check two
        // missing sprites would count as the same picture.
        EXPECT_FALSE(picture.empty());
        EXPECT_EQ(picture, glyphs[tips->res]) << tips->name << " is drawn as another house than its icon";
    }
}

TEST_F(SampleGame, AStepCostsItsMaterialsAndAFullBarRaisesLevelAndPower) {
    // Levels 1 and 2 each need 20 experience, and a step takes two of item 1001. The attribute is
    // worked out from the level: 100 at level 1, 200 at level 2.
    LogIn(RoleKind::New, {{"numerical", R"(
        type                subtype  level  needValue             materials  attributes
        TotemZhenLingLevel  900      1..2   #TotemZhenLingExp|20  1001|2     DC|{=level*100}
    )"}});
    GrantItem(*_game, kWhetstone, 5);
    // Taken after the whetstones are granted, so that any later difference comes from the steps.
    const u64 power = Get(FightPower);
    const C2SUpdateNumericalMsg step{TotemZhenLingLevel, 900};
    _game->TakeOutgoing();

    Ask(step);
    // The first step only fills half the bar, so no new level or power is sent, just the
    // experience and then the answer to the command.
    EXPECT_THAT(TakeNumericals(), testing::ElementsAre(TotemZhenLingExp, ClientUseUpdate));
    EXPECT_EQ(Get(TotemZhenLingExp, 900), 10);
    EXPECT_EQ(Get(FightPower), power);

    // The second step brings the experience from 10 to 20, which fills the bar: the level becomes
    // 1 and the bar starts again at 0. The whetstones go from 5 to 3 to 1, so the third step is
    // refused and takes nothing.
    Ask(step);
    Ask(step);  // One whetstone is too few.
    EXPECT_EQ(Get(TotemZhenLingLevel, 900), 1);
    EXPECT_EQ(Get(TotemZhenLingExp, 900), 0);
    EXPECT_EQ(role().CountItems(kWhetstone), 1);
    EXPECT_EQ(Get(FightPower), power + 500);
}

// The fate window redraws its power when it hears of a stone's new level, so the power comes first; and the hero's
// power counts the stones in the slots too.
TEST_F(SampleGame, AFateStoneRisesAfterItsPowerAndTheHerosPowerRisesWithIt) {
    LogIn(RoleKind::Veteran);
    // With a type as its subtype, FightPower is the share of that part; without one it is the
    // hero's whole power.
    const u64 fate = Get(FightPower, MingGeIntensifyLevel);
    const u64 hero = Get(FightPower);
    ASSERT_NE(fate, 0);
    _game->TakeOutgoing();

    Ask(C2SMingGeUpgradeMsg{.type = EquipType::MingGe1});
    std::vector<std::string> told;
    for (Frame& frame : _game->TakeOutgoing()) {
        ByteArray body(std::move(frame));
        OmbrixNetHeader header;
        header.Read(body);
        if (header.key() == S2CMingGeUpgradeMsg::kKey) told.push_back("level");
        if (header.key() != S2CUpdateNumericalMsg::kKey) continue;
        const auto update = ReadMessage<S2CUpdateNumericalMsg>(body);
        // The subtype check leaves out the hero's total and the other shares, so told holds only
        // the two messages whose order matters.
        if (update.type == FightPower && update.subtype == ToNumber(MingGeIntensifyLevel)) told.push_back("power");
    }
    EXPECT_THAT(told, testing::ElementsAre("power", "level"));
    EXPECT_GT(Get(FightPower, MingGeIntensifyLevel), fate);
    // The hero must gain what the stones gain, give or take 1. The values are unsigned, so a fall
    // in power would wrap to a huge number and fail too.
    EXPECT_NEAR(Get(FightPower) - hero, Get(FightPower, MingGeIntensifyLevel) - fate, 1);
}

TEST_F(SampleGame, AFateStoneBreaksDownIntoTheDustOfItsLevelRow) {
    constexpr u16 kFateDust = 20990;
    LogIn(RoleKind::Veteran);
    const std::vector<StItemData>& stones =
        std::ranges::find(role().bags, ItemContainerType::MingGeBag, &StItemContainer::type)->items;
    // A stone above level 1, so that its yield is looked up in a later row than the first.
    const auto stone = std::ranges::find_if(stones, [](const StItemData& item) { return item.level > 1; });
    ASSERT_NE(stone, stones.end());
    // The request removes the stone from the very bag that stones refers to, so its number and its
    // yield are taken beforehand.
    const u32 sn = stone->sn;
    const u64 yield = DataConfigExtraFactory::GetNumericalEx(MingGeUpgradeLevel, stone->id, stone->level)
                          ->needNumerical.GetCapital()
                          ->count.value;
    const u64 dust = role().CountItems(kFateDust);

    Ask(C2SDecomposeItemMsg{.itemSNs = {{sn, 0}}});
    EXPECT_EQ(role().FindItem(sn), nullptr);
    EXPECT_EQ(role().CountItems(kFateDust), dust + yield);
    // Guards the sum above: with a yield of 0 it would hold even if nothing were paid.
    EXPECT_GT(yield, 0);
}

// A level costs the experience of the next level's row, the need the bar shows. Up to the last automatic level the
// game levels the role by itself and carries the surplus; above it only the role's level-up request does.
TEST_F(SampleGame, ExperiencePaysForLevelsAsTheBarShowsThem) {
    LogIn(RoleKind::Veteran);
    const auto need = [](u32 level) { return DataConfigFactory::GetLevelUp(level)->exp; };
    // Saving a client setting has nothing to do with levels. It merely gives the game a request to
    // handle, on which it settles the experience that the test wrote straight into the role.
    const auto settle = [this] { Ask(C2SUpdateNumericalMsg{ClientSaveValues, 4, 9}); };
    const auto levelUp = [this] { Report(ClientUseUpdateType::UpgradePlayerLevel); };
    const u32 lastAutomatic = GameConstant::GetValue(ConstantType::AutoUpgradePlayerMaxLevel);

    role().player.level = lastAutomatic - 3;
    role().player.exp = need(lastAutomatic - 2) - 1;
    settle();
    EXPECT_EQ(role().player.level, lastAutomatic - 3) << "one short of the bar";

    // Enough for two levels: from three below the last automatic level to one below it, with 5
    // left over.
    role().player.exp = need(lastAutomatic - 2) + need(lastAutomatic - 1) + 5;
    settle();
    EXPECT_EQ(role().player.level, lastAutomatic - 1);
    EXPECT_EQ(role().player.exp, 5u);

    // Only the first of the two needs is spent by the game itself; the other stays on the bar with
    // the 7, though it would pay for the next level.
    role().player.exp = need(lastAutomatic) + need(lastAutomatic + 1) + 7;
    settle();
    EXPECT_EQ(role().player.level, lastAutomatic) << "no automatic level past the last";
    EXPECT_EQ(role().player.exp, need(lastAutomatic + 1) + 7);

    // The request spends that remaining need and leaves 7, which is why the second request changes
    // nothing.
    levelUp();
    EXPECT_EQ(role().player.level, lastAutomatic + 1);
    EXPECT_EQ(role().player.exp, 7u);
    levelUp();
    EXPECT_EQ(role().player.level, lastAutomatic + 1) << "too little for the next";

    role().player.level = 200;
    // Twice the need of the last row, so that it is the missing row 201 and not a lack of
    // experience that stops the level.
    role().player.exp = need(200) * 2;
    ASSERT_EQ(DataConfigFactory::GetLevelUp(201), nullptr);
    levelUp();
    EXPECT_EQ(role().player.level, 200u) << "the last level has nothing to pay for";
}

TEST_F(SampleGame, AShardExchangeTakesOneRecipeAtATimeAndOnlyWhatIsHeld) {
    constexpr u16 kThunderShard = 21301;
    constexpr u16 kThunderMarshal = 21201;
    LogIn(RoleKind::New);
    GrantItem(*_game, kThunderShard, 50);
    const C2SExchangeItemMsg exchange{ExchangeType::TianShen, kThunderMarshal, 1, false};

    // One recipe takes 30 shards: 50 become 20, and the second request must leave both those 20
    // and the single marshal as they are.
    Ask(exchange);
    Ask(exchange);  // 20 shards are too few.
    EXPECT_EQ(role().CountItems(kThunderShard), 20);
    EXPECT_EQ(role().CountItems(kThunderMarshal), 1);
}

// The partner's and the mentor's panels send these whenever the value arrives, so an echo would never end.
TEST_F(SampleGame, SettingsAreEchoedButFetchesOfRelationsAreNot) {
    LogIn(RoleKind::Veteran);
    _game->TakeOutgoing();

    Ask(C2SUpdateNumericalMsg{ClientSaveValues, 1, 1});
    Ask(C2SUpdateNumericalMsg{ShowSkin, ToNumber(WingLevel), 2});
    Ask(C2SUpdateNumericalMsg{MarriageData, 5});
    for (const u16 relation : {0, 1, 2}) Ask(C2SUpdateNumericalMsg{MentorAndPupilData, relation});
    // Six requests and only two answers: the marriage fetch and the three relation fetches must
    // add nothing to the list.
    EXPECT_THAT(TakeNumericals(), testing::ElementsAre(ClientSaveValues, ShowSkin));
    EXPECT_EQ(Get(ShowSkin, ToNumber(WingLevel)), 2) << "the chosen look is kept too";
}

}  // namespace
}  // namespace ombrix::sandbox
