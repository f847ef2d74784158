/*
 * Turns changes of money and items into evaluations of the prompts they may affect, at a bounded
 * rate. The first change takes a lock and is evaluated at once with the short list for its own
 * kind. Changes during the lock merely mark it, and when the timer ends a marked lock, one broad
 * list is evaluated in their place. Items and moneys have separate locks, so a burst of one does
 * not delay the other.
 */
#include <algorithm>
#include <span>

#include "engine/time/timer_manager.h"
#include "game/data/data_config_factory.h"
#include "game/player/player_unit.h"
#include "game/social/prompt_manager.h"

namespace ombrix {
namespace {

using P = PromptType;
using Prompts = std::vector<PromptType>;

constexpr u32 kLockMilliseconds = 1000;

// A range of equipment slots and the prompts they ask for. `end` is excluded: `Mount1` matches the
// first row below, `MountMax` does not.
struct SlotTrigger {
    EquipType first;
    EquipType end;
    Prompts prompts;
};

// clang-format off
const std::vector<SlotTrigger> kSlotTriggers{
    {EquipType::Mount1, EquipType::MountMax, {P::MountTab}},
    {EquipType::Wing1, EquipType::WingMax, {P::WingTab}},
    {EquipType::Guarding1, EquipType::GuardingMax, {P::GuardingTab}},
    {EquipType::GodWeapon1, EquipType::GodWeaponMax, {P::GodWeaponTab}},
    {EquipType::FaZhen1, EquipType::FaZhenMax, {P::FaZhenTab}},
    {EquipType::XianWei1, EquipType::XianWeiMax, {P::XianLvXianWeiTab}},
    {EquipType::TongLing1, EquipType::TongLingMax, {P::TongLingTab}},
    {EquipType::ShouHun1, EquipType::ShouHunMax, {P::ShouHunTab}},
    {EquipType::HuaNian1, EquipType::HuaNianMax, {P::HuaNianTab}},
    {EquipType::LingQi1, EquipType::LingQiMax, {P::LingQiTab}},
    {EquipType::FaBao1, EquipType::FaBaoMax, {P::FaBaoTab}},
    {EquipType::XuanNv1, EquipType::XuanNvMax, {P::XuanNvTab, P::FeiShengTab}},
    {EquipType::MingGe1, EquipType::MingGe5, {P::MingGeTab}},
};

// Added for every piece of equipment, including slots that no range above covers.
const Prompts kAnyEquipment{P::PlayerTab, P::EquipBagTab, P::EquipMall};

// The answer for goods whose subtype has no case of its own in `PromptsOfGoods`. Prompts are
// evaluated in the order listed.
const Prompts kMaterials{
    P::ItemBagTab, P::JinMaiTab, P::DanYaoTab, P::ShenHunTab, P::ShenQiTab, P::RefineTab, P::FoundryTab, P::GemTab,
    P::MountTab, P::WingTab, P::HuaNianTab, P::LingQiTab, P::ShengXingTab, P::FaZhenTab, P::XianLvXianWeiTab,
    P::PetUpTab, P::PetSkillTab, P::TongLingTab, P::ShouHunTab, P::LingTongAttrSubTab, P::LingTongSkillSubTab,
    P::YuLingSubTab, P::YuHunSubTab, P::YuHunTianFuSubTab, P::LingTongHeChengTab, P::XiangFuShenShou,
    P::FaBaoShengJiTab, P::FaBaoDaZaoTab, P::GuardingTab, P::GodWeaponTab, P::XingJunShengXingTab,
    P::XingJunXianQiTab, P::XingJunJueWuTab, P::XingJunYuanMaiTab, P::XianWeiTab, P::GodEquipCuiLianTab,
    P::GodEquipZhuLingTab, P::GodEquipBingHunTab, P::TaoZhuangTab, P::XianLvTab, P::XuanNvTab, P::XuanNvFaQiTab,
    P::FeiShengTab, P::SkyGodTab, P::SkyGodShengShouTab, P::SkyGodAwakenTab, P::ExchangeMoney, P::PeachExchange,
    P::TotemTab, P::TotemZhenLingTab, P::ZhenLingTab, P::ZhenQiTab,
    // Whose conditions also read plain materials: the fate stones' dust, the breakthrough's crystal, the hall's
    // donations, the cards' ink and the supreme boss's seal.
    P::MingGeTab, P::GodBreakThroughTab, P::TroopsHallTab, P::TuJianStar, P::ZhiZunBossTab,
};

/// For whatever arrived during a lock.
const Prompts kAfterItems{
    P::ItemBagTab, P::FashionTab, P::TitleTab, P::TroopsHallTab, P::JinMaiTab, P::DanYaoTab, P::ShenHunTab,
    P::ShenQiTab, P::RefineTab, P::FoundryTab, P::GemTab, P::MountTab, P::WingTab, P::HuaNianTab, P::LingQiTab,
    P::FaZhenTab, P::XianLvXianWeiTab, P::PetUpTab, P::PetSkillTab, P::TongLingTab, P::ShouHunTab,
    P::LingTongAttrSubTab, P::LingTongSkillSubTab, P::YuLingSubTab, P::YuHunSubTab, P::YuHunTianFuSubTab,
    P::LingTongHeChengTab, P::XiangFuShenShou, P::FaBaoShengJiTab, P::FaBaoDaZaoTab, P::GuardingTab,
    P::GodWeaponTab, P::XingJunTab, P::XingJunZiZhiTab, P::XingJunShengXingTab, P::XingJunXianQiTab,
    P::XingJunJueWuTab, P::XingJunYuanMaiTab, P::XianWeiTab, P::GodEquipCuiLianTab, P::GodEquipZhuLingTab,
    P::GodEquipBingHunTab, P::TaoZhuangTab, P::XianLvTab, P::TotemTab, P::TotemZhenLingTab, P::ZhenLingTab,
    P::ZhenQiTab, P::PlayerTab, P::EquipBagTab, P::EquipMall, P::MingGeTab, P::FaBaoTab, P::FaBaoFenJieTab,
    P::FuWenTab, P::FeiShengTab, P::SkyGodTab, P::SkyGodShengShouTab, P::SkyGodAwakenTab, P::ExchangeMoney,
    P::PeachExchange, P::TuJianStar,
};
// Just the start of the list: `PromptsAfterMoney` appends what the single moneys ask for.
const Prompts kAfterMoney{P::IntensifyTab, P::TroopsSkillTab};
// clang-format on

const Prompts kRunes{P::FuWenTab};
const Prompts kTalismans{P::FaBaoTab, P::FaBaoFenJieTab};
const Prompts kFateStones{P::MingGeTab};
const Prompts kCards{P::TuJian};

// Appends in order what is not there yet: {A, B} with {B, C} becomes {A, B, C}. `more` must not
// view `prompts` itself, as a push may move its storage.
void AddMissing(Prompts& prompts, std::span<const PromptType> more) {
    for (const PromptType prompt : more) {
        if (std::ranges::find(prompts, prompt) == prompts.end()) prompts.push_back(prompt);
    }
}

// `Max` is treated like `Money` for the first three prompts but does not ask for the orchard. The
// orchard joins while the `BuyFlatPeach` number is 0; once it is not, either kind of diamond
// yields an empty list.
Prompts PromptsOfMoney(MoneyType type) {
    Prompts prompts;
    if (type == MoneyType::Money || type == MoneyType::Max) prompts = {P::IntensifyTab, P::SkillTab, P::ExchangeMoney};
    if (type == MoneyType::Contribution) prompts = {P::TroopsSkillTab};

    const bool buysWater = type == MoneyType::Money || type == MoneyType::Diamond || type == MoneyType::BindDiamond;
    if (buysWater && MainNumerical(NumericalType::TroopsRelated, TroopsRelatedType::BuyFlatPeach) == 0) {
        prompts.push_back(P::TroopsOrchardTab);
    }
    return prompts;
}

// A matching range sets the list and the common prompts follow, so `Mount1` gives `MountTab`,
// `PlayerTab`, `EquipBagTab`, `EquipMall`. Should ranges overlap, the later row would win.
Prompts PromptsOfEquipment(EquipType slot) {
    Prompts prompts;
    for (const SlotTrigger& trigger : kSlotTriggers) {
        if (slot >= trigger.first && slot < trigger.end) prompts = trigger.prompts;
    }
    prompts.insert(prompts.end(), kAnyEquipment.begin(), kAnyEquipment.end());
    return prompts;
}

Prompts PromptsOfGoods(ItemSubType subType) {
    switch (subType) {
        case ItemSubType::Title: return {P::TitleTab};
        case ItemSubType::Fashion: return {P::FashionTab};
        case ItemSubType::XianLv: return {P::XianLvTab};
        case ItemSubType::TroopsDonate: return {P::TroopsHallTab};
        case ItemSubType::XingJun: return {P::XingJunTab, P::XingJunZiZhiTab};
        case ItemSubType::XingJunMaterial: return {P::XingJunTab};
        default: return kMaterials;
    }
}

Prompts PromptsOfItem(const DCItem& item) {
    switch (item.type) {
        // The subtype is a plain number whose meaning depends on the item's type, so it may be
        // cast only after the type is known.
        case ItemType::Equip: return PromptsOfEquipment(static_cast<EquipType>(item.subType));
        case ItemType::Item: return PromptsOfGoods(static_cast<ItemSubType>(item.subType));
        case ItemType::Rune: return kRunes;
        case ItemType::Talisman: return kTalismans;
        case ItemType::MingGe: return kFateStones;
        case ItemType::TuJian: return kCards;
        default: return {};
    }
}

/// The lock notes only that something came, not what: what it evaluates at its end covers whatever any item asks
/// for alone, so that an item is not left unweighed for coming second in an answer.
const Prompts& PromptsAfterItems() {
    // Built at the first call and kept, which is possible because it draws on constant lists
    // alone.
    static const Prompts prompts = [] {
        Prompts all = kAfterItems;
        AddMissing(all, kMaterials);
        AddMissing(all, kAnyEquipment);
        for (const SlotTrigger& trigger : kSlotTriggers) AddMissing(all, trigger.prompts);
        // Must name each subtype that has its own case in `PromptsOfGoods`. A case added there but
        // not here would be missed whenever such an item arrives during a lock. The default case
        // is covered by `kMaterials` above.
        for (const ItemSubType goods : {ItemSubType::Title, ItemSubType::Fashion, ItemSubType::XianLv,
                                        ItemSubType::TroopsDonate, ItemSubType::XingJun, ItemSubType::XingJunMaterial}) {
            AddMissing(all, PromptsOfGoods(goods));
        }
        for (const Prompts* kind : {&kRunes, &kTalismans, &kFateStones, &kCards}) AddMissing(all, *kind);
        return all;
    }();
    return prompts;
}

/// The same for moneys: what each kind asks for alone.
Prompts PromptsAfterMoney() {
    // Built afresh each time, unlike the list for items, because the orchard's place in it depends
    // on the role's current numbers.
    Prompts all = kAfterMoney;
    // `BindDiamond` and `Max` can be left out: the first asks for the same as `Diamond`, the
    // second for nothing that `Money` does not.
    for (const MoneyType type : {MoneyType::Money, MoneyType::Diamond, MoneyType::Contribution}) {
        AddMissing(all, PromptsOfMoney(type));
    }
    return all;
}

}  // namespace

void PromptManager::MoneyUpdatePrompt(MoneyType type) {
    if (!TakeLock(false)) return;
    UpdatePrompts(PromptsOfMoney(type), false);
    UpdateRedPoint();
}

void PromptManager::ItemUpdatePrompt(u32 itemID, TriggerType /*trigger*/) {
    // The lock is taken before the item is looked up, so an unknown id starts one too, and items
    // that follow within that second wait for its end.
    if (!TakeLock(true)) return;
    const DCItem* item = DataConfigFactory::GetItem(itemID);
    if (!item) return;
    UpdatePrompts(PromptsOfItem(*item), false);
    UpdateRedPoint();
}

// True means that the caller may evaluate now. With changes at 0, 300 and 900 ms, the first is
// evaluated at once, and the other two together when the lock ends at about 1000 ms.
bool PromptManager::TakeLock(bool isItem) {
    BurstLock& lock = isItem ? _itemLock : _moneyLock;
    if (lock.isLocked) {
        lock.isTriggered = true;
        return false;
    }
    lock.isLocked = true;
    // The callback captures `this`, so the manager has to outlive the timer.
    TimerManager::Inst().AddListener([this, isItem] { RecoverLock(isItem); }, kLockMilliseconds, 1);
    return true;
}

void PromptManager::RecoverLock(bool isItem) {
    // Both flags are cleared before the evaluation, so a change that arrives from then on takes a
    // new lock instead of marking the one that has ended. The catch-up itself takes no lock.
    const BurstLock ended = std::exchange(isItem ? _itemLock : _moneyLock, {});
    if (ended.isTriggered) UpdatePrompts(isItem ? PromptsAfterItems() : PromptsAfterMoney());
}

}  // namespace ombrix
