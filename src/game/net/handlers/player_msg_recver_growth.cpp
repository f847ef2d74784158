// The results of upgrading skills, changing equipment, refining, and working on fate stones.
#include "engine/event/event_manager.h"
#include "game/data/game_constant.h"
#include "game/net/handlers/player_msg_recver.h"
#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"
#include "game/social/prompt_manager.h"
#include "game/types/event_types.h"

namespace ombrix {
namespace {

constexpr TextId kStonesTransformed{210};

// Changes the stone only if its serial is one of the two in the message, so the caller can pass
// all its stones without sorting them first.
void Reawaken(ItemData& stone, const S2CMingGeTransformMsg& msg) {
    if (stone.sn() == msg.itemSn1) {
        stone.SetAwakenLevel(msg.itemLevel1);
    } else if (stone.sn() == msg.itemSn2) {
        stone.SetAwakenLevel(msg.itemLevel2);
    }
}

}  // namespace

void PlayerMsgRecver::OnUpdateSkillMsg(const S2CUpdateSkillMsg& msg) {
    if (const Ref<PlayerUnit> player = MainPlayer()) player->UpdateSkill(msg.skillID, msg.level);
}

void PlayerMsgRecver::OnEquipItemMsg(const S2CEquipItemMsg& msg) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;

    // Null when something is taken off, and also when the container has no item with this serial.
    const ItemPtr item = msg.equip ? player->itemContainer().GetItem(msg.sn) : nullptr;
    // A target other than 0 means that a spirit child wears the item, not the role. The role's own
    // equipment, its event and its prompts are then left alone.
    if (const u16 spiritChild = msg.targetID; spiritChild != 0) {
        player->UpdateYuhunData(spiritChild, ToNumber(msg.type), item, 0);
        return;
    }
    player->EquipItem(msg.type, item);
    Dispatch<EventTypes::UpdateEquipItem>(msg.type, msg.equip);
    UpdatePrompt(PromptType::PlayerTab);
    UpdatePrompt(PromptType::FaBao);
}

void PlayerMsgRecver::OnRefinementMsg(const S2CRefinementMsg& msg) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;

    // The subtype is an equipment slot for red equipment but a plain number for an artifact, hence
    // the cast in one branch only. Other refinement types are ignored.
    if (msg.type == RefinementType::RedEquip) {
        player->UpdateRedEquipBaptizeAttr(static_cast<EquipType>(msg.subtype), msg.attrs);
    } else if (msg.type == RefinementType::Artifact) {
        player->UpdateLianShenBaptizeAttr(msg.subtype, msg.attrs);
        UpdatePrompt(PromptType::ShenQiTab);
    }
}

void PlayerMsgRecver::OnBaptizeSkillMsg(const S2CBaptizeSkillMsg& msg) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;

    // This is a reference to the player's own data, so the assignments below change it in place.
    // Both lists are replaced whole, not merged.
    BaptizeSkillData& companion = player->GetBaptizeSkill(msg.monsterID);
    companion.skillList = msg.skillList;
    companion.baptizeSkillList = msg.baptizeSkill;
    Dispatch<EventTypes::BaptizeSkill>(msg.monsterID);
    // The save event comes on top of the general one and after it, so a listener to both is told
    // twice about a saved result.
    if (msg.save) Dispatch<EventTypes::SaveBaptizeSkill>(msg.monsterID);
}

void PlayerMsgRecver::OnFaQiBaptizeMsg(const S2CFaQiBaptizeMsg& msg) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;

    const i32 index = msg.index;
    // Works like OnBaptizeSkillMsg, with a reference into the player's data, but here the lock
    // mask has to be replaced along with the two lists, as all three describe the same state.
    FaQiBaptizeSkillData& instrument = player->GetFaQiSkill(index);
    instrument.skills = msg.skillList;
    instrument.baptizeSkillList = msg.baptizeSkill;
    instrument.lockMask = msg.lockMask;
    Dispatch<EventTypes::FaqiBaptize>(index);
    if (msg.save) Dispatch<EventTypes::SaveFaqiBaptize>(index);
}

// The message names a slot and not a serial, so only a stone being worn can be upgraded here. An
// empty slot or a missing player ends the handler without an event.
void PlayerMsgRecver::OnMingGeUpgradeMsg(const S2CMingGeUpgradeMsg& msg) {
    const ItemPtr stone = MainPlayer() ? MainPlayer()->GetEquip(msg.type) : nullptr;
    if (!stone) return;

    // The one level field has two meanings: a level of 3 sets the awakening level to 3 if the flag
    // is on, and the ordinary level otherwise. The other level keeps its value, and each case has
    // its own event.
    if (msg.awaken) {
        stone->SetAwakenLevel(msg.level);
        Dispatch<EventTypes::UpdateMingeAwakeLevel>(msg.type);
    } else {
        stone->SetLevel(msg.level);
        Dispatch<EventTypes::UpdateMingGeLevel>(msg.type);
    }
}

// The two stones are known only by serial and may be worn or lie in the bag, one in each place
// perhaps, so both places are gone through in full.
void PlayerMsgRecver::OnMingGeTransformMsg(const S2CMingGeTransformMsg& msg) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;

    for (const auto& [slot, worn] : player->equips()) {
        // The range test needs the six yellow slots to stay next to each other in EquipType. Slots
        // can be empty, hence the test of the pointer.
        if (worn && slot >= EquipType::YellowMingGe1 && slot <= EquipType::YellowMingGe6) Reawaken(*worn, msg);
    }
    for (const auto& [sn, stone] : player->itemContainer().GetMingGes(EquipQuality::Yellow)) Reawaken(*stone, msg);
    // The event and the broadcast follow even if neither serial was found.
    Dispatch<EventTypes::MinggeConvesionSuccess>();
    AddBroadcast(TextOf(kStonesTransformed));
}

}  // namespace ombrix
