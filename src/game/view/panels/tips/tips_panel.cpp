/*
 * Takes in the arguments of the tips window and picks the layout for the thing to describe.
 * OnStart stores the arguments and calls Show, which branches on the tips type; for items,
 * ShowItemTipsData then branches on item type and usability. The layouts read the stored fields,
 * so these must be set before Show runs. The helpers near the end write the name, icon, banner and
 * power texts that several layouts share.
 */
#include "game/view/panels/tips/tips_panel.h"

#include "game/player/player_manager.h"
#include "game/types/social_records.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kScore{158};
/// The list of quality pictures that holds the banners.
constexpr u32 kBanners = 1;

/// Whether the item stands for a model that is worth showing.
bool HasLook(const ItemData& item) {
    // The first seven subtypes count only when the item type is Item as well; for the four below
    // them the item type is not checked.
    switch (item.subType().As<ItemSubType>()) {
        case ItemSubType::Fashion:
        case ItemSubType::Mount:
        case ItemSubType::Wing:
        case ItemSubType::GodWeapon:
        case ItemSubType::Guarding:
        case ItemSubType::Pet:
        case ItemSubType::SoulBoy: return item.type() == ItemType::Item;
        case ItemSubType::XianLv:
        case ItemSubType::XuanNv:
        case ItemSubType::TianShen:
        case ItemSubType::XingJun: return true;
        default: return false;
    }
}

bool IsUsable(const ItemData& item) {
    // OnUseItem passes the sn to UseItem, so an item whose sn is 0 is described but not offered
    // for use.
    if (!item.itemCfg()->canUse || item.sn() == 0) return false;
    // A companion who cannot be summoned yet is only shown.
    return item.subType() != ItemSubType::XianLv ||
           MainPlayer()->itemContainer().CheckItemByList(item.itemCfgEx()->needNumerical, /*isPrompt=*/false);
}

}  // namespace

void TipsPanel::Describe(ClassBuilder<TipsPanel> type) {
    OmbrixUIPanel::Describe(type);
    type.Handler("OnSubMin", &TipsPanel::OnSubMin)
        .Handler("OnSubOne", &TipsPanel::OnSubOne)
        .Handler("OnAddOne", &TipsPanel::OnAddOne)
        .Handler("OnAddMax", &TipsPanel::OnAddMax)
        .Handler("OnUseItem", &TipsPanel::OnUseItem)
        .Handler("OnShow", &TipsPanel::OnShow)
        .Handler("OnDisplay", &TipsPanel::OnShow)
        .Handler("OnWear", &TipsPanel::OnWear)
        .Handler("OnOpenMallPanel", &TipsPanel::OnOpenMallPanel)
        .Handler("OnOpenAwakePanel", &TipsPanel::OnOpenAwakePanel);
}

void TipsPanel::OnStart(const Args& args) {
    // Without arguments no listener is registered and no card is shown.
    if (args.empty()) return;
    _itemID = args.Get<u32>(0);
    _itemData = args.Get<ItemPtr>(1);
    _count = args.Get<u32>(2);
    _isWear = args.Get<bool>(3);
    _tipsType = args.Get(4, TipsType::ItemTips);
    _isCanWear = args.Get<bool>(5);
    // When this record is null, the layouts take levels and the maker's name from the main player
    // instead.
    _showData = args[6].AsRecord<ombrix::ShowItemData>();

    // The card is filled once, so it is closed on an equipment update rather than left showing the
    // old state.
    Listen<EventTypes::UpdateEquipItem>(&TipsPanel::UpdateEquipItem);
    // The layouts use MainPlayer() without a check, so nothing is shown before there is one.
    if (MainPlayer()) Show();
}

void TipsPanel::Show() {
    switch (_tipsType) {
        case TipsType::ItemTips:
            if (!_itemData) _itemData = MakeTempItem();
            if (!_itemData) return;
            // When the ids differ, the item is the material that summons a monster, and _itemID is
            // read as the monster's id.
            return _itemID == _itemData->id() ? ShowItemTipsData() : ShowPetFateData();
        case TipsType::SkillTips: return IsGrowingCompanionSkill() ? ShowHolyBeastSkillTipsData() : ShowSkillTipsData();
        case TipsType::NumericalTips: return ShowNumericalTipsData();
        case TipsType::BeastSkillTips: return ShowHolyBeastSkillTipsData();
        default: return;
    }
}

ItemPtr TipsPanel::MakeTempItem() const {
    const ItemPtr item = ItemContainer::CreateTempItem(_itemID);
    if (!item || !_showData) return item;
    // Clearing first makes the shown attributes replace those of the temporary item instead of
    // joining them.
    item->ClearAttr();
    // The count is read again on each pass, so the position passed to AddAttr starts at 0 and
    // moves on as the list grows.
    for (const AttributeData& attr : _showData->attrs) item->AddAttr(Count(item->attrs()), attr);
    for (const u16 skillID : _showData->skills) item->AddSkill(skillID);
    return item;
}

void TipsPanel::ShowItemTipsData() {
    switch (_itemData->type()) {
        case ItemType::Equip: return ShowEquipData();
        case ItemType::Rune: return ShowRuneData();
        case ItemType::Talisman: return ShowTalismanData();
        case ItemType::MingGe: return ShowMingGeData();
        case ItemType::TuJian: return ShowTuJianData();
        default: break;
    }
    // An item that cannot be used still gets the card with a model if it has a look; otherwise it
    // gets the plain card.
    if (!IsUsable(*_itemData)) return HasLook(*_itemData) ? ShowShapeTips() : ShowItemData(Card("ItemTipsComponent"));
    if (_itemData->subType() != ItemSubType::SelectPackage) return ShowUseItemData();

    // A usable select package has no card here. The choice is made in another panel, which takes
    // the item over before this one closes.
    OpenPanel(PanelEnum::SelectRewardItemPanel, {_itemID, _itemData});
    Close();
}

void TipsPanel::ShowNumericalTipsData() {
    // The low byte holds the currency type and the bits above it the subtype: 0x0302 gives type 2
    // and subtype 3.
    const auto type = static_cast<CapitalType>(_itemID & 0xff);
    const u32 subtype = _itemID >> 8;
    const DCUiConfig* row = DataConfigFactory::GetUiConfig(type, subtype);
    if (!row) return Close();

    Card("ItemTipsComponent")
        .Text("Title", GameHelper::GetItemName(0, subtype, type, /*needColor=*/true))
        .Text("ItemCount", CountText(_count))
        .Text("DescLab", WithLineBreaks(row->desc))
        .Sprite("IconItem", GameHelper::GetQualityRes(EquipQuality::Purple))
        .Sprite("IconItem/ItemIcon", row->res);
}

std::string TipsPanel::ColoredName() const {
    return GameHelper::GetQualityText(_itemData->name(), _itemData->quality());
}

std::string TipsPanel::CountText(u32 count) {
    return TextOf(CommonText::kCount, count);
}

void TipsPanel::ShowIcon(ui::View cell, std::string_view icon) const {
    // The empty path addresses the cell itself, so the quality picture goes on the cell and the
    // item's picture on the child named by `icon`.
    cell.Sprite("", GameHelper::GetQualityRes(_itemData->quality())).Sprite(icon, _itemData->itemCfg()->icon);
}

void TipsPanel::ShowBanner(ui::View card) const {
    card.Text("Name", ColoredName());
    ShowTexture(card["QualityBg"], GameHelper::GetQualityRes(_itemData->quality(), kBanners), panelType());
}

void TipsPanel::ShowPower(ui::View card, i64 power, i64 score) {
    card.Text("FightPower", Format("z{0}", power)).Text("Score", TextOf(kScore, score));
}

void TipsPanel::OnShow() {
    // An item without an sn is not passed on, so the button does nothing for it.
    if (_itemData->sn() != 0) PlayerManager::Inst().ShowItem(_itemData->sn(), _isWear);
}

}  // namespace ombrix
