/*
 * Pairs two golden stones and asks the item container to exchange them. `_curData` and
 * `_conversionData` are the two sides: InitData proposes them, the overlay replaces one at a time,
 * and ShowPanel redraws both along with the price. `_isSelectLeft` records the side for which the
 * overlay was opened, so it has to be set before OnSelect stores a choice. The success event
 * empties both sides, and a new pair must then be chosen.
 */
#include "game/view/panels/fate/fate_conversion_panel.h"

#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"
#include "game/view/panels/fate/fate_stones.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kChooseBoth{209};
constexpr TextId kAwakening{211};

// Empty slots are skipped, so the result holds no null pointers and follows the order of
// kGoldenSlots.
std::vector<ItemPtr> WornGolden() {
    std::vector<ItemPtr> worn;
    for (const EquipType slot : fate::kGoldenSlots) {
        if (ItemPtr stone = MainPlayer()->GetEquip(slot)) worn.push_back(std::move(stone));
    }
    return worn;
}

void ShowSide(ui::View icon, ui::View level, const ItemPtr& stone) {
    icon.Show("", stone != nullptr);
    // The icon's sprite is left alone for an empty side, which has no config to read it from and
    // is hidden anyway.
    if (stone) icon.Sprite("", stone->itemCfg()->icon);
    level.Text("", stone ? Format("Lv.{0}", stone->awakenLevel()) : "Lv.???");
}

}  // namespace

void FateConversionPanel::OnStart(const Args&) {
    // Both are cleared here because InitData returns early when there is no golden stone at all,
    // without touching `_conversionData`.
    _curData = _conversionData = nullptr;
    panel().Hide("SelectGroup");
    InitData();
    ShowPanel();
    panel()
        .OnClick("CurrentSelectBtn", this, [this] { OnShowSelectGroup(true); })
        .OnClick("TargetSelectBtn", this, [this] { OnShowSelectGroup(false); })
        .OnClick("SelectGroup/MaskBg", this, [this] { OnCloseSelectGroup(); })
        .OnClick("SelectGroup/Panel/CloseBtn", this, [this] { OnCloseSelectGroup(); })
        .OnClick("SelectGroup/Panel/ReturnBtn", this, [this] { OnCloseSelectGroup(); })
        .OnClick("ConversionBtn", this, [this] { OnConvesion(); });
    Listen<EventTypes::MinggeConvesionSuccess>(&FateConversionPanel::MinggeConvesionSuccess);
}

void FateConversionPanel::InitData() {
    const std::vector<ItemPtr> worn = WornGolden();
    const std::vector<ItemPtr> bag = fate::BagStones(/*golden=*/true);
    // A worn stone is preferred, then the first in the bag.
    _curData = !worn.empty() ? worn.front() : !bag.empty() ? bag.front() : nullptr;
    if (!_curData) return;
    // The partner is sought in the bag alone and must differ in awakening: with 3 on the left and
    // 3, 3, 1 in the bag, the third stone is proposed. If none differs, the right side stays
    // empty.
    const auto other = std::ranges::find_if(
        bag, [this](const ItemPtr& stone) { return stone->awakenLevel() != _curData->awakenLevel(); });
    _conversionData = other != bag.end() ? *other : nullptr;
}

void FateConversionPanel::ShowPanel() {
    ShowSide(panel()["CurrentFateIcon"], panel()["CurrentFateMsg/Level"], _curData);
    ShowSide(panel()["TargetFateIcon"], panel()["TargetFateMsg/Level"], _conversionData);
    OmbrixDataFunc price;
    // The price is a text constant; if it does not parse, the two sides are already drawn and the
    // price labels keep what they had.
    if (!price.Parse(GameConstant::GetStr(ConstantType::MingGeTransformPrice))) return;
    if (const ConfigCapital* cost = price.GetCapital()) {
        const Subtype subtype = cost->subType;
        panel()
            .Sprite("NeedCapitalIcon", GameHelper::GetItemIcon(cost->id, subtype, cost->type, /*isSmall=*/true))
            .Text("NeedCapitalLab", GameHelper::GetMaterialStr(cost->count.value, cost->id, subtype, cost->type));
    }
}

void FateConversionPanel::OnShowSelectGroup(bool isLeft) {
    const ui::View overlay = panel()["SelectGroup"];
    overlay.Show("");
    _isSelectLeft = isLeft;
    const ItemPtr other = isLeft ? _conversionData : _curData;
    // An empty other side lets every stone through. Otherwise the comparison also keeps out the
    // other side's own stone, since its level equals itself.
    const auto fits = [&](const ItemPtr& stone) { return !other || stone->awakenLevel() != other->awakenLevel(); };

    // Runs on across both lists, so worn stones come first: two worn and three from the bag take
    // rows 0 to 4, and rows from 5 on are hidden.
    int index = 0;
    for (const std::vector<ItemPtr>& stones : {WornGolden(), fate::BagStones(/*golden=*/true)}) {
        for (const ItemPtr& stone : stones) {
            // The bag's stones are marked as worn too; the row shows nothing of it but a label.
            if (fits(stone)) AddSelectItem(stone, /*isWear=*/true, index++);
        }
    }
    HideRowsFrom(overlay["Panel/ScrollView/Grid"], index);
    overlay.Show("Panel/NullItemLab", index == 0);
}

void FateConversionPanel::AddSelectItem(const ItemPtr& stone, bool isWear, int index) {
    const Row row = ReuseRow(panel()["SelectGroup/Panel/ScrollView/Grid"], index, "FateConvesionItem");
    row.Sprite("IconItem", GameHelper::GetQualityRes(ToNumber(stone->quality())))
        .Sprite("IconItem/ItemIcon", stone->itemCfg()->icon)
        .Text("ItemName", GameHelper::GetQualityText(stone->name(), stone->quality()))
        .Text("AwakeLevel", TextOf(kAwakening, stone->awakenLevel()))
        .Show("PowerLab", isWear)
        .OnClick("YellowBtn", this, [this, stone] { OnSelect(stone); });
}

// Needs no check of its own, because OnShowSelectGroup listed only stones that differ from the
// other side.
void FateConversionPanel::OnSelect(const ItemPtr& stone) {
    (_isSelectLeft ? _curData : _conversionData) = stone;
    ShowPanel();
    OnCloseSelectGroup();
}

void FateConversionPanel::OnCloseSelectGroup() {
    panel().Hide("SelectGroup");
}

void FateConversionPanel::OnConvesion() {
    // With a side empty the player gets a message and no request is made; after a request the pair
    // stays on screen until the success event.
    if (!_curData || !_conversionData) {
        AddBroadcast(TextOf(kChooseBoth));
        return;
    }
    MainPlayer()->itemContainer().ExchangeMingGe(0, _curData->sn(), _conversionData->sn());
}

void FateConversionPanel::MinggeConvesionSuccess() {
    _curData = _conversionData = nullptr;
    ShowPanel();
}

}  // namespace ombrix
