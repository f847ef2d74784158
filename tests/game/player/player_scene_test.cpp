/*
 * Puts players, pets and spirits into a running scene and follows them through login, reconnect,
 * hiding, removal and role reset. Signing in builds the main player from a record, other players
 * and pets come from their managers, and followers hang on their owner. The Ref handles turn false
 * once their object is destroyed, which is how the tests see what went away and what stayed. The
 * spirit moves in the manager's Update, so its tests hook that call into the game frame before
 * they step.
 */
#include "engine/unit/model_component.h"
#include "game/battle/battle_unit_component.h"
#include "game/battle/battle_unit_manager.h"
#include "game/player/pet_manager.h"
#include "game/player/player_manager.h"
#include "host/physics/collider.h"
#include "support/engine/engine_fixture.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum NumericalType;
using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::SizeIs;

constexpr u16 kFox = 20;
constexpr u32 kFoxUnit = 500;
constexpr u16 kSpiritLook = 7;

/// Players with their models.
class PlayerSceneTest : public EngineTest {
protected:
    // The fox's monster row and the spirit's item row both point to shape 1001. Text 154 is the
    // pattern that joins an owner's name with that of a follower.
    PlayerSceneTest() {
        LoadTables({{"monster", "id  name  type  shape\n20  Fox  Pet  1001"},
                    {"item", "id  shape\n7  1001"},
                    {"language", "id  textCn\n154  {0}/{1}"}});
    }

    static Ref<PlayerUnit> SignInWith(std::vector<TestRole::Numerical> numericals = {}) {
        return SignIn({.sex = SexType::Female, .numericals = std::move(numericals)});
    }

    Ref<PlayerUnit> MeetPlayer(u32 id) {
        StScenePlayer record;
        // Uses one number for both ids, so each player met needs an id that no other unit in the
        // scene has.
        record.id = record.battleUnitID = id;
        record.job = JobType::RenZu;
        record.pos = {300, 200};
        return manager.OnCreatePlayer(record);
    }

    static Ref<PetUnit> GiveFox(PlayerUnit& owner) {
        StPetData record;
        record.id = record.battleUnitID = kFoxUnit;
        record.templateID = kFox;
        const Ref<PetUnit> fox = PetManager::Inst().OnCreatePet(record);
        // The record names no owner, so the pet is tied to the player and put in the Pet place
        // here, after it was created.
        fox->SetOwner(owner, FollType::Pet);
        return fox;
    }

    PlayerManager& manager = PlayerManager::Inst();
    FakeLink link;
};

TEST_F(PlayerSceneTest, ALoginRepairsAndEchoesTheBattleSpeed) {
    // The stored speed is 0, which the login replaces by 1000.
    ASSERT_TRUE(SignInWith({{ClientSaveValues, ClientSaveType::BattleoubleSpeed, 0}}));

    // Order matters to ElementsAre: first the repaired value, then ClientUseUpdate, then the speed
    // once more. The 15 is the number of BattleoubleSpeed.
    EXPECT_THAT(link.Take<C2SUpdateNumericalMsg>(),
                ElementsAre(FieldsAre(ClientSaveValues, 15, 1000), FieldsAre(ClientUseUpdate, 0, 0),
                            FieldsAre(ClientSaveValues, 15, 1000)));
}

TEST_F(PlayerSceneTest, AReconnectReplacesThePlayerAndItsFollowersButKeepsTheRolesState) {
    const Ref<PlayerUnit> before = SignInWith();
    GiveFox(*before);
    manager.SetWorldLevel(80);

    const Ref<PlayerUnit> after = SignInWith();

    ASSERT_TRUE(after);
    // The old handle is dead, yet the lookup by id must find the new player: removing the old one
    // may not take away the entry of its successor.
    EXPECT_FALSE(before);
    EXPECT_EQ(BattleUnitManager::Inst().GetBattleUnit(after->battleUnitID()).get(), after.get());
    // A single unit is left, so the fox went with its owner and was not orphaned.
    EXPECT_EQ(GameUnitManager::Inst().GetGameUnitCount(), 1u);
    EXPECT_EQ(manager.GetWorldLevel(), 80u);
}

TEST_F(PlayerSceneTest, ARecordThatCannotBeBuiltLeavesThePlayerAlone) {
    const Ref<PlayerUnit> player = SignInWith();

    // Three bytes are too short for a player record. The failure has to come before the current
    // player is removed, or a bad message would leave the scene without one.
    EXPECT_FALSE(manager.CreateMainPlayer(ByteArray(std::vector<u8>{1, 2, 3}), {}));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("stPlayer net msg error")));
    // This record can be read, but its job 77 has no model to build, so it fails at a later stage
    // than the three bytes above.
    EXPECT_FALSE(SignIn({.job = JobType{77}}));

    EXPECT_TRUE(player);
    EXPECT_EQ(MainPlayer(), player);
}

TEST_F(PlayerSceneTest, OtherPlayersCanBeTouchedHiddenAndCleared) {
    const Ref<PlayerUnit> self = SignInWith();
    const Ref<PlayerUnit> other = MeetPlayer(2);
    MeetPlayer(3);
    ASSERT_TRUE(other);
    // Record positions are in hundredths with y pointing down: 300, 200 becomes 3, -2.
    EXPECT_EQ(other->position(), Vec3(3, -2, 0));
    EXPECT_TRUE(other->GetComponent<CapsuleCollider>());

    manager.SetClientValues(SaveValuesType::HidePlayer, true);
    EXPECT_FALSE(other->transform()->active());
    EXPECT_TRUE(self->transform()->active());

    // Asking to remove the main player has no effect. Of the three players, 3 leaves, and self and
    // other remain.
    manager.RemovePlayer(self->id());
    manager.RemovePlayer(3);
    EXPECT_THAT(manager.GetAllPlayers(), SizeIs(2));
    manager.RemoveAllScenePlayer();
    EXPECT_FALSE(other);
    EXPECT_THAT(manager.GetAllPlayers().Values(), ElementsAre(self));
}

TEST_F(PlayerSceneTest, AFollowerIsNamedAfterItsOwnerAndFreesItsPlaceWhenItGoes) {
    const Ref<PlayerUnit> player = SignInWith();
    // Names are kept by the pet's template, so one can be given before the pet exists; the pet
    // picks it up when it gets its owner.
    player->UpdatePetName(kFox, "Ember");

    const Ref<PetUnit> fox = GiveFox(*player);
    EXPECT_EQ(fox->name(), "Tester/Ember");
    EXPECT_EQ(player->GetFollower(FollType::Pet).get(), fox.get());

    // Level 0 means that there is no such follower any more, so the fox is destroyed.
    player->UpdateFollower(PetLevel, 0);
    EXPECT_FALSE(fox);
    // Succeeds in the Pet place because the first fox gave it up; the new one even uses the same
    // unit id.
    EXPECT_EQ(GiveFox(*player)->follType(), FollType::Pet);
}

TEST_F(PlayerSceneTest, TheSpiritDriftsAfterItsOwnerAndJumpsWhenLeftFarBehind) {
    const Ref<PlayerUnit> player = SignInWith({{ShowSkin, GuardingLevel, kSpiritLook}});
    const Ref<Node> spirit = player->spiritObj();
    ASSERT_TRUE(spirit);
    // Measured from where the spirit starts, since it hovers beside the owner and not at the
    // owner's position.
    const float start = spirit->position().x;
    OnGameFrame([this] { manager.Update(); });

    // A gap of 1 is closed gradually: after this step the spirit has covered 0.2 of it. The move
    // to 10 further down is too far to drift, and an equal step covers it whole.
    player->SetPosition({1, 0, 0});
    Step(40);
    EXPECT_NEAR(spirit->position().x - start, 0.2f, 1e-4);

    player->SetPosition({10, 0, 0});
    Step(40);
    EXPECT_NEAR(spirit->position().x - start, 10, 1e-4);

    manager.ResetRole();
    // One more frame passes before the handle is checked. It also runs the hooked Update once with
    // no player left.
    Step();
    EXPECT_FALSE(spirit);
}

TEST_F(PlayerSceneTest, TheSpiritHoversBesideItsOwnerWhicheverWayItFaces) {
    const Ref<PlayerUnit> player = SignInWith({{ShowSkin, GuardingLevel, kSpiritLook}});
    const Ref<Node> spirit = player->spiritObj();
    ASSERT_TRUE(spirit);
    OnGameFrame([this] { manager.Update(); });
    Node& body = *player->transform();
    // Walking left along the screen it keeps behind the owner's back, on the right; turned to face down the screen
    // and tilted, as every unit stands in battle, it stays beside the owner rather than on its head.
    body.SetLocalEulerAngles({0, 0, 0});
    body.LookAt(body.position() + Vec3(-1, 0, 0));
    // Moves the owner far enough for the spirit to jump, so that its resting place can be read at
    // once instead of after a long drift. The move to 20 below serves the same end.
    player->SetPosition({10, 0, 0});
    Step(2);
    EXPECT_NEAR(spirit->position().x - 10, 0.5f, 1e-3);

    body.SetLocalEulerAngles({-45, 0, 0});
    body.Rotate({0, 1, 0}, 180);
    player->SetPosition({20, 0, 0});
    Step(2);
    EXPECT_NEAR(spirit->position().x - 20, 0.5f, 1e-3);
    // The tilt shortens the owner's height on the screen, so the mount centre is scaled by the y
    // of the body's up vector. The spirit has to stay below that point.
    EXPECT_LT(spirit->position().y, body.up().y * body.Get<ModelComponent>()->mountCenterPos.y);
}

TEST_F(PlayerSceneTest, APreviewOutlivesThePlayerThatItShows) {
    const Ref<Node> holder = Node::Create("Holder");
    holder->SetLayer(5);
    const Ref<Node> model = SignInWith()->CreateShowModel(holder);
    ASSERT_TRUE(model);

    manager.ResetRole();
    // Plays an action after the player is gone: the preview must own the unit that it animates
    // rather than refer back to the player.
    model->Get<BattleUnitComponent>()->PlayAction(ActionType::Move);

    // The preview took over its holder's layer, and its path still comes from the job and sex of
    // the role that was signed in.
    EXPECT_EQ(model->layer(), 5);
    EXPECT_EQ(model->Get<BattleUnitComponent>()->GetBattleUnit()->GetActionPath(), "Characters/AnimClips/1000/");
}

}  // namespace
}  // namespace ombrix
