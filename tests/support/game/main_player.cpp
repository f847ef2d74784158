/*
 * Turns a test's role into the records of a login and makes the main player from them.
 * GiveMainPlayer builds and registers the unit step by step on an empty body, while SignIn hands
 * the records to the player manager. Both rely on RecordOf and BagsOf, which must number items and
 * equipment alike.
 */
#include "support/game/main_player.h"

#include "game/battle/battle_unit_manager.h"
#include "game/player/player_manager.h"

namespace ombrix {
namespace {

constexpr u32 kBattleUnitID = 1;
constexpr u32 kHealth = 1000;

StItemData ItemRecord(size_t sn, u16 id, u16 count) {
    StItemData item;
    item.sn = static_cast<u32>(sn);
    item.id = id;
    item.count = count;
    return item;
}

/// A body without a model. The render manager does not know it, so it is kept here.
Ref<RenderObject> EmptyBody() {
    constexpr u32 kUnusedID = 0xffffffff;
    // The list is never destroyed, so the references handed out stay valid until the process ends;
    // the pointers keep each body in place when the list grows.
    static auto& bodies = *new std::vector<std::unique_ptr<RenderStaticObject>>;
    RenderStaticObject& body = *bodies.emplace_back(std::make_unique<RenderStaticObject>());
    body.Init(kUnusedID, Node::Create("MainPlayer"));
    return body;
}

}  // namespace

StPlayer RecordOf(const TestRole& role) {
    StPlayer record;
    record.id = role.id;
    record.battleUnitID = kBattleUnitID;
    record.name = role.name;
    record.job = role.job;
    record.sex = role.sex;
    record.level = role.level;
    record.vipLevel = role.vipLevel;
    record.troopsID = role.troopsID;
    record.skills = role.skills;

    // Every money type below Max gets an entry, zero unless the role names it.
    record.money.resize(ToNumber(MoneyType::Max));
    for (const auto& [type, amount] : role.money) record.money.at(ToNumber(type)) = amount;
    for (const auto& [type, subtype, value] : role.numericals) {
        record.numericals.push_back({type, static_cast<u16>(subtype), value});
    }
    // Equipment is numbered after the items to keep serials unique: with two items, which BagsOf
    // numbers 1 and 2, the first piece worn gets 3.
    size_t sn = role.items.size();
    for (const auto& [slot, id] : role.equips) record.equips.push_back({slot, ItemRecord(++sn, id, 1)});
    for (const StSkillData& skill : role.skills) record.setSkills.push_back(skill.id);
    return record;
}

std::vector<StItemContainer> BagsOf(const TestRole& role) {
    std::vector<StItemContainer> bags;
    size_t sn = 0;
    for (const auto& [id, count, type, level] : role.items) {
        // A bag is made when its first item turns up, so there are no empty ones. Serials run
        // across bags: items for bags A, B and A leave 1 and 3 in A and 2 in B.
        const auto found = std::ranges::find(bags, type, &StItemContainer::type);
        StItemContainer& bag = found != bags.end() ? *found : bags.emplace_back(StItemContainer{type, {}});
        bag.items.push_back(ItemRecord(++sn, id, count));
        bag.items.back().level = level;
    }
    return bags;
}

PlayerUnit& GiveMainPlayer(const TestRole& role) {
    BattleUnitManager& units = BattleUnitManager::Inst();
    // The old role goes first, since the new unit takes the same battle unit ID.
    if (MainPlayer()) PlayerManager::Inst().ResetRole();

    const auto player = units.CreateTempBattleUnit<PlayerUnit>(BattleUnitType::Player, 0);
    player->Init(BattleUnitType::Player, kBattleUnitID, role.id, 0);
    player->InitRenderObject(EmptyBody());
    GameUnitManager::Inst().AddGameUnit(player);
    units.AddBattleUnit(*player);

    PlayerManager::Inst().SetMainPlayer(*player);
    player->LoadRecord(RecordOf(role), BagsOf(role));
    // The record from RecordOf sets no health, so it is given separately after loading.
    player->UpdateAttr({{AttributeType::HP, kHealth}});
    return *player;
}

Ref<PlayerUnit> SignIn(const TestRole& role) {
    return PlayerManager::Inst().CreateMainPlayer(CompressFields(RecordOf(role)), BagsOf(role));
}

}  // namespace ombrix
