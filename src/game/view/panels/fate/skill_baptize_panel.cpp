/*
 * Re-rolls a companion's skills: locked skills are kept at a price, and the new roll is shown
 * beside the current one until it is saved. The material is paid from the bag, or in diamonds when
 * auto-buy is on. OnBaptize and OnHighBaptize check the lock price first and then the material;
 * IsTips may put a diamond prompt in between, in which case OnConfirmBaptize sends the request.
 * The screen is redrawn from the BaptizeSkill event, not by the buttons. Locks, lock price and
 * materials are shared by these steps and reset by OnStart.
 */
#include "game/view/panels/fate/skill_baptize_panel.h"

#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

using enum NumericalType;

constexpr TextId kLockPrice{137};
constexpr TextId kPayWithDiamonds{753};

/// Diamonds that stand in for one unit of a missing material.
constexpr u64 kDiamondsPerUnit = 100;
constexpr Subtype kSkillFrames = 108;

bool IsAutoBuyOn() {
    // The player's numerical decides what a re-roll may spend; _auotBuy only follows it for the
    // toggle and its tick.
    return MainNumerical(AutoBuy) != 0;
}

u32 Held(const ConfigCapital* capital) {
    // A null capital counts as none held, which lets the labels be drawn before a material is
    // known. Only the item bag is counted.
    return capital ? MainPlayer()->itemContainer().GetItemCount(capital->id, ItemContainerType::ItemBag) : 0;
}

}  // namespace

void SkillBaptizePanel::Describe(ClassBuilder<SkillBaptizePanel> type) {
    OmbrixUIPanel::Describe(type);
    // This class attaches no click to these three itself; they are reached through the names
    // registered here, so renaming a string cuts the link to its method.
    type.Handler("OnBaptize", &SkillBaptizePanel::OnBaptize)
        .Handler("OnHighBaptize", &SkillBaptizePanel::OnHighBaptize)
        .Handler("OnSave", &SkillBaptizePanel::OnSave);
}

u8 SkillBaptizePanel::LockMask(const std::array<bool, kSlots>& locks) {
    u8 mask = 0;
    for (int slot = 0; slot < kSlots; ++slot) {
        // Slot n becomes bit n: locks on slots 0 and 2 give 1 + 4 = 5. The u8 has room for eight
        // slots at most.
        if (locks[slot]) mask |= static_cast<u8>(1u << slot);
    }
    return mask;
}

void SkillBaptizePanel::OnStart(const Args& args) {
    if (args.empty() || !MainPlayer()) return;
    _monsterID = args.Get<u16>(0);
    // Clearing both makes ShowMaterial look them up again; otherwise it would keep the materials
    // of the companion shown before.
    _material = _highMaterial = nullptr;
    _lockArr = {};
    _isInit = false;

    // Each visit starts with auto-buy off, so that no diamonds go without the player asking.
    MainPlayer()->UpdateNumerical(AutoBuy, 0, 0);
    // The listener for numericals is added only further down, so the flag and the tick are brought
    // into line by hand here.
    _auotBuy = false;
    panel().Hide("BaptizeGroup/AutoBuy/Select");
    _lockCost = nullptr;

    ShowBaptizeSkill();
    ShowMaterial();
    ShowLockMoney();
    OnClick("Panel/BaptizeGroup/AutoBuy", &SkillBaptizePanel::OnAutoBuy);
    Listen<EventTypes::BaptizeSkill>(&SkillBaptizePanel::UpdateBaptizeSkill);
    Listen<EventTypes::UpdateNumerical>(&SkillBaptizePanel::UpdateNumerical);
    Listen<EventTypes::BuyGoods>(&SkillBaptizePanel::BuyGoods);
}

void SkillBaptizePanel::ShowBaptizeSkill() {
    const BaptizeSkillData& data = MainPlayer()->GetBaptizeSkill(_monsterID);
    ForEachRow(panel()["BaptizeGroup/SkillGrid"], [&](Row slot, int index) {
        if (index >= kSlots) return;
        // The lock handlers are attached on the first drawing only; later redraws change just the
        // looks.
        if (!_isInit) slot.OnClick("CurrentSkill/LockIcon", this, [this, index] { OnLock(index); });
        const size_t at = static_cast<size_t>(index);
        // The current skills decide which slots are open. With three skills and no new roll, rows
        // 0 to 2 show a skill beside an empty open slot, and the rows after them show both halves
        // closed.
        if (at < data.skillList.size()) {
            ShowSkillItem(slot["CurrentSkill"], data.skillList[at], true, index);
            ShowSkillItem(slot["BaptizeSkill"], at < data.baptizeSkillList.size() ? data.baptizeSkillList[at] : 0, true,
                          index);
        } else {
            ShowSkillItem(slot["CurrentSkill"], 0, false, index);
            ShowSkillItem(slot["BaptizeSkill"], 0, false, index);
        }
    });
    _isInit = true;
}

void SkillBaptizePanel::ShowSkillItem(Row item, u16 skillID, bool hasOepn, int slot) const {
    // There are three looks: closed, open but empty, and filled. A skill id other than 0 is never
    // closed, whatever hasOepn says.
    const bool closed = skillID == 0 && !hasOepn;
    item.Show("Quality", !closed)
        .Show("LockIcon", !closed)
        .Show("SkillName", skillID != 0)
        .Show("SkillIcon", skillID != 0)
        .Show("UnOpen", closed);
    if (skillID == 0) {
        if (hasOepn) item.Sprite("Quality", "LanKuang");
        // Part 0 of the text is for an open empty slot, part 1 for a closed one.
        item.Text("AttributeLab", TextPart(CommonText::kSlotStates, hasOepn ? 0 : 1));
    } else {
        const DCSkill* skill = DataConfigFactory::GetSkill(skillID);
        if (!skill) return;
        item.Sprite("Quality", GameHelper::GetUIConfigRes(kSkillFrames, 0, ToNumber(skill->quality)))
            .Sprite("SkillIcon", skill->icon)
            .Text("AttributeLab", skill->desc);
        GameHelper::SetSkillName(item.Find<ui::Label>("SkillName"), skillID, 0);
    }
    item.Sprite("LockIcon", _lockArr[slot] ? "LockClose" : "LockOpen");
}

void SkillBaptizePanel::OnLock(int slot) {
    // Only locking is restricted; a locked slot can be opened at any time.
    if (!_lockArr[slot]) {
        // Capped at kSlots so that the loop stays inside _lockArr even if the companion has more
        // skills.
        const int skills = std::min<int>(static_cast<int>(MainPlayer()->GetBaptizeSkill(_monsterID).skillList.size()),
                                         kSlots);
        bool othersLocked = true;
        for (int other = 0; other < skills; ++other) {
            // With three skills and slots 0 and 1 locked, a tap on slot 2 finds no other free slot
            // and is refused. A single skill can never be locked, since the loop finds no other.
            if (other != slot && !_lockArr[other]) othersLocked = false;
        }
        // One current skill always stays free to be re-rolled.
        if (othersLocked) {
            AddBroadcast(TextOf(CommonText::kOneSkillStaysOpen));
            return;
        }
    }
    _lockArr[slot] = !_lockArr[slot];
    const Row row = panel()["BaptizeGroup/SkillGrid"].Child(slot);
    const std::string_view look = _lockArr[slot] ? "LockClose" : "LockOpen";
    // Both halves of the row show the same lock, so both icons change together.
    row.Sprite("CurrentSkill/LockIcon", look).Sprite("BaptizeSkill/LockIcon", look);
    ShowLockMoney();
}

void SkillBaptizePanel::ShowLockMoney() {
    const auto locks = static_cast<u16>(std::ranges::count(_lockArr, true));
    // The number of locks is the key of the price row, so the price must be looked up again after
    // each change. Without a row the label shows 0.
    const DCDynamicEx* row = DataConfigExtraFactory::GetDynamicEx(DynamicDataType::LockSkillMaterials, locks);
    _lockCost = row ? row->firstCapitals.GetCapital() : nullptr;
    panel().Text("BaptizeGroup/LockIcon/Label", TextOf(kLockPrice, locks, _lockCost ? _lockCost->count.value : 0));
}

void SkillBaptizePanel::ShowMaterial() {
    const ui::View group = panel()["BaptizeGroup"];
    // The lookup is skipped once both materials are known, so later calls only renew the counts.
    if (!_material || !_highMaterial) {
        const DCMonster* companion = DataConfigFactory::GetMonster(_monsterID);
        if (!companion) return;
        // Spirit children and other companions use different materials, so the companion's type
        // picks the row.
        const BaptizeMaterialSubType kind = companion->type == MonsterType::SoulBoy ? BaptizeMaterialSubType::SoulBoySkill
                                                                                    : BaptizeMaterialSubType::PetSkill;
        const DCDynamicEx* row = DataConfigExtraFactory::GetDynamicEx(DynamicDataType::BaptizeMaterials, kind);
        if (!row) return;
        _material = row->firstCapitals.GetCapital();
        _highMaterial = row->secondCapitals.GetCapital();
        const Subtype none = 0;
        if (_material) {
            group.Sprite("Material/Icon", GameHelper::GetItemIcon(_material->id, none, CapitalType::Item, true));
        }
        if (_highMaterial) {
            group.Sprite("AdvancedMaterial/Icon",
                         GameHelper::GetItemIcon(_highMaterial->id, none, CapitalType::Item, true));
        }
    }
    // One re-roll takes one of the material, whatever the row says.
    FollowHoldings(group["Material/NeedNum"], [material = _material] { return Format("{0}/{1}", Held(material), 1); });
    FollowHoldings(group["AdvancedMaterial/NeedNum"],
                   [material = _highMaterial] { return Format("{0}/{1}", Held(material), 1); });
}

void SkillBaptizePanel::OnBaptize() {
    const ItemContainer& bag = MainPlayer()->itemContainer();
    if (!bag.CheckItem(_lockCost, true)) return;
    const u8 mask = LockMask(_lockArr);
    // Without auto-buy the obtain prompt shows, and the server still decides.
    if (!IsAutoBuyOn()) bag.CheckItem(_material, true);
    // The tests run from left to right, and IsTips must stay last because it can open a prompt. It
    // is reached only when the material is lacking and the reminder value is still 0. A false from
    // it means that the prompt now decides.
    if (bag.CheckItem(_material, false) || PlayerManager::Inst().GetReminderTipsValue(IsTipsType::PetBaptize) != 0 ||
        IsTips(IsTipsType::PetBaptize, _material)) {
        MainPlayer()->BaptizeSkill(_monsterID, mask, false, false);
    }
}

void SkillBaptizePanel::OnHighBaptize() {
    const ItemContainer& bag = MainPlayer()->itemContainer();
    if (!bag.CheckItem(_lockCost, true)) return;
    const u8 mask = LockMask(_lockArr);
    if (IsAutoBuyOn()) {
        // The same three tests as in OnBaptize, turned round to leave early. They apply only with
        // auto-buy on.
        if (!bag.CheckItem(_highMaterial, false) &&
            PlayerManager::Inst().GetReminderTipsValue(IsTipsType::PetHighBaptize) == 0 &&
            !IsTips(IsTipsType::PetHighBaptize, _highMaterial)) {
            return;
        }
    } else {
        bag.CheckItem(_highMaterial, true);
    }
    // The third argument asks for the high re-roll, and the fourth is true only when saving.
    MainPlayer()->BaptizeSkill(_monsterID, mask, true, false);
}

// Returns false only when it has opened the diamond prompt, whose confirmation then sends the
// request. True means that no prompt was opened and the caller goes on.
bool SkillBaptizePanel::IsTips(IsTipsType type, const ConfigCapital* capital) {
    if (!IsAutoBuyOn()) return true;
    // A material with a count of 2 is priced at 200 diamonds. A missing material is priced at 0.
    const u64 cost = kDiamondsPerUnit * (capital ? capital->count.value : 0);
    if (MainPlayer()->GetMoney(MoneyType::Diamond) <= cost) {
        AddBroadcast(TextOf(CommonText::kLackDiamonds));
        return true;
    }
    Confirm(this, TextOf(kPayWithDiamonds), [this, type] { OnConfirmBaptize(type); }, type);
    return false;
}

void SkillBaptizePanel::OnConfirmBaptize(IsTipsType type) {
    // The locks as they stand now, which may differ from those at the press.
    MainPlayer()->BaptizeSkill(_monsterID, LockMask(_lockArr), type == IsTipsType::PetHighBaptize, false);
}

void SkillBaptizePanel::OnSave() {
    // Saving takes over the roll already made, so no locks are passed.
    MainPlayer()->BaptizeSkill(_monsterID, 0, false, true);
}

void SkillBaptizePanel::OnAutoBuy() {
    // The flag turns at once, so a second quick tap asks for the opposite value. The tick waits
    // for UpdateNumerical, which also sets the flag again from the player's numerical.
    _auotBuy = !_auotBuy;
    MainPlayer()->UpdateNumerical(AutoBuy, 0, _auotBuy ? 1 : 0);
}

void SkillBaptizePanel::UpdateBaptizeSkill(u16 monsterID) {
    // The event can concern another companion, whose skills are not on this screen.
    if (monsterID != _monsterID) return;
    ShowBaptizeSkill();
    ShowMaterial();
    // The locks themselves are kept from one roll to the next, so the same price is shown again.
    ShowLockMoney();
}

void SkillBaptizePanel::UpdateNumerical(NumericalType type, Subtype) {
    if (type != AutoBuy) return;
    _auotBuy = IsAutoBuyOn();
    panel().Show("BaptizeGroup/AutoBuy/Select", _auotBuy);
}

void SkillBaptizePanel::BuyGoods(u16 goodsID) {
    const DCMallGoodsEx* goods = DataConfigExtraFactory::GetMallGoodsEx(goodsID);
    const ConfigCapital* bought = goods ? goods->income.GetCapital() : nullptr;
    if (!bought) return;
    // Only a purchase of one of the two materials matters here; either pointer may still be null
    // and is tested first.
    if ((_material && bought->id == _material->id) || (_highMaterial && bought->id == _highMaterial->id)) {
        ShowMaterial();
    }
}

}  // namespace ombrix
