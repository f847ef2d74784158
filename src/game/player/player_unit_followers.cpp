/*
 * Spawns, dresses and places the companions that go with a player, with one unit for each kind.
 * UpdateFollower and AddFollowerPet both lead to CreatePetUnit, which removes the old unit of that
 * kind, has the scene create the new one, ties it to its owner and then sets its looks and its
 * cell.
 */
#include "game/net/records/scene_records.h"
#include "game/player/pet_manager.h"
#include "game/player/player_manager.h"
#include "game/scene/scene_manager.h"

namespace ombrix {
namespace {

/// Followers exist on this client alone, so their ids lie beyond those that the server hands out.
constexpr u32 kFollowerIDBase = 3'000'000'000;

// `Max` marks a line that has no follower, and CreatePetUnit turns it away.
FollType FollowerOfLine(NumericalType line) {
    switch (line) {
        case NumericalType::PetLevel: return FollType::Pet;
        case NumericalType::XianLvLevel: return FollType::XianLv;
        case NumericalType::XuanNvLevel: return FollType::XuanNv;
        case NumericalType::TianShenLevel: return FollType::TianShen;
        default: return FollType::Max;
    }
}

Ref<PetUnit> SpawnFollower(u32 monsterID, u32 ownerID) {
    StPetData pet;
    // Monster 1200 becomes unit 3,000,001,200. The template id below keeps just 16 bits, so
    // monster ids have to stay within 65535.
    pet.id = pet.battleUnitID = monsterID + kFollowerIDBase;
    pet.templateID = static_cast<u16>(monsterID);
    pet.ownerID = ownerID;

    SceneBattleData entry;
    entry.id = pet.battleUnitID;
    entry.type = BattleUnitType::Pet;
    entry.pet = pet;
    entry.hp = 1;
    return SceneManager::Inst().CreateSceneBattle(entry).As<PetUnit>();
}

}  // namespace

std::string PlayerUnit::GetPetName(u16 petID) const {
    const auto found = _petName.find(petID);
    return found != _petName.end() ? found->second : std::string();
}

void PlayerUnit::UpdateFollower(NumericalType type, u32 petID) {
    const FollType kind = FollowerOfLine(type);
    // Needed although CreatePetUnit dismisses too: that method returns early on monster 0, and the
    // old follower would stay.
    DismissFollower(kind);
    CreatePetUnit(petID, kind);
}

void PlayerUnit::DismissFollower(FollType follType) {
    if (const Ref<BattleUnit> follower = GetFollower(follType)) PetManager::Inst().RemovePet(follower->id());
}

void PlayerUnit::AddFollowerPet() {
    const u32 firstXianLv = GetNumerical(NumericalType::BattleInSetting1, NumericalType::XianLvLevel);
    const u32 secondXianLv = GetNumerical(NumericalType::BattleInSetting2, NumericalType::XianLvLevel);

    CreatePetUnit(GetNumerical(NumericalType::BattleInSetting1, NumericalType::PetLevel), FollType::Pet);
    // Two of these can be set for battle but only one walks along: settings 5 and 7 bring out 5,
    // settings 0 and 7 bring out 7.
    CreatePetUnit(firstXianLv != 0 ? firstXianLv : secondXianLv, FollType::XianLv);
    CreatePetUnit(GetChosenLook(NumericalType::XuanNvLevel), FollType::XuanNv);
    CreatePetUnit(GetNumerical(NumericalType::BattleInSetting1, NumericalType::TianShenLevel), FollType::TianShen);
}

void PlayerUnit::CreatePetUnit(u32 petID, FollType follType) {
    if (petID == 0 || follType >= FollType::Max) return;

    // A second unit of a kind would follow nobody and never be removed.
    DismissFollower(follType);
    const Ref<PetUnit> follower = SpawnFollower(petID, id());
    if (!follower) return;

    follower->SetOwner(this, follType);
    DressFollower(*follower, follType);
    follower->InitRenderData();
    follower->UpdateHpShow(false);
    follower->Stand();
    PlaceFollower(*follower, follType);
    if (isMoving()) StartAI();
}

// The looks come from the owner, not from the follower's own data. TianShen has no branch and gets
// nothing here.
void PlayerUnit::DressFollower(BattleUnit& follower, FollType follType) const {
    if (follType == FollType::Pet) {
        follower.SetApertureID(PlayerManager::GetShapeResName(UIConfigType::TongLing, petTongLingID()));
        follower.SetBallID(PlayerManager::GetShapeResName(UIConfigType::ShouHun, petShouHunID()));
    } else if (follType == FollType::XuanNv) {
        follower.SetTitleID(xuanNvLingQiID());
        follower.SetApertureID(PlayerManager::GetShapeResName(UIConfigType::HuaNian, xuanNvHuanNianID()));
    } else if (follType == FollType::XianLv) {
        follower.SetTitleID(xianLvXianWeiID());
        follower.SetApertureID(PlayerManager::GetShapeResName(UIConfigType::FaZhen, xianLvFaZhenID()));
    }
}

/// Followers line up to the left of their owner, one to a cell.
void PlayerUnit::PlaceFollower(BattleUnit& follower, FollType follType) const {
    const SceneData* scene = SceneManager::Inst().GetCurSceneData();
    if (!scene) return;

    // Starts one cell left of the owner and moves one further for each lower-numbered kind that is
    // out. With the owner at x = 10, kind 2 lands at 8 if kind 0 is out and kind 1 is not.
    // Followers already placed are not moved.
    Vec2i cell = scene->WorldPosToGridPos(position()) - Vec2i(1, 0);
    for (u8 ahead = 0; ahead < ToNumber(follType); ++ahead) {
        if (GetFollower(static_cast<FollType>(ahead))) --cell.x;
    }
    follower.SetPosition({scene->GridPosToWorldPos(cell), 0});
}

}  // namespace ombrix
