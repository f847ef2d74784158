/*
 * Runs one upgrade widget for many kinds of level. `Init` picks the experience and table rows that
 * belong to the level, and the display is then drawn from the row one above the current level. A
 * press passes `CanUpgrade` and the diamond reminder before `OnConfirmUpdateNumerical` sends the
 * request; later automatic steps skip the reminder. Answers arrive as numerical and purchase
 * events, which redraw the widget and let the automatic mode take its next step.
 */
#include "game/view/panels/upgrade/upgrade_component.h"

#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"
#include "game/social/mall_manager.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

using enum NumericalType;

constexpr TextId kAscensionLabels{721};

// The enumerators pick parts of `kAscensionLabels`, so their order has to match the order of the
// parts in that text.
enum class AscensionLabel { Upgrade, EarlyUpgrade, EarlyAutoOff, EarlyAutoOn };

// Also false while there is no data for the bound-diamond shop, in which case the reminder uses
// its other wording.
bool IsSoldForBoundDiamonds(const ConfigCapital* material) {
    MallManager& malls = MallManager::Inst();
    const MallData* shop = malls.GetMallData(MallID::BindDiamond);
    return shop && material && malls.GetItemGoodsID(shop->mallType(), material->id) != 0;
}

}  // namespace

OMBRIX_COMPONENT(UpgradeComponent);

void UpgradeComponent::OnCreate() {
    _materialGroup = view("MaterialGroup");
    OnClick("MaterialGroup/BtnUpgarde", &UpgradeComponent::OnUpgrade);
    OnClick("MaterialGroup/BtnAuto", &UpgradeComponent::OnAutoUpgrade);
    OnClick("MaterialGroup/AutoBuy", &UpgradeComponent::OnAutoBuy);
    Listen<EventTypes::UpdateNumerical>(&UpgradeComponent::UpdateNumerical);
    Listen<EventTypes::BuyGoods>(&UpgradeComponent::BuyGoods);
}

void UpgradeComponent::Init(NumericalType type, u16 monsterID, bool isInit) {
    // Compared before `_monsterID` is overwritten. A redraw of the same subtype leaves a running
    // automatic mode alone.
    if (monsterID != _monsterID) _autoUpgrade.Stop();
    _type = type;
    _monsterID = monsterID;
    // Drops the previous level's material; `ShowMaterial` sets a new one only if the next row
    // names one.
    _materialID = 0;
    if (!ChooseRows()) return;

    MallManager::Inst().RequestMallList(MallID::BindDiamond);  // The reminder depends on what it sells.
    if (isInit) {
        auto_buy::SwitchOff();
        _materialGroup.Hide("AutoBuy/Select");
    }
    _materialGroup.Show("AutoBuy", _type != TianShenDestinyLevel).Show("Exp", !isEarlyAscension());
    ShowAutoLabel(_autoUpgrade.isOn());
    ShowMaterial();
}

bool UpgradeComponent::ChooseRows() {
    // Returns true so that each case below can set both fields and report success in one
    // statement.
    const auto choose = [this](NumericalType expType, u16 subType) {
        _expType = expType;
        _subType = subType;
        return true;
    };
    // Companions share table rows by grade: a companion with id 12 and table level 3 reads the
    // rows of subtype 3, while the player's own level and experience stay under 12.
    const auto chooseByGrade = [&](NumericalType expType) {
        _expType = expType;
        const DCMonster* companion = DataConfigFactory::GetMonster(_monsterID);
        return companion && choose(expType, companion->level);
    };

    switch (_type) {
        case XianLvLevel: return chooseByGrade(XianLvExp);
        case TianShenLevel: return chooseByGrade(TianShenExp);
        case SoulBoyLevel: return choose(SoulBoyExp, _monsterID);
        case TotemZhenLingLevel: return choose(TotemZhenLingExp, _monsterID);
        case XuanNvLevel: return choose(XuanNvExp, 0);
        case TianShenBaoQiLevel: return choose(TianShenBaoQiExp, 0);
        case TianShenDestinyLevel: return choose(TianShenDestinyExp, 0);
        case ShengShouLevel: return choose(ShengShouExp, 0);
        case XuanNvFeiShengLevel: {
            const XuanNvFeiShengStage stage{_monsterID};
            // A stage without experience gets `Max` as its type, so its steps are not continued by
            // the experience check in `UpdateNumerical`.
            const bool hasExp = stage == XuanNvFeiShengStage::Stage2 || stage == XuanNvFeiShengStage::Stage3;
            return choose(hasExp ? XuanNvFeiShengExp : Max, _monsterID);
        }
        default: return true;
    }
}

u32 UpgradeComponent::level() const {
    return MainNumerical(_type, _monsterID);
}

// Rows are looked up by `_subType`, whereas `level()` uses `_monsterID`; the two differ for
// companions and for levels with a fixed subtype of 0.
const DCNumericalEx* UpgradeComponent::RowAt(u32 level) const {
    return DataConfigExtraFactory::GetNumericalEx(_type, _subType, level);
}

bool UpgradeComponent::isEarlyAscension() const {
    return _type == XuanNvFeiShengLevel && XuanNvFeiShengStage{_monsterID} != XuanNvFeiShengStage::Stage3;
}

void UpgradeComponent::ShowMaterial() {
    // The next row is the one that a step reaches, also from level 0, where the current one is level 1's.
    const DCNumericalEx* next = RowAt(level() + 1);
    // Neither row means that the table has nothing for this level, and the widget stays as it was.
    // If level 10 is the last, row 11 is missing but row 10 exists, so the maximum notice is
    // shown. `std::max` keeps level 0 from asking for row 0.
    if (!next && !RowAt(std::max(1u, level()))) return;
    view().Show("MaterialGroup", next != nullptr).Show("MaxLevel", !next);
    if (!next) return;

    if (!isEarlyAscension()) ShowExp(*next);
    if (const ConfigCapital* material = next->materials.GetCapital()) {
        ShowMaterialCount(*material);
        // Remembered so that `BuyGoods` can tell whether a purchase concerns this widget.
        _materialID = material->id;
    }
    ShowAscensionLabels();
}

void UpgradeComponent::ShowExp(const DCNumericalEx& next) {
    const u32 exp = MainNumerical(_expType, _monsterID);
    ShowExpBar(_materialGroup["Exp"], _materialGroup["Exp/Label"], exp, FirstCount(next.needValues));
}

void UpgradeComponent::ShowMaterialCount(const ConfigCapital& material) {
    ShowStepCost(_materialGroup["ItemIcon"], _materialGroup["ItemIcon/Label"], material);
    // The same check sets both buttons' marks, and it is asked without a prompt because this is
    // just a redraw.
    const bool isAffordable = MainPlayer()->itemContainer().CheckItem(&material, /*isPrompt=*/false);
    _materialGroup.Show("BtnAuto/Prompt", isAffordable).Show("BtnUpgarde/Prompt", isAffordable);
}

void UpgradeComponent::ShowAscensionLabels() {
    // Other levels keep the button text they have; for ascension the wording depends on the stage,
    // so both labels are set again.
    if (_type != XuanNvFeiShengLevel) return;
    const auto label = isEarlyAscension() ? AscensionLabel::EarlyUpgrade : AscensionLabel::Upgrade;
    _materialGroup.Text("BtnUpgarde/Label", TextPart(kAscensionLabels, label));
    ShowAutoLabel(_autoUpgrade.isOn());
}

void UpgradeComponent::ShowAutoLabel(bool on) {
    const auto early = on ? AscensionLabel::EarlyAutoOn : AscensionLabel::EarlyAutoOff;
    _materialGroup.Text("BtnAuto/Label", isEarlyAscension() ? TextPart(kAscensionLabels, early)
                                                            : TextPart(CommonText::kAutoLabels, on ? 1 : 0));
}

// Checks what must hold before any step: the totem is activated, a next level exists, and its cost
// can be paid. The totem's level is read under the same subtype as the level being raised.
bool UpgradeComponent::CanUpgrade() {
    const bool needsTotem = _type == TotemZhenLingLevel || _type == TotemZhenQiLevel;
    if (needsTotem && MainNumerical(TotemLevel, _monsterID) == 0) {
        AddBroadcast(TextOf(CommonText::kActivateTotemFirst));
        // Without this a running automatic mode would stay on while its steps are refused.
        _autoUpgrade.Stop();
        return false;
    }
    const DCNumericalEx* next = RowAt(level() + 1);
    return next && auto_buy::CanPay(next->materials);
}

bool UpgradeComponent::IsTips(NumericalType type) {
    const DCNumericalEx* next = RowAt(level() + 1);
    if (!next) return false;
    // Nothing has to be bought for this step, so there is nothing to ask about.
    if (!auto_buy::IsNeeded(next->materials)) return true;

    const u64 price = auto_buy::Price(next->materials);
    const bool isSold = IsSoldForBoundDiamonds(next->materials.GetCapital());
    // Bound diamonds that cover the price are spent without asking. With a price of 50 and 60
    // bound diamonds, the step goes out at once.
    if (isSold && MainPlayer()->GetMoney(MoneyType::BindDiamond) >= price) return true;
    if (MainPlayer()->GetMoney(MoneyType::Diamond) <= price) return true;  // The server decides.

    const auto upgrade = [this] { OnConfirmUpdateNumerical(); };
    // The dialog answers later through `upgrade`, so this returns false to keep the caller from
    // sending the same step now. The key is the one `OnUpgrade` reads for "don't ask again".
    Confirm(this, TextPart(CommonText::kSpendDiamonds, isSold ? 0 : 1), upgrade, IsTipsType{ToNumber(type)});
    return false;
}

bool UpgradeComponent::OnUpgrade() {
    if (!CanUpgrade()) return false;
    // Each level has its own "don't ask again", kept under its number.
    const bool isReminderOff = PlayerManager::Inst().GetReminderTipsValue(IsTipsType{ToNumber(_type)}) != 0;
    // With the reminder off, `IsTips` is not called at all, so no dialog can open. The result
    // below is true even while the player is still being asked.
    if (isReminderOff || IsTips(_type)) OnConfirmUpdateNumerical();
    return true;
}

void UpgradeComponent::OnAutoUpgrade() {
    _autoUpgrade.Toggle([this] { return OnUpgrade(); });
}

bool UpgradeComponent::TakeAutoStep() {
    // Checked anew on every step, since the previous one may have used up the materials or reached
    // the last level.
    if (!CanUpgrade()) return false;
    OnConfirmUpdateNumerical();
    return true;
}

void UpgradeComponent::OnConfirmUpdateNumerical() {
    MainPlayer()->UpdateNumerical(_type, _monsterID, 0);
}

void UpgradeComponent::UpdateNumerical(NumericalType type, u32 subType) {
    // A change of the experience is the answer to the last request, which is what lets the next
    // automatic step follow.
    if (type == _expType) _autoUpgrade.Continue();
    if (type == AutoBuy) _materialGroup.Show("AutoBuy/Select", auto_buy::IsOn());

    // The first ascension stage has no experience: there a level answers each step.
    if (type == XuanNvFeiShengLevel && _autoUpgrade.isOn() &&
        MainPlayer()->GetXuannvFeishengStage() == XuanNvFeiShengStage::Stage1) {
        _autoUpgrade.Continue();
        // Leaves before the auto-buy check below, so a first-stage level gained does not end the
        // automatic mode.
        return;
    }
    // Here the subtype carries the kind of level that was raised, not a companion or totem.
    if (type == ClientUseUpdate && subType == ToNumber(_type)) ShowMaterial();

    // Diamonds buy one level at a time.
    if (_monsterID != 0 && type == _type && subType == _monsterID && auto_buy::IsOn()) {
        auto_buy::SwitchOff();
        _autoUpgrade.Stop();
    }
}

void UpgradeComponent::BuyGoods(u16 goodsID) {
    // Purchases that do not give the material on display are ignored.
    if (!GoodsGive(goodsID, _materialID)) return;

    const DCNumericalEx* next = RowAt(level() + 1);
    if (!next) return;
    // A purchase changes what the player holds but not the level, so the cost is redrawn and the
    // experience bar is left alone.
    if (const ConfigCapital* material = next->materials.GetCapital()) ShowMaterialCount(*material);
    ShowAscensionLabels();
}

}  // namespace ombrix
