/*
 * Drives SceneManager through whole visits: requests to enter, placement on a map, loading, units
 * coming and going, and the camera. The fixture signs a player in and updates the UI on each game
 * frame; a test then places the player, usually waits for the load to end, and checks units,
 * panels, the camera or the messages caught by the fake link. Place only starts an entry, while
 * Visit also waits for it, so tests about the loading phase use Place. Positions are given in
 * pixels, 100 to a world unit, with the world's y axis pointing the other way.
 */
#include "game/scene/scene_manager.h"

#include "engine/camera/camera_manager.h"
#include "engine/time/ombrix_time.h"
#include "game/battle/battle_unit_manager.h"
#include "game/data/game_constant.h"
#include "game/player/player_manager.h"
#include "host/assets/assets.h"
#include "pack/maps/map_file.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum SceneRuleType;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Indexes of arena rules, by their map.
constexpr i32 kVale = 901;
constexpr i32 kDunes = 902;
// This rule points at terrain 900, for which ProvideTestMap has to supply a file before the scene
// is entered.
constexpr i32 kTestMap = 903;
constexpr u32 kGuild = 77;
constexpr Vec2 kSquare{1296, 1296};

// Arena 901 and 904 share terrain 1, so moving between them stays on one map, while 904 also needs
// five diamonds that the player lacks. Arena 905 has terrain 0, meaning no map at all. The one
// monster is of type Boss, which the test about hiding units depends on.
class SceneTest : public PanelTest {
protected:
    SceneTest() {
        LoadSampleTables({{"scene_rule", R"(
                               type       index  terrainId  waveInterval  needNumerical
                               Arena      901    1          0             -
                               Arena      902    2          0             -
                               Arena      903    900        0             -
                               Arena      904    1          0             $Diamond|5
                               Arena      905    0          0             -
                               PassLevel  901    1          600000        -
                               PassLevel  902    2          600000        -)"},
                          {"monster", "id  name  type  shape\n9001  Ogre  Boss  1001"}});
        // The UI is updated with every frame, so notices and the loading panel move on whenever a
        // test steps.
        OnGameFrame([] { UIManager::Inst().Update(); });
        LogIn();
    }

    // Also called by a test after it has torn the scene down, so everything a sign-in needs, the
    // camera included, has to be set up here and not in the constructor.
    void LogIn() {
        SignIn({.sex = SexType::Female,
                .troopsID = kGuild,
                .numericals = {{NumericalType::ClientSaveValues, ClientSaveType::HasLogin, 1}}});
        MainPlayer()->UpdateAttr({{AttributeType::HP, 1'000}});
        scenes.InitCamera();
    }

    // Returns at once. If another map is needed, the load is still running afterwards.
    void Place(i32 index, Vec2 pixel = kSquare, SceneRuleType type = Arena) {
        scenes.Enter(1, type, index, {pixel, 0}, DirectionType::Down);
    }

    // Takes one more step after the load, so that work left for the next frame is done before a
    // test looks. A failed ASSERT leaves only this helper; the calling test carries on.
    void FinishLoading() {
        ASSERT_TRUE(StepUntil([&] { return !scenes.IsLoading(); }));
        Step();
    }

    void Visit(i32 index, Vec2 pixel = kSquare, SceneRuleType type = Arena) {
        Place(index, pixel, type);
        FinishLoading();
    }

    // Uses one number for both ids, so Unit(id) finds the monster later. The pixel is narrowed to
    // u16 and must not be negative. An hp of 0 makes a monster that is already dead.
    void AddMonster(u32 id, Vec2i pixel, u64 hp = 10) {
        StMonster record;
        record.id = record.battleUnitID = id;
        record.templateID = 9001;
        record.hp = record.maxHp = hp;
        record.x = static_cast<u16>(pixel.x);
        record.y = static_cast<u16>(pixel.y);
        scenes.BuildSceneBattle(id, BattleUnitType::Monster, record);
    }

    void AddPlayer(u32 id, u32 guild) {
        StScenePlayer record;
        record.id = record.battleUnitID = id;
        record.job = JobType::RenZu;
        record.troopsID = guild;
        record.curHp = 1;
        scenes.BuildSceneBattle(id, BattleUnitType::Player, record);
    }

    static void ProvideTestMap(std::vector<u8> file) {
        Assets::Provide("BinaryCfgs/Scene/900.ombrix", std::make_shared<BinaryAsset>(std::move(file)));
    }
    static Ref<BattleUnit> Unit(u32 id) { return BattleUnitManager::Inst().GetBattleUnit(id); }
    // Rounded to whole pixels, so that float error in the conversion cannot break an exact
    // comparison.
    static Vec2 PixelOf(Vec3 world) { return glm::round(SceneData::WorldPosToPixelPos(world)); }
    Vec2 ViewCenter() const { return PixelOf(scenes.GetCameraObj()->position()); }

    SceneManager& scenes = SceneManager::Inst();
    FakeLink link;
};

// Each refused request leaves no message: the first for want of a guild, the second because of the
// cooldown, whose remaining 90 seconds appear in the notice. Take hands over the caught messages
// and forgets them, so each check sees only what was sent since the one before.
TEST_F(SceneTest, ARequestIsSentOnlyWhenNothingRefusesIt) {
    const u32 readyAt = OmbrixTime::timestamp() + 90;
    MainPlayer()->SetNumerical(NumericalType::MiscNumerical, MiscType::CloudNineCoolTime, readyAt);
    MainPlayer()->SetTroopsID(0);
    MainPlayer()->SetNumerical(NumericalType::BackpackGridCount, 0, 20);
    // The notices are read from this panel, so it has to be open before the requests are refused.
    Open(PanelEnum::BroadcastPanel);

    scenes.RequestSceneRule(TroopsMap, 1, false);
    scenes.RequestSceneRule(CloudNine, 1, false);
    Step();
    EXPECT_THAT(ShownNotices(), ElementsAre(TextOf(TextId{637}), HasSubstr("90")));
    EXPECT_THAT(link.Take<C2SSceneRuleEnterMsg>(), IsEmpty());
    // The city war's presentation enters it as the other activities' do.
    scenes.RequestSceneRule(CrossZhengBa, 1, false);
    EXPECT_THAT(link.Take<C2SSceneRuleEnterMsg>(), ElementsAre(testing::FieldsAre(CrossZhengBa, 1)));

    scenes.RequestSceneRule(Arena, 999, true);
    // With true as the last argument the missing diamonds stop the request on this side; with
    // false, further down, the same request goes out.
    scenes.RequestSceneRule(Arena, 904, true);
    EXPECT_THAT(link.Take<C2SSceneRuleEnterMsg>(), IsEmpty());

    scenes.RequestSceneRule(Arena, 904, false);
    EXPECT_THAT(link.Take<C2SSceneRuleEnterMsg>(), ElementsAre(testing::FieldsAre(Arena, 904)));
}

TEST_F(SceneTest, OnlyAnotherMapNeedsTheLoadingScreen) {
    Place(kVale);
    EXPECT_TRUE(HasPanelOpened(PanelEnum::LoadingPanel));
    FinishLoading();
    // A reference to the node, which turns false once the node is destroyed. That is how the test
    // tells a kept terrain from one that was rebuilt.
    const Ref<Node> vale = scenes.GetTerrainObject();
    EXPECT_EQ(scenes.GetSceneSize(), Vec2(25.6f));
    AddMonster(5, {1230, 735});

    // Rule 904 uses the same terrain as 901, so the player is moved at once and the terrain stays,
    // but the units of the last scene are still removed.
    Place(904, {570, 1065});
    EXPECT_FALSE(scenes.IsLoading());
    EXPECT_EQ(scenes.GetTerrainObject(), vale);
    EXPECT_EQ(PixelOf(MainPlayer()->position()), Vec2(570, 1065));
    EXPECT_FALSE(Unit(5));

    Visit(kDunes);
    EXPECT_FALSE(vale);
    EXPECT_EQ(scenes.GetCurSceneSpriteName(), "2");
}

TEST_F(SceneTest, TheLoadingBarCountsItsPercentsUpAndEndsTheLoadAfterOneHundred) {
    Place(kVale);
    ASSERT_TRUE(HasPanelOpened(PanelEnum::LoadingPanel));
    const ui::View status = ui::View(UIManager::Inst().GetPanelObject(PanelEnum::LoadingPanel))["Panel/LabelStatus"];
    std::vector<std::string> shown;
    // The panel is checked before each reading because its label goes away with it. The bound of
    // 100 stops the loop if the load never ends.
    while (HasPanelOpened(PanelEnum::LoadingPanel) && shown.size() < 100) {
        const std::string text = TextIn(status);
        // A text is recorded only when it changes, so the size of the list counts distinct figures
        // and not readings.
        if (shown.empty() || shown.back() != text) shown.push_back(text);
        StepFor(20);
    }
    ASSERT_THAT(shown, SizeIs(testing::Ge(3u)));
    EXPECT_EQ(shown[1], "场景加载中（此过程不消耗流量）1%");
    EXPECT_EQ(shown[2], "场景加载中（此过程不消耗流量）3%");
    // The step that reaches 100 also closes the panel.
    EXPECT_EQ(shown.back(), "场景加载中（此过程不消耗流量）99%");
    // The figures fit one and a half percent a step with the fraction dropped: step 1 shows 1,
    // step 2 shows 3 and step 66 shows 99. Step 67 passes 100 and closes the panel.
    EXPECT_THAT(shown, SizeIs(67)) << "the template's text, then one figure for each of the first 66 steps";
    EXPECT_FALSE(scenes.IsLoading());
}

// A battle that the server starts, or a link that the player taps, closes the windows while the map loads.
TEST_F(SceneTest, WindowsClosedWhileAMapLoadsLeaveItsLoadingScreenToEndTheLoad) {
    Place(kVale);
    // Must spare the loading panel, since the load is ended from there and would otherwise never
    // finish.
    UIManager::Inst().CloseAllPanel();
    UIManager::Inst().OpenOrClosePanel(PanelEnum::BagPanel);
    EXPECT_TRUE(HasPanelOpened(PanelEnum::LoadingPanel));

    FinishLoading();
    EXPECT_EQ(scenes.GetCurSceneSpriteName(), "1");
    EXPECT_TRUE(HasPanelOpened(PanelEnum::MainPanel));
    EXPECT_FALSE(HasPanelOpened(PanelEnum::LoadingPanel));
}

TEST_F(SceneTest, ASecondPlacementOnAMapThatIsStillLoadingWaitsForIt) {
    Visit(kVale);
    Place(kDunes);
    Step();
    // The target map is already the one being loaded, so this looks like a move within one map. It
    // must still wait, as the terrain is not there yet.
    Place(kDunes);
    EXPECT_TRUE(scenes.IsLoading());

    FinishLoading();
    EXPECT_EQ(scenes.GetCurSceneData()->terrainID(), 2);
    // Tiles under the terrain node show that the map was really built and not just named as
    // current.
    EXPECT_GT(scenes.GetTerrainObject()->childCount(), 0);
}

TEST_F(SceneTest, ThePlayerTakesItsNewIdFromAUnitOfTheLastSceneAndKeepsIt) {
    Visit(kVale);
    AddMonster(5, {1230, 735});
    const Ref<PlayerUnit> player = MainPlayer();

    // The new id 5 belongs to a monster of the old scene. That monster has to give up the id
    // before the player takes it, or clearing the old units would remove the player too.
    scenes.Enter(5, Arena, 904, {kSquare, 0}, DirectionType::Down);
    ASSERT_TRUE(player);
    EXPECT_EQ(Unit(5), player);
    AddPlayer(5, 0);  // the server's word for the player itself
    EXPECT_EQ(Unit(5), player);
    EXPECT_FALSE(scenes.IsRender(5));
}

TEST_F(SceneTest, TheFirstEntryAfterEachLoginAsksForTasksAndMail) {
    // The second pass shows that signing out resets the first-entry state, so the lists are asked
    // for again.
    for (int login = 0; login < 2; ++login) {
        Visit(kVale);
        Visit(904);
        // Two scenes have been entered by now, yet only one request of each kind may have gone
        // out.
        EXPECT_THAT(link.Take<C2STaskListMsg>(), SizeIs(1));
        EXPECT_THAT(link.Take<C2SMailListMsg>(), SizeIs(1));
        // Crosses midnight, after which the tasks are asked for once more. The mail is not: a
        // further mail request in the first pass would raise the count in the second.
        StepTo(login == 0 ? "2019-06-11 00:01" : "2019-06-12 00:01");
        EXPECT_THAT(link.Take<C2STaskListMsg>(), SizeIs(1));

        scenes.ClearSceneData(true);
        scenes.ClearSceneInfo();
        scenes.ClearCamera();
        Step();
        EXPECT_EQ(CameraManager::Inst().GetCamera(), nullptr);
        LogIn();
    }
}

// Nothing is left to play on, and a new sign-in loads the scene afresh.
TEST_F(SceneTest, AMapWithoutAGridIsRefusedAndTheGameAsksToSignInAgain) {
    ProvideTestMap(pack::SealMapBody(FromHex("8403 6400 3C00 0001 0001 00 00")));
    // The wait inside has to succeed here too: a failed load must end, not leave the game loading
    // for ever.
    Visit(kTestMap);

    EXPECT_EQ(scenes.GetCurSceneData(), nullptr);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("scene init error")));
    EXPECT_TRUE(HasPanelOpened(PanelEnum::NetDisconnectPanel));
    EXPECT_FALSE(scenes.IsLoading());
}

TEST_F(SceneTest, APlacementOnARuleWithoutAMapIsRefusedBeforeAnythingChanges) {
    Visit(kVale);
    AddMonster(5, {1230, 735});
    // The current scene index and the monster from before must both survive, so the rule's map has
    // to be checked before the old scene is cleared.
    Place(905);

    EXPECT_FALSE(scenes.IsLoading());
    EXPECT_FALSE(HasPanelOpened(PanelEnum::LoadingPanel));
    EXPECT_EQ(scenes.GetCurSceneIndex(), kVale);
    EXPECT_TRUE(Unit(5));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("scene without a map")));
}

// Cells are 32 pixels wide, so the map has ten by ten of them. The centre of cell (1, 2) is pixel
// (48, 80), which is world (0.48, -0.8), and pixel (33, 95) falls in the same cell.
TEST_F(SceneTest, AreasBecomeBirthsExitsJumpsAndWalkTargets) {
    using Type = TerrainTrapType;
    pack::MapFile map{.id = 900, .size = {320, 320}};
    map.grid = {GridFlag::SafeShade, GridFlag::Shade, GridFlag::Block};
    map.areas = {{8, Type::Birth, {3, 3}},
                 {4, Type::Birth, {1, 2}},
                 {10, Type::Exit, {1, 2}, {1, 1}, {5, 10'000}},
                 {11, Type::Exit, {1, 2}, {1, 1}, {5, 1, 6}},
                 {20, Type::Jump, {0, 0}, {1, 1}, {5, 21}},
                 {21, Type::Jump, {1, 2}},
                 {30, Type::Object, {0, 5}, {2, 2}},
                 {31, Type::Object, {7, 7}}};
    ProvideTestMap(map.Encode());
    Visit(kTestMap, {10, 10});
    const SceneData& scene = *scenes.GetCurSceneData();
    const Vec2 cellOneTwo{0.48f, -0.8f};

    EXPECT_EQ(scene.GetGridPos(33, 95), Vec2i(1, 2));
    // The plain birth place is that of area 4, although area 8 is listed first; passing true gives
    // area 8's cell.
    EXPECT_EQ(scenes.GetBirthPos(false), Vec3(cellOneTwo, 0));
    EXPECT_EQ(scene.GetBirthPos(true), Vec2i(3, 3));
    // Of the two exits only area 11 is listed, with its three arguments as the last fields; area
    // 10 is left out.
    EXPECT_THAT(scenes.GetExitPos(), ElementsAre(testing::FieldsAre(0u, cellOneTwo, Type::Exit, 5u, 1u, 6u)));
    // Jump 20 names area 21 as its second argument, so its target is the cell of 21. Area 21 names
    // no further jump and gives a zero position.
    EXPECT_EQ(scenes.GetNextTaskJumpPos(20), cellOneTwo);
    EXPECT_EQ(scenes.GetNextTaskJumpPos(21), Vec2());
    // Area 30 covers columns 0 to 1 and rows 5 to 6, so cell (1, 6) lies inside it and the only
    // other Object area is the one left to walk to.
    EXPECT_EQ(scene.GetRandMovePos({1, 6}), Vec2i(7, 7));
    EXPECT_FALSE(scene.IsBarrierGrid({0, 0}, true));
    EXPECT_TRUE(scene.IsBarrierGrid({1, 0}, true));
    EXPECT_EQ(scene.FindNearPos({9, 1}, {0, 0}, 2), Vec2i(1, 0));
}

// The view is 720 by 1280 pixels on a map of 2560 by 2560, so its centre stays between 360 and
// 2200 across and between 640 and 1920 down. A player at (100, 2500) is therefore seen from (360,
// 1920).
TEST_F(SceneTest, TheCameraStopsAtTheEdgesAndComesBackFromItsEffects) {
    Visit(kVale, {100, 2500});
    EXPECT_EQ(ViewCenter(), Vec2(360, 1920));
    Visit(kVale, {2500, 100});
    EXPECT_EQ(ViewCenter(), Vec2(2200, 640));

    const CameraPtr camera = CameraManager::Inst().GetCamera();
    scenes.ScenePerformance(PerformanceType::MildRush);
    // Asked for while the rush is still running. The unmoved centre below shows that this shake
    // does not shift the view.
    scenes.ScenePerformance(PerformanceType::SeriouShake);
    Step(25);
    // A quarter of the full change of 0.5 has been made after this one step.
    EXPECT_NEAR(camera->size(), 6.4f - 0.5f / 4, 1e-4);
    EXPECT_EQ(ViewCenter(), Vec2(2200, 640));
    StepFor(4'000);
    // An exact comparison, so the effect has to put the old size back and not merely come close to
    // it.
    EXPECT_EQ(camera->size(), 6.4f);

    scenes.ScenePerformance(PerformanceType::MildShake);
    Step(25);
    EXPECT_NEAR(camera->position().x, 22 - 0.3f / 4, 1e-4);
}

TEST_F(SceneTest, TheHeroRoamsBothSampleMapsWithTheCameraFollowing) {
    for (const i32 stage : {kVale, kDunes}) {
        Visit(stage, kSquare, PassLevel);
        for (int look = 0; look < 6; ++look) {
            const Vec2 before = PixelOf(MainPlayer()->position());
            StepFor(4'000);
            const Vec2 hero = PixelOf(MainPlayer()->position());
            EXPECT_NE(hero, before);
            // The camera follows the hero with some lag, hence the 80 pixels allowed. The hero's
            // position is first clamped to where the view centre can be, as the camera stops near
            // the edges while the hero walks on.
            EXPECT_LT(glm::distance(ViewCenter(), glm::clamp(hero, {360, 640}, {2200, 1920})), 80);
            // However far the hero has walked, no more than 24 tiles may exist, so those left
            // behind have to be removed or reused.
            EXPECT_LE(scenes.GetTerrainObject()->childCount(), 4 * 6);
        }
    }
}

TEST_F(SceneTest, UnitsThatArriveDuringALoadAppearAfterItWithTheirWholeHealth) {
    // The low 32 bits of this value are all zero, so a cut to 32 bits anywhere would leave the
    // monster with no health.
    constexpr u64 kHugeHp = 1ull << 32;
    Place(kVale);
    AddMonster(5, {1390, 1300}, kHugeHp);
    AddMonster(6, {1340, 1300});
    AddMonster(7, {1300, 1300}, 0);
    // Units reported during a load are held back, and they must appear once it ends.
    EXPECT_FALSE(Unit(5));

    FinishLoading();
    EXPECT_EQ(Unit(5)->curHP(), kHugeHp);
    EXPECT_TRUE(Unit(7)->dead());
    // A second report for an id that is already present must not move the unit or replace it.
    AddMonster(5, {0, 0});
    EXPECT_EQ(PixelOf(Unit(5)->position()), Vec2(1390, 1300));
    EXPECT_EQ(scenes.FindNearestBattle({13, -13, 0}, BattleUnitType::Monster), Unit(5));
}

// Unit 5 arrives while only players are hidden and disappears. Once bosses are hidden as well,
// player 6 is shown and boss 7 is not, so the boss setting overrides the other. Hidden members
// still count: the total of 2 is the main player and unit 5.
TEST_F(SceneTest, GuildMatesAreCountedAndHidingBossesOutranksHidingPlayers) {
    Visit(kVale);
    PlayerManager::Inst().SetClientValues(SaveValuesType::HidePlayer, true);
    AddPlayer(5, kGuild);
    PlayerManager::Inst().SetClientValues(SaveValuesType::HideBoss, true);
    AddPlayer(6, 0);
    AddMonster(7, {1230, 735});

    EXPECT_FALSE(Unit(5)->transform()->active());
    EXPECT_TRUE(Unit(6)->transform()->active());
    EXPECT_FALSE(Unit(7)->transform()->active());
    EXPECT_EQ(scenes.GetSceneTroopsMemberCount(), 2u);
    // Unit 6 belongs to no guild, so its removal leaves the count alone; only the removal of 5
    // lowers it.
    scenes.RemoveSceneBattle(6);
    scenes.RemoveSceneBattle(5);
    EXPECT_EQ(scenes.GetSceneTroopsMemberCount(), 1u);
}

}  // namespace
}  // namespace ombrix
