#pragma once

#include <string>
#include <vector>

#include "game/net/records/player_records.h"
#include "game/player/player_unit.h"

namespace ombrix {

/// The role that a test wants to play; it names only what matters to it.
struct TestRole {
    struct Balance {
        MoneyType type{};
        u64 amount = 0;
    };
    struct Numerical {
        NumericalType type{};
        Subtype subtype;
        u32 value = 0;
    };
    struct Item {
        u16 id = 0;
        u16 count = 1;
        ItemContainerType bag = ItemContainerType::ItemBag;
        u16 level = 0;  ///< The server's, as fly-up pieces have it.
    };
    struct Worn {
        EquipType slot{};
        u16 id = 0;
    };

    u32 id = 1001;
    std::string name = "Tester";
    JobType job = JobType::RenZu;
    SexType sex = SexType::Male;
    u16 level = 1;
    u8 vipLevel = 0;
    u32 troopsID = 0;
    std::vector<Balance> money{};
    std::vector<Numerical> numericals{};
    std::vector<Item> items{};          ///< Their serial numbers are 1, 2, 3...
    std::vector<Worn> equips{};         ///< Theirs go on from those of the items.
    std::vector<StSkillData> skills{};  ///< Battles use them in this order.
};

/// Makes a role the main player, in place of any other. Load the tables first if it has items.
///
///     PlayerUnit& player = GiveMainPlayer({.level = 30,
///                                          .money = {{MoneyType::Diamond, 500}},
///                                          .numericals = {{NumericalType::WingLevel, 0, 7}},
///                                          .items = {{2001, 3}}});
///
/// The unit stands on an empty node, so no content is needed, and it has 1,000 HP. It is filled as at a login, which
/// sends requests: start a `FakeLink` afterwards, or drop what it has caught.
PlayerUnit& GiveMainPlayer(const TestRole& role = {});

/// The same through a real login message, with the model and the looks; this needs the sample content.
Ref<PlayerUnit> SignIn(const TestRole& role = {});

/// The role as the server would send it.
StPlayer RecordOf(const TestRole& role);
std::vector<StItemContainer> BagsOf(const TestRole& role);

}  // namespace ombrix
