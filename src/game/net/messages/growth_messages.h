#pragma once

#include "engine/core/fields.h"
#include "game/net/protocol.h"
#include "game/net/records/common_records.h"
#include "game/types/item_enums.h"
#include "game/types/player_enums.h"

// Main protocol `Player`: skills, refinement and companions.
namespace ombrix {

struct C2SUpgradeSkillMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::UpgradeSkill);

    u16 skillID = 0;  ///< 0 upgrades every skill.

    void Fields(auto& io) { io(skillID); }
};

struct C2SRefinementMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::Refinement);

    RefinementType type{};
    u16 subtype = 0;  ///< The slot of red equipment, or an artifact's id.
    bool isHigh = false;
    bool save = false;  ///< Keeps the last proposal instead of rolling again.

    void Fields(auto& io) { io(type, subtype, isHigh, save); }
};

/// Re-rolls the skills of a pet or companion.
struct C2SBaptizeSkillMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::BaptizeSkill);

    u16 monsterID = 0;
    u8 lockMask = 0;  ///< Bit i keeps slot i.
    bool higher = false;
    bool save = false;  ///< Keeps the last proposal.

    void Fields(auto& io) { io(monsterID, lockMask, higher, save); }
};

struct C2SSetSkillSortMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::SetSkillSort);

    std::vector<u16> skills;

    void Fields(auto& io) { io(Counted<u8>(skills)); }
};

struct C2STalismanMakeMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::TalismanMake);

    bool isHigh = false;

    void Fields(auto& io) { io(isHigh); }
};

/// Re-rolls the skills of a magic weapon.
struct C2SFaQiBaptizeMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::FaQiBaptize);

    u8 index = 0;
    u8 lockMask = 0;  ///< Bit i keeps slot i.
    bool higher = false;
    bool save = false;  ///< Keeps the last proposal.

    void Fields(auto& io) { io(index, lockMask, higher, save); }
};

/// Compounds saintess equipment.
struct C2SXuanNvEquipCompoundMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::XuanNvEquipCompound);

    std::vector<u32> snList;

    void Fields(auto& io) { io(Counted<u8>(snList)); }
};

/// Upgrades or awakens the fate stone in a slot.
struct C2SMingGeUpgradeMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::MingGeUpgrade);

    EquipType type{};
    bool awaken = false;

    void Fields(auto& io) { io(type, awaken); }
};

/// Swaps two fate stones.
struct C2SMingGeExchangeMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::MingGeExchange);

    u16 exchangeID = 0;
    u32 itemSn1 = 0;
    u32 itemSn2 = 0;

    void Fields(auto& io) { io(exchangeID, itemSn1, itemSn2); }
};

/// Raises the star of a master task.
struct C2SFomalhautDataStarMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::FomalhautDataStar);

    u8 number = 0;

    void Fields(auto& io) { io(number); }
};

/// Feeds items to a star lord.
struct C2SUpgradeXingJunMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::UpgradeXingJun);

    u16 monsterID = 0;
    std::vector<StUseItem> items;

    void Fields(auto& io) { io(monsterID, Counted<u8>(items)); }
};

struct C2SPetChangeNameMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::PetChangeName);

    u16 monsterID = 0;
    std::string name;

    void Fields(auto& io) { io(monsterID, name); }
};

/// Shows an assist unit in the world chat.
struct C2SShowAssistUnitMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::ShowAssistUnit);

    u16 monsterID = 0;

    void Fields(auto& io) { io(monsterID); }
};

struct S2CUpdateSkillMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::UpdateSkill);

    u16 skillID = 0;
    u16 level = 0;

    void Fields(auto& io) { io(skillID, level); }
};

/// The whole new attribute list of a refined slot.
struct S2CRefinementMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::Refinement);

    RefinementType type{};
    u16 subtype = 0;
    bool save = false;
    std::vector<StAttributeData> attrs;

    void Fields(auto& io) { io(type, subtype, save, Counted<u8>(attrs)); }
};

struct S2CBaptizeSkillMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::BaptizeSkill);

    u16 monsterID = 0;
    std::vector<u16> skillList;
    std::vector<u16> baptizeSkill;  ///< Proposed by the last re-roll.
    u8 lockMask = 0;
    bool save = false;

    void Fields(auto& io) { io(monsterID, Counted<u8>(skillList), Counted<u8>(baptizeSkill), lockMask, save); }
};

struct S2CFaQiBaptizeMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::FaQiBaptize);

    u8 index = 0;
    std::vector<u16> skillList;
    std::vector<u16> baptizeSkill;  ///< Proposed by the last re-roll.
    u8 lockMask = 0;
    bool save = false;

    void Fields(auto& io) { io(index, Counted<u8>(skillList), Counted<u8>(baptizeSkill), lockMask, save); }
};

struct S2CMingGeUpgradeMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::MingGeUpgrade);

    EquipType type{};
    u16 level = 0;
    bool awaken = false;  ///< `level` is the awakening level.

    void Fields(auto& io) { io(type, level, awaken); }
};

/// The two exchanged fate stones.
struct S2CMingGeTransformMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::MingGeTransform);

    u32 itemSn1 = 0;
    u16 itemLevel1 = 0;
    u32 itemSn2 = 0;
    u16 itemLevel2 = 0;

    void Fields(auto& io) { io(itemSn1, itemLevel1, itemSn2, itemLevel2); }
};

struct S2CUpdateFomalhautDataMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::UpdateFomalhautData);

    u8 type = 0;  ///< 2 removes the master task; anything else adds or updates it.
    u16 templateID = 0;
    u8 number = 0;
    u8 star = 0;
    u16 posX = 0;
    u16 posY = 0;

    void Fields(auto& io) { io(type, templateID, number, star, posX, posY); }
};

/// An assist unit that a player showed in the world chat.
struct S2CShowAssistUnitMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::ShowAssistUnit);

    std::string playerName;
    JobType job{};
    SexType sex{};
    u32 showID = 0;  ///< The monster id.
    std::string showName;
    u32 fightPower = 0;
    u16 showLevel = 0;
    u32 value = 0;  ///< Non-zero marks its special form.
    std::vector<u16> skills;

    void Fields(auto& io) {
        io(playerName, job, sex, showID, showName, fightPower, showLevel, value, Counted<u8>(skills));
    }
};

}  // namespace ombrix
