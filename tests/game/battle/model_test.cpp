/*
 * Checks the visible side of a unit: which clips play, which parts hang on its bones, how it turns
 * and fades, and how previews are built. The fixture creates one hero through the unit manager,
 * and the tests change it through its component, then read the resulting node tree. Parts are
 * found as the first child of a named bone.
 */
#include "engine/res/res_manager.h"
#include "game/battle/battle_unit_component.h"
#include "game/battle/battle_unit_manager.h"
#include "host/render/clip_player.h"
#include "host/render/figure.h"
#include "support/engine/engine_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

// Of the sample content.
constexpr u16 kMount = 1048;
constexpr u16 kPart = 1001;  // a wing, a weapon and an aperture
constexpr u32 kEffect = 2020;

// The clips come from a fixed folder, so the hero can play actions without any table being loaded.
struct Hero : BattleUnit {
    std::string GetActionPath() override { return "Characters/AnimClips/1000/"; }
};

class UnitModel : public EngineTest {
protected:
    /// The model that hangs on a bone of the hero.
    Ref<Node> PartOn(std::string_view bone) const { return root->FindDescendant(bone)->Child(0); }

    // Playing alone is not enough: the current clip must be the very one the figure holds for the
    // action.
    static bool Plays(const Ref<Node>& figure, std::string_view action) {
        const auto player = figure->Get<gfx::ClipPlayer>();
        return player->isPlaying() && player->clip == player->GetClip(action);
    }

    BattleUnitManager& units = BattleUnitManager::Inst();
    // Members are initialised in the order of declaration, so this count is taken before the hero
    // loads anything. It must stay above `hero`.
    const int resourcesBefore = ResManager::Inst().resourceCount();
    Ref<Hero> hero = units.CreateBattleGroupUnit<Hero>(BattleUnitType::Player, 1, 0, "Models/Characters/1000");
    Ref<BattleUnitComponent> model = hero->component();
    Ref<Node> root = hero->transform();
};

TEST_F(UnitModel, ARiderLeavesWalkingToTheMountAndPutsItsWeaponAway) {
    model->EquipWeapon(kPart);
    hero->PlayAction(ActionType::Move);
    EXPECT_TRUE(Plays(root, "Move"));

    model->RideMount(kMount);
    hero->PlayAction(ActionType::Move);
    // An attack on the mount must change neither clip: the rider keeps its Mount pose and the
    // mount goes on with Move.
    hero->PlayAction(ActionType::Attack);
    EXPECT_TRUE(Plays(root, "Mount"));
    EXPECT_TRUE(Plays(PartOn("MountBone"), "Move"));
    EXPECT_FALSE(PartOn("WeaponBone")->active());

    hero->SetFashionShape(10000);
    model->UpdateWeaponShow();
    // With this fashion shape the weapon shows again although the hero is still mounted.
    EXPECT_TRUE(PartOn("WeaponBone")->active());
}

TEST_F(UnitModel, PartsLoadOnceComeBackAndAreAllReleasedWithTheUnit) {
    model->EquipWing(kPart);
    const Ref<Node> wing = PartOn("WingBone");
    model->EquipWing(kPart);
    // Equips, takes off with 0, asks for 9 and returns to the first part. However the loads
    // overlap, one weapon must remain on the bone.
    for (const u16 weapon : {kPart, u16{0}, u16{9}, kPart}) model->EquipWeapon(weapon);
    model->RideMount(kMount);
    model->EquipAperture(kPart);
    model->EquipBallEffect(kEffect);
    model->EquipShenHun(kEffect);
    Step();
    // Equipping the same wing again must keep the node that was there, not destroy and reload it.
    EXPECT_TRUE(wing);
    EXPECT_EQ(root->FindDescendant("WeaponBone")->childCount(), 1);

    units.RemoveBattleGroup();
    StepFor(100);
    EXPECT_EQ(ResManager::Inst().resourceCount(), resourcesBefore);
}

TEST_F(UnitModel, ATurnTakesTheShortWayAtAFixedRateAndEndsExactly) {
    const Vec3 start = root->forward();
    const auto turned = [&] { return glm::degrees(std::acos(glm::dot(start, root->forward()))); };

    hero->Turn({5, 0, 0});  // a model starts facing down the screen
    // The rate is 600 degrees a second, or 24 for each 40 ms step. The fourth step would reach 96
    // but has to stop at 90.
    for (const float expected : {24, 48, 72, 90, 90}) {
        Step(40);
        EXPECT_NEAR(turned(), expected, 0.1);
    }
    EXPECT_NEAR(root->forward().x, 1, 1e-3);

    hero->Turn({-5, 0, 0});
    // Half a turn needs 300 ms at that rate, so 400 is enough.
    StepFor(400);
    EXPECT_NEAR(root->forward().x, -1, 1e-3);
}

TEST_F(UnitModel, ShadeFadesOneUnitAndItsShadowButNoOther) {
    // Both units use the same model, so an alpha written to a shared material would show on this
    // one too.
    const auto other = units.CreateBattleGroupUnit<Hero>(BattleUnitType::Player, 2, 0, "Models/Characters/1000");
    hero->UpdateBarrierState(true);

    const auto materials = root->GetInChildren<gfx::CutoutRenderer>()->sharedMaterials();
    // One material is the body's and one the shadow's, and both have to fade.
    ASSERT_EQ(materials.size(), 2u);
    for (const auto& material : materials) EXPECT_EQ(material->GetFloat("_Alpha", 1), 0.5f);
    for (const auto& material : other->GetComponentInChildren<gfx::CutoutRenderer>()->sharedMaterials()) {
        EXPECT_EQ(material->GetFloat("_Alpha", 1), 1);
    }
}

TEST_F(UnitModel, APreviewStandsWithOrWithoutAUnit) {
    LoadTables({});
    const Ref<Node> screen = Node::Create("Screen");
    screen->SetLocalScale(1 / 640.0f);
    const Ref<Node> holder = Node::Create("ModelShow", screen);
    holder->SetLocalScale(0.4f);
    holder->SetLayer(5);

    const Ref<Node> figure = units.CreateShowModel(holder, BattleUnitType::Player, 0, "1000", ModelType::Characters);
    EXPECT_TRUE(Plays(figure, "Stand"));
    EXPECT_EQ(figure->localPosition(), Vec3(0)) << "a character's offsetY is not for previews";
    // The figure must take over the holder's layer, down to the node that draws it.
    EXPECT_EQ(figure->GetInChildren<gfx::CutoutRenderer>()->node().layer(), 5);

    const Ref<Node> wolf = units.CreateShowModel(holder, BattleUnitType::Monster, 1, "1001");
    EXPECT_TRUE(Plays(wolf, "Stand"));
    EXPECT_TRUE(wolf->Get<BattleUnitComponent>()->GetBattleUnit());
    // Max names no kind of model, and the result is an empty Ref.
    EXPECT_FALSE(units.CreateShowModel(holder, BattleUnitType::Player, 0, "1000", ModelType::Max));
}

}  // namespace
}  // namespace ombrix
