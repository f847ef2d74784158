#pragma once

#include "engine/core/fields.h"
#include "game/net/protocol.h"
#include "game/net/records/common_records.h"
#include "game/types/item_enums.h"
#include "game/types/numerical_enums.h"
#include "game/types/player_enums.h"

// Main protocol `Player`: items, money and numerical values.
namespace ombrix {

/// The general request on the numerical store: a command whose argument depends on the type.
struct C2SUpdateNumericalMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::UpdateNumerical);

    NumericalType type{};
    u16 subtype = 0;
    u32 value = 0;

    void Fields(auto& io) { io(type, subtype, value); }
};

struct C2SChangePlayerNameMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::ChangeName);

    std::string name;
    u32 sn = 0;  ///< The rename item to consume.

    void Fields(auto& io) { io(name, sn); }
};

struct C2SSaleItemMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::SaleItem);

    u32 itemSN = 0;
    u16 count = 0;

    void Fields(auto& io) { io(itemSN, count); }
};

struct C2SExchangeItemMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::ExchangeItem);

    ExchangeType type{};
    u16 id = 0;  ///< The row of the exchange table.
    u16 count = 0;
    bool checkEquip = false;

    void Fields(auto& io) { io(type, id, count, checkEquip); }
};

struct C2SDecomposeItemMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::DecomposeItem);

    std::vector<StUseItem> itemSNs;

    void Fields(auto& io) { io(Counted<u16>(itemSNs)); }
};

struct C2SSmeltItemMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::SmeltItem);

    std::vector<u32> itemSNs;

    void Fields(auto& io) { io(Counted<u16>(itemSNs)); }
};

struct C2SEquipItemMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::EquipItem);

    u16 targetID = 0;  ///< The companion that wears it; 0 for the role.
    EquipType type{};
    u32 sn = 0;

    void Fields(auto& io) { io(targetID, type, sn); }
};

struct C2SUseItemMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::UseItem);

    u32 sn = 0;
    u16 count = 0;

    void Fields(auto& io) { io(sn, count); }
};

/// Shows an item in the world chat.
struct C2SShowItemMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::ShowItem);

    bool inBackpack = false;
    u32 itemSn = 0;

    void Fields(auto& io) { io(inBackpack, itemSn); }
};

/// Brackets the changes that one cause makes.
struct S2CTriggerNotifyMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::TriggerNotify);

    TriggerType trigger{};
    bool completed = false;

    void Fields(auto& io) { io(trigger, completed); }
};

struct S2CAddItemMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::AddItem);

    TriggerType trigger{};
    ItemContainerType type{};
    StItemData item;

    void Fields(auto& io) { io(trigger, type, item); }
};

struct S2CRemoveItemMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::RemoveItem);

    TriggerType trigger{};
    ItemContainerType type{};
    u32 sn = 0;

    void Fields(auto& io) { io(trigger, type, sn); }
};

struct S2CUpdateItemMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::UpdateItem);

    TriggerType trigger{};
    ItemContainerType type{};
    u32 sn = 0;
    u16 count = 0;  ///< The stack's new size.

    void Fields(auto& io) { io(trigger, type, sn, count); }
};

struct S2CUpdateNumericalMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::UpdateNumerical);

    TriggerType trigger{};
    NumericalType type{};
    u16 subtype = 0;
    u64 value = 0;  ///< Only experience uses all 64 bits.

    void Fields(auto& io) { io(trigger, type, subtype, value); }
};

struct S2CUpdateMoneyMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::UpdateMoney);

    TriggerType trigger{};
    MoneyType type{};
    u64 money = 0;  ///< The new balance.

    void Fields(auto& io) { io(trigger, type, money); }
};

struct S2CEquipItemMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::EquipItem);

    u16 targetID = 0;
    EquipType type{};
    u32 sn = 0;
    bool equip = false;  ///< Put on rather than taken off.

    void Fields(auto& io) { io(targetID, type, sn, equip); }
};

/// What the role earned while offline.
struct S2COfflineIncomeMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::OfflineIncome);

    u32 baseMoney = 0;
    u32 baseExp = 0;
    u16 equips = 0;
    u32 items = 0;
    u32 offlineTime = 0;  ///< Seconds.
    u16 saleCount = 0;    ///< Items sold because the bag was full.

    void Fields(auto& io) { io(baseMoney, baseExp, equips, items, offlineTime, saleCount); }
};

struct S2CCMDNotifyMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::CMDNotify);

    u8 cmd = 0;
    u32 paramData = 0;

    void Fields(auto& io) { io(cmd, paramData); }
};

/// Sets the time limit of a numerical value.
struct S2CUpdateTimeNumericalsMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::UpdateTimeNumericals);

    NumericalType type{};
    u16 subType = 0;
    u32 createTime = 0;
    u32 durationTime = 0;  ///< Seconds; 0 removes the limit.

    void Fields(auto& io) { io(type, subType, createTime, durationTime); }
};

struct S2CChangeNameMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::ChangeName);

    std::string name;

    void Fields(auto& io) { io(name); }
};

/// An item that a player showed in the world chat.
struct S2CShowItemMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::ShowItem);

    std::string playerName;
    JobType job{};
    SexType sex{};
    u32 showID = 0;  ///< The item id.
    std::vector<StAttributeData> attrs;
    std::vector<u16> skills;
    u16 level = 0;
    u16 infuseSoul = 0;
    u16 soulLevel = 0;

    void Fields(auto& io) {
        io(playerName, job, sex, showID, Counted<u8>(attrs), Counted<u8>(skills), level, infuseSoul, soulLevel);
    }
};

}  // namespace ombrix
