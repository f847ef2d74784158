/*
 * Puts battle units through a simulated game and checks their attributes, HP bars, titles,
 * targets, removal, scene toggles and cooldowns. Map tests call EnterMap first, which provides the
 * main player as `player`, then add units under IDs of their own choosing. Bars and titles take
 * their screen places when a frame runs, so Step comes between a change and a reading of
 * positions. A Ref turns false once its object is destroyed, and the removal tests rely on this:
 * they keep a handle and later expect it to be empty.
 */
#include <limits>

#include "engine/event/event_manager.h"
#include "game/battle/battle_unit_component.h"
#include "game/battle/battle_unit_manager.h"
#include "game/battle/cool_manager.h"
#include "game/data/data_config_factory.h"
#include "game/player/player_manager.h"
#include "game/scene/monster_manager.h"
#include "game/scene/robot_manager.h"
#include "game/types/event_types.h"
#include "game/view/ui/hp_component.h"
#include "game/view/ui/ui_manager.h"
#include "host/render/figure.h"
#include "host/render/frame.h"
#include "host/ui/inspect.h"
#include "host/ui/root.h"
#include "host/ui/ui_system.h"
#include "host/ui/widgets.h"
#include "unit_fixture.h"

namespace ombrix {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using TestMap::AddMonster;

class BattleUnits : public UnitTest {
protected:
    // The guild goes in before InitRenderData, which gives the player its bar, so the name can
    // take the right colour from the start.
    Ref<BattleUnit> AddPlayer(u32 id, u32 troopsID = 0) {
        const auto other =
            units.CreateBattleUnit<PlayerUnit>(BattleUnitType::Player, id, id, 0, "Models/Characters/1000");
        other->SetTroopsID(troopsID);
        other->InitRenderData();
        return other;
    }

    // Reads the label directly, so the unit must already have a bar.
    static Color NameColorOf(const BattleUnit& unit) {
        return unit.hpComponent()->Find<ui::Label>("Data/BottomGroup/LabName")->color();
    }

    BattleUnitManager& units = BattleUnitManager::Inst();
};

// Follows two values apart: the HP attribute, which is the maximum, and curHP, which is what the
// unit has left.
TEST_F(BattleUnits, AttributesStopAtZeroAndOnlyAWholeMapResetsHP) {
    const auto unit = units.CreateTempBattleUnit<BattleUnit>(BattleUnitType::None, 0);
    unit->UpdateAttr({{AttributeType::HP, 40}, {AttributeType::DC, 4}});
    // The last argument chooses between adding and taking away. Here 4 - 10 has to stop at 0,
    // since an unsigned value would otherwise wrap to a huge number.
    unit->UpdateAttr(AttributeType::DC, 10, false, false);
    // Lifts the maximum from 40 to 50, while curHP is expected to stay at 40.
    unit->UpdateAttr(AttributeType::HP, 10, false, true);
    // An empty map carries no attributes and must not count as a whole update, or curHP would
    // already be 50 at the check below.
    unit->UpdateAttr({});
    EXPECT_EQ(unit->GetAttr(AttributeType::DC), 0u);
    EXPECT_EQ(unit->curHP(), 40u);

    // The map names only DC, yet curHP jumps from 40 to the maximum of 50: a non-empty map refills
    // the unit.
    unit->UpdateAttr({{AttributeType::DC, 1}});
    EXPECT_EQ(unit->curHP(), 50u);
}

// 1 << 32 has nothing but zeros in its low 32 bits, so a narrowing to u32 anywhere on the way
// would read as 0 HP, a dead unit.
TEST_F(BattleUnits, HPBeyond32BitsKeepsAUnitAliveAndItsBarTrue) {
    EnterMap();
    constexpr u64 kHuge = u64{1} << 32;
    const Ref<MonsterUnit> boss = AddMonster(11, TestMap::kBoss, Cell(2, 0), kHuge);
    EXPECT_EQ(boss->curHP(), kHuge);

    const auto bar = player->hpComponent()->Find<ui::Sprite>("Data/TopGroup/HPGroup/HP");
    player->SetMaxHP(4 * kHuge);
    player->SetCurHP(kHuge);
    player->UpdateHP();
    // kHuge out of 4 * kHuge is a quarter. In 32 bits both sides would be 0.
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.25f);
    // A maximum of 0 leaves nothing to divide by, and the bar must come out empty rather than as
    // NaN.
    player->SetMaxHP(0);
    player->UpdateHP();
    EXPECT_EQ(bar->fillAmount(), 0);
}

// Guild membership is judged against the main player, who enters with troops ID 3: player 21
// shares it and player 22 does not.
TEST_F(BattleUnits, BarsFollowPlayersAndTellGuildMatesFromStrangers) {
    EnterMap({.troopsID = 3});
    const Ref<BattleUnit> mate = AddPlayer(21, 3);
    EXPECT_EQ(NameColorOf(*mate), NameColorOf(*player));
    EXPECT_EQ(NameColorOf(*AddPlayer(22, 4)), Color::FromBytes(219, 0, 0));

    mate->SetPosition(player->position() + Vec3(1, 0, 0));
    // The bar catches up with its unit during the frame, so its position is read only after a
    // step.
    Step();
    const Vec2 barAt = mate->hpComponent()->Find("Data")->position();
    EXPECT_LT(glm::distance(barAt, Vec2(UIManager::Inst().GetUIPos(mate->position()))), 1e-4);

    const Ref<BattleUnit> boss = AddMonster(11, TestMap::kBoss, Cell(2, 0));
    // Monsters get a bar on request, unlike the players of AddPlayer, but for this boss the
    // request must leave none behind.
    boss->CreateHPBar();
    EXPECT_FALSE(boss->hpComponent());
}

// Covers both orders of events: the bar built for a unit already riding, and a finished bar that
// has to react to mounting and dismounting.
TEST_F(BattleUnits, ARidersNameSitsLowerWhetherItMountedBeforeOrAfterItGotItsBar) {
    EnterMap();
    constexpr u16 kCamel = 1050;
    const auto nameHeight = [](const BattleUnit& unit) {
        return unit.hpComponent()->Find("Data/BottomGroup")->localPosition().y;
    };
    const auto rider = units.CreateBattleUnit<PlayerUnit>(BattleUnitType::Player, 21, 21, 0, "Models/Characters/1000");
    rider->component()->RideMount(kCamel);
    // The bar comes into being here, after the mount, so it must look up the mounted state itself;
    // no later change will tell it.
    rider->InitRenderData();
    EXPECT_EQ(nameHeight(*rider), -70);

    const Ref<BattleUnit> walker = AddPlayer(22);
    EXPECT_EQ(nameHeight(*walker), -25);
    walker->component()->RideMount(kCamel);
    EXPECT_EQ(nameHeight(*walker), -70);
    // Mount 0 means dismounting, which puts the name back from -70 to -25.
    rider->component()->RideMount(0);
    EXPECT_EQ(nameHeight(*rider), -25);
}

// Gives a hero two titled followers, a partner and a saintess, and requires that their title
// plates don't overlap on screen for several placements of the saintess.
TEST_F(BattleUnits, TheSaintesssTitleStandsClearOfThePartnersWhereverTheTwoStand) {
    EnterMap();
    constexpr u16 kPartner = 401, kSaintess = 501;
    constexpr u32 kTitle = 3;
    const auto titled = [](Ref<BattleUnit> unit) {
        unit->SetTitleID(kTitle);
        unit->CreateHPBar();
        return unit;
    };
    // Plates are compared as screen rectangles, since the two hang under different bars and their
    // local positions say nothing about overlap.
    const auto plate = [](const BattleUnit& unit) {
        return ui::ScreenRect(*unit.hpComponent()->Find("Data/TopGroup/TitleIcon"));
    };
    const Ref<BattleUnit> hero = AddPlayer(21);
    const Ref<BattleUnit> partner = titled(AddMonster(31, kPartner, Cell(1, 1)));
    // The two are tied together as followers of the same hero; the last part of the test leaves
    // this link out.
    hero->AddFollower(partner, FollType::XianLv);
    Step();
    const Rect rank = plate(*partner);
    // An empty rectangle intersects nothing, so without this check a missing plate would pass the
    // overlap test below.
    ASSERT_FALSE(rank.empty());

    // Level with the partner, a row lower or higher on the screen, and far beside it.
    u32 id = 40;
    // The partner stands at Cell(1, 1), so these cells vary the saintess's place around it.
    for (const Vec2i& cell : {Cell(2, 1), Cell(1, 2), Cell(0, 0), Cell(6, 1)}) {
        const Ref<BattleUnit> saintess = titled(AddMonster(++id, kSaintess, cell));
        hero->AddFollower(saintess, FollType::XuanNv);
        Step();
        const Rect aura = plate(*saintess);
        ASSERT_FALSE(aura.empty());
        EXPECT_TRUE(rank.Intersection(aura).empty()) << cell.x << "," << cell.y;

        // Redrawing the title, or the whole bar, leaves it where it stood.
        saintess->UpdateTitle();
        // Init runs a second time on a bar already in use. A shift that was added on top of the
        // previous one would show here as a moved plate.
        saintess->hpComponent()->Init(saintess);
        Step();
        EXPECT_EQ(plate(*saintess), aura);
        // Clears the follower slot and the unit, so that the next round starts with the partner
        // alone.
        hero->RemoveFollower(FollType::XuanNv);
        units.RemoveBattleUnit(id);
    }

    // With no partner beside it, the title rests where every title does.
    const Ref<BattleUnit> alone = titled(AddMonster(++id, kSaintess, Cell(6, 1)));
    Step();
    // The two units stand in different cells, so each title is measured from its own HP group.
    // Equal distances mean that this title was not shifted.
    EXPECT_FLOAT_EQ(plate(*alone).y - ui::ScreenRect(*alone->hpComponent()->Find("Data/TopGroup/HPGroup")).y,
                    rank.y - ui::ScreenRect(*partner->hpComponent()->Find("Data/TopGroup/HPGroup")).y);
}

// A companion's title stands where every unit's does, so the figure must reach up to it: else the plate floats
// over the group, among the buttons of the main screen; nor may the figure stand through its bar and title.
TEST_F(BattleUnits, ACompanionsTitleStandsOnItsHead) {
    // Goes through the monster table instead of a fixed list, so a companion row added later is
    // measured too.
    EnterMap();
    u32 id = 60;
    for (const DCMonster* row : DataConfigFactory::GetAllMonster()) {
        if (row->type != MonsterType::XianLv && row->type != MonsterType::XuanNv) continue;
        SCOPED_TRACE(row->name);
        const Ref<BattleUnit> companion = AddMonster(++id, row->id, Cell(1, 1));
        companion->CreateHPBar();
        Step();
        ASSERT_TRUE(companion->renderObject());
        gfx::Figure::FaceAll();  // as drawing does

        std::vector<gfx::Quad> quads;
        // Collects the quads of the enabled renderers under the figure. It is a std::function
        // because the lambda has to call itself for the children.
        std::function<void(const Node&)> measure = [&](const Node& node) {
            // An inactive node ends the walk for its whole subtree, as nothing below it is drawn.
            if (!node.activeInHierarchy()) return;
            if (const auto figure = node.Get<gfx::CutoutRenderer>(); figure && figure->enabled()) {
                figure->BuildQuads(kWhite, quads);
            }
            for (const Node* child : node.childList()) measure(*child);
        };
        measure(*companion->renderObject()->referGameObj());
        // In the bar's own pixels, from the feet.
        const HpComponent& bar = *companion->hpComponent();
        const float feet = bar.Find("Data")->position().y;
        const float title = bar.Find("Data/TopGroup")->position().y;
        // Starting from the feet means that a figure without quads measures 0 high and fails the
        // check, instead of being skipped.
        float top = feet;
        for (const gfx::Quad& quad : quads) {
            for (const gfx::Vertex& corner : quad) top = std::max(top, UIManager::Inst().GetUIPos(corner.position).y);
        }
        const float titleHeight = bar.Find("Data/TopGroup")->localPosition().y;
        // Screen distances are turned into the bar's own units by the known height of the title.
        // If that is 100 and the figure reaches 95% of the way, the result is 95, within the 8
        // allowed; 90% or 110% would fail.
        EXPECT_NEAR((top - feet) / (title - feet) * titleHeight, titleHeight, 8);
        units.RemoveBattleUnit(id);
    }
    // Shows that the loop found at least one companion; with no matching row the test would
    // otherwise pass unrun.
    EXPECT_GT(id, 60u);
}

// Bars and titles stand on the battle tracking layer, below the main screen: a title that walks in among the main
// screen's buttons passes under them, picture and caption alike.
TEST_F(BattleUnits, BarsAndTitlesPassUnderTheMainScreen) {
    // Submits one frame of the interface and compares the highest queue used by the bars' window
    // with the lowest used by the main screen's.
    EnterMap();
    constexpr u16 kSaintess = 501;
    constexpr u32 kTitle = 3;
    const Ref<BattleUnit> saintess = AddMonster(31, kSaintess, Cell(1, 1));
    saintess->SetTitleID(kTitle);
    saintess->CreateHPBar();
    Step();
    const Ref<Node> hud = UIManager::Inst().GetPanelObject(PanelEnum::MainPanel);
    const Ref<Node> bars = UIManager::Inst().GetPanelObject(PanelEnum::BattleTrackingPanel)->Find("Panel/HpBarGroup");
    ASSERT_TRUE(hud && bars);
    ASSERT_TRUE(saintess->hpComponent()->Find("Data/TopGroup/TitleIcon")->activeInHierarchy());

    // The frame draws by render queue: every queue of the bars' window lies below every one of the main screen's.
    const auto windowOf = [](const Node& node) -> const Node* {
        for (const Ref<ui::Root>& window : ui::Root::Windows()) {
            if (node.IsWithin(window->node())) return &window->node();
        }
        return nullptr;
    };
    const Node* barsWindow = windowOf(*bars);
    const Node* hudWindow = windowOf(*hud);
    ASSERT_TRUE(barsWindow && hudWindow);
    // Within a single window the queues of the two would mix, and the comparison below would mean
    // nothing.
    ASSERT_NE(barsWindow, hudWindow);

    gfx::Frame frame;
    ui::Submit(frame);
    int barsTop = std::numeric_limits<int>::min(), hudBottom = std::numeric_limits<int>::max();
    for (const gfx::Frame::Canvas& canvas : frame.canvases()) {
        // A canvas takes one queue for each draw call unless it is kept to a single one: starting
        // at 3000 with 4 calls, it is counted as reaching 3004.
        const int top = canvas.state.queue + (canvas.state.singleQueue ? 0 : canvas.list->drawCallCount());
        if (canvas.node->IsWithin(*barsWindow)) barsTop = std::max(barsTop, top);
        // A canvas that draws nothing is left out, because its queue could lower hudBottom without
        // anything being visible there.
        if (canvas.node->IsWithin(*hudWindow) && canvas.list->drawCallCount() > 0) {
            hudBottom = std::min(hudBottom, canvas.state.queue);
        }
    }
    // Had no canvas of the bars been found, barsTop would still be the smallest int and the last
    // check would hold for nothing.
    ASSERT_NE(barsTop, std::numeric_limits<int>::min());
    EXPECT_LT(barsTop, hudBottom);
}

// Dead takes effect only once HP is 0. It is called before and after that point to show both
// sides.
TEST_F(BattleUnits, ADeadMonsterIsAnnouncedAndNoLongerTargeted) {
    EnterMap();
    std::vector<u32> announced;
    AddListener<EventTypes::RemoveMonster>(player, [&](u32 templateID) { announced.push_back(templateID); });
    const Ref<BattleUnit> wolf = AddMonster(11, TestMap::kWolf, Cell(2, 0));
    player->SetAttackTarget(wolf);
    wolf->Dead();
    EXPECT_TRUE(announced.empty()) << "it still has HP";

    wolf->SetCurHP(0);
    wolf->Dead();
    // A later action must not raise the dead: the unit stays in Dead.
    wolf->Stand();
    // The event carries the template ID, not the unit ID 11, and comes exactly once.
    EXPECT_THAT(announced, ElementsAre(TestMap::kWolf));
    EXPECT_EQ(wolf->curActionType(), ActionType::Dead);
    EXPECT_FALSE(player->attackTarget());
}

// A failed load must give back an empty Ref and leave no half-made unit in the count.
TEST_F(BattleUnits, AMissingModelIsLoggedAndTheUnitSkipped) {
    EnterMap();
    const u32 before = GameUnitManager::Inst().GetGameUnitCount();
    EXPECT_FALSE(AddMonster(11, TestMap::kWithoutModel, Cell(2, 0)));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Models/Attackers/0")));
    EXPECT_EQ(GameUnitManager::Inst().GetGameUnitCount(), before);
}

// Makes units that a lookup by ID can't reach, then checks that the bulk removal finds them all
// the same.
TEST_F(BattleUnits, RemovalLeavesNothingNotEvenUnitsThatLostTheirKey) {
    EnterMap();
    const Ref<BattleUnit> first = AddPlayer(21);
    // A second player under ID 21 doesn't displace the first in lookups. Only its bar is kept, to
    // see later whether it went too.
    const Ref<HpComponent> bar = AddPlayer(21)->hpComponent();
    EXPECT_EQ(units.GetBattleUnit(21), first);
    // Hands ID 21 to the main player, so that `first` no longer has a key of its own.
    units.ChangeBattleUnitID(21);
    EXPECT_EQ(units.GetBattleUnit(21).get(), player.get());
    for (int twice = 0; twice < 2; ++twice) {
        // Both group units use ID 4, which makes a duplicate key among the battle units as well.
        units.CreateBattleGroupUnit<MonsterUnit>(BattleUnitType::Monster, 4, TestMap::kWolf, "Models/Attackers/1001");
    }

    units.RemoveBattleGroup();
    units.RemoveAllBattleUnit();
    Step();
    EXPECT_EQ(GameUnitManager::Inst().GetGameUnitCount(), 0u);
    EXPECT_FALSE(bar);
    // The main player is a battle unit like the others, and removing all of them takes it along.
    EXPECT_FALSE(MainPlayer());
}

// A battle hides the whole scene and shows it again. Showing must respect the player's own hide
// settings instead of switching everything on.
TEST_F(BattleUnits, AfterABattleTheSceneTogglesStillHideWhatTheyHid) {
    EnterMap();
    const std::vector<Ref<BattleUnit>> scene{AddPlayer(21), AddMonster(11, TestMap::kBoss, Cell(2, 0)),
                                             AddMonster(12, TestMap::kWolf, Cell(3, 0)), player};
    const auto shown = [&] {
        std::vector<bool> flags;
        for (const auto& unit : scene) flags.push_back(unit->transform()->active());
        return flags;
    };
    PlayerManager::Inst().SetClientValues(SaveValuesType::HidePlayer, true);
    PlayerManager::Inst().SetClientValues(SaveValuesType::HideBoss, true);

    units.SetAllBattleUnitVisible(false);
    EXPECT_THAT(shown(), ElementsAre(false, false, false, false));
    units.SetAllBattleUnitVisible(true);
    // In the order of `scene`: player 21 stays hidden by HidePlayer and the boss by HideBoss,
    // while the wolf and the main player return.
    EXPECT_THAT(shown(), ElementsAre(false, false, true, true));
    EXPECT_FALSE(scene[0]->hpComponent()->node().active());
}

TEST_F(BattleUnits, ARobotStandsAsACharacterOfItsJob) {
    EnterMap();
    RobotManager& robots = RobotManager::Inst();
    const Ref<RobotUnit> robot = robots.OnCreateRobot(
        {.id = 1, .battleUnitID = 31, .job = JobType::RenZu, .sex = SexType::Female, .pos = {1300, 1200}});
    ASSERT_TRUE(robot);
    // Server positions are in hundredths with y pointing down, so {1300, 1200} becomes (13, -12).
    EXPECT_EQ(robot->position(), Vec3(13, -12, 0));

    // There is no robot 2; removing an unknown ID must do no harm.
    robots.RemoveRobot(2);
    robots.RemoveAllRobot();
    EXPECT_FALSE(units.GetBattleUnit(31));
}

// One Add can start two timers: one under the ID, here 1500 ms, and one under the number that
// follows it, here 2 with 3000 ms. Passing 0 for that number reads the first timer.
TEST_F(BattleUnits, CoolDownsRunPerKeyAndRestart) {
    CoolManager& cools = CoolManager::Inst();
    // With a time of 0 for its own ID, only the second timer runs, and its key is returned. The
    // skill below has a time of its own and returns its ID, 7.
    EXPECT_EQ(cools.Add(CoolType::Consume, 7, 100, 0, 2, 3000), 0x10002u);
    EXPECT_EQ(cools.Add(CoolType::Skill, 7, 100, 1500, 2, 3000), 7u);
    EXPECT_FALSE(cools.IsCooling(CoolType::Consume, 7, 100, 0));
    EXPECT_FALSE(cools.IsCooling(CoolType::Skill, 8, 100, 2));
    EXPECT_EQ(cools.GetCD(CoolType::Skill, 7, 100, 2), 3000);

    const u64 start = cools.GetStartTime(CoolType::Skill, 7, 100, 2);
    StepFor(1000);
    // At 1000 ms the 1500 ms timer starts over and now ends at 2500. The zeros leave the 3000 ms
    // timer with its old start.
    cools.Add(CoolType::Skill, 7, 100, 1500, 0, 0);
    EXPECT_EQ(cools.GetStartTime(CoolType::Skill, 7, 100, 0), start + 1000);
    EXPECT_EQ(cools.GetStartTime(CoolType::Skill, 7, 100, 2), start);

    StepFor(1400);
    // Now at 2400 ms, 100 short of the restarted end; the next step passes it at 2600.
    EXPECT_TRUE(cools.IsCooling(CoolType::Skill, 7, 100, 0));
    StepFor(200);
    EXPECT_FALSE(cools.IsCooling(CoolType::Skill, 7, 100, 0));
    // The 999 in place of 100 makes no difference to this timer, which ends at 3000 and is over at
    // the last check, 3100.
    EXPECT_TRUE(cools.IsCooling(CoolType::Skill, 7, 999, 2));
    StepFor(500);
    EXPECT_FALSE(cools.IsCooling(CoolType::Skill, 7, 999, 2));
}

}  // namespace
}  // namespace ombrix
