/*
 * Lets the player choose a flower and a count for the marriage partner, then uses the flowers from
 * the bag or buys the shortfall first. _selectItem and _count hold the choice, and the methods
 * that change them finish in ShowMoneyCount, which also finds the goods and the cost. With a
 * purchase the gift takes two steps: OnBuyFlower sets _isBuy, and UpdateItem uses the flowers once
 * they reach the bag. The auto-buy switch lives outside the panel and reports its changes through
 * UpdateNumerical.
 */
#include "game/view/panels/social/give_flowers_panel.h"

#include "engine/core/string_extension.h"
#include "game/player/player_unit.h"
#include "game/social/mall_manager.h"
#include "game/view/ui/auto_upgrade.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr u16 kFlowerMall = 1;

std::string QualityColor(EquipQuality quality) {
    return TextPart(CommonText::kQualityColors, quality);
}

}  // namespace

void GiveFlowersPanel::Describe(ClassBuilder<GiveFlowersPanel> type) {
    OmbrixUIPanel::Describe(type);
    type.Handler("OnAuoto", &GiveFlowersPanel::OnAuoto)
        .Handler("OnAddOne", &GiveFlowersPanel::OnAddOne)
        .Handler("OnSubOne", &GiveFlowersPanel::OnSubOne)
        .Handler("OnAddMax", &GiveFlowersPanel::OnAddMax)
        .Handler("OnSubMin", &GiveFlowersPanel::OnSubMin)
        .Handler("OnBuyFlower", &GiveFlowersPanel::OnBuyFlower);
}

void GiveFlowersPanel::OnStart(const Args&) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player || !player->marriageTargetPlayer()) return;
    _isBuy = false;
    panel().Hide("AutoBtn/Tick");
    // The switch outlives the panel, so it is turned off to agree with the tick hidden above.
    auto_buy::SwitchOff();
    ShowPanel();
    Listen<EventTypes::UpdateNumerical>(&GiveFlowersPanel::UpdateNumerical);
    Listen<EventTypes::UpdateItem>(&GiveFlowersPanel::UpdateItem);
}

u32 GiveFlowersPanel::FlowerAt(int index) {
    return StringExtension::ToUInt32(GameConstant::GetStr(ConstantType::GiveFlowersListID, index));
}

u32 GiveFlowersPanel::BagCount(u32 itemID) {
    return MainPlayer()->itemContainer().GetItemCount(itemID, ItemContainerType::ItemBag);
}

void GiveFlowersPanel::ShowPanel() {
    panel().Text("TargetLab", MainPlayer()->marriageTargetPlayer()->name);
    // Each call selects the first flower again, including the calls that UpdateItem makes after a
    // change in the bag.
    _selectItem = FlowerAt(0);
    ForEachRow(panel()["FlowerGroup"], [this](Row slot, int index) {
        const u32 id = FlowerAt(index);
        const DCItem* item = id != 0 ? DataConfigFactory::GetItem(static_cast<u16>(id)) : nullptr;
        if (!item) return;
        const std::string color = QualityColor(item->quality);
        slot.Sprite("Frame", GameHelper::GetQualityRes(item->quality)).Sprite("Frame/Icon", item->icon);
        GameHelper::SetTextColor(slot.Find<ui::Label>("NameLab"), color, item->name);
        GameHelper::SetTextColor(slot.Find<ui::Label>("CountLab"), color, TextOf(CommonText::kCount, BagCount(id)));
        slot.Checked("", id == _selectItem).OnClick(this, [this, id] { OnSelectItem(id); });
    });
    ShowSelectItem();
}

void GiveFlowersPanel::OnSelectItem(u32 itemID) {
    // Selecting the same flower again must not go on, because ShowSelectItem would replace the
    // chosen count with the number held.
    if (itemID == _selectItem) return;
    _selectItem = itemID;
    ShowSelectItem();
}

void GiveFlowersPanel::ShowSelectItem() {
    const ui::View large = panel()["SelectGroup"];
    const u32 held = BagCount(_selectItem);
    if (const DCItem* item = DataConfigFactory::GetItem(static_cast<u16>(_selectItem))) {
        large.Sprite("Frame", GameHelper::GetQualityRes(item->quality)).Sprite("Frame/Icon", item->icon);
        GameHelper::SetTextColor(large.Find<ui::Label>("NameLab"), QualityColor(item->quality),
                                 Format("{0}*{1}", item->name, held));
    }
    _count = static_cast<int>(held);
    ShowMoneyCount();
}

void GiveFlowersPanel::ShowMoneyCount() {
    // The count shows even where the shop sells no such flower; goods of another flower must not stay behind.
    panel().Text("CountGroup/CountWell/CountLab", _count);
    _goodData = nullptr;
    const MallData* mall = MallManager::Inst().GetMallData(kFlowerMall);
    if (!mall) return;
    const u32 goodsID = MallManager::Inst().GetItemGoodsID(mall->mallType(), _selectItem);
    _goodData = MallManager::Inst().GetGoodsData(mall->tabType(), goodsID);
    if (!_goodData || !_goodData->discountPrice()) return;
    const ConfigCapital& price = *_goodData->discountPrice();
    // Worked out in 64 bits so that holding more than the count gives a negative number instead of
    // wrapping. With auto-buy on, a count of 12, 5 held and a price of 20, 7 are missing and the
    // cost is 140; with a count of 3 the result is -2 and the cost 0.
    const i64 missing = i64{_count} - BagCount(_selectItem);
    _matericalCount = auto_buy::IsOn() && missing > 0 ? static_cast<u32>(price.count.value * missing) : 0;
    ShowCost(panel()["PriceGroup/Icon"], panel()["PriceGroup/Count"], price, {.amount = _matericalCount});
}

u32 GiveFlowersPanel::AffordCount() const {
    // Without goods nothing can be bought.
    const ConfigCapital* price = _goodData ? _goodData->discountPrice() : nullptr;
    // A price of 0 is turned away here because the next line divides by it. The division rounds
    // down: 250 coins at a price of 60 pay for 4.
    if (!price || price->count.value == 0) return 0;
    return static_cast<u32>(MainPlayer()->GetMoney(static_cast<MoneyType>(price->subType)) / price->count.value);
}

u32 GiveFlowersPanel::MaxCount() const {
    return auto_buy::IsOn() ? AffordCount() : BagCount(_selectItem);
}

void GiveFlowersPanel::OnAddMax() {
    _count = static_cast<int>(MaxCount());
    ShowMoneyCount();
}

void GiveFlowersPanel::OnAddOne() {
    // Added in 64 bits and then capped: with 5 held and auto-buy off, a count of 5 stays at 5.
    _count = static_cast<int>(std::min<i64>(i64{_count} + 1, MaxCount()));
    ShowMoneyCount();
}

void GiveFlowersPanel::OnSubOne() {
    // A count of 1 stays at 1 while the bag holds such a flower, and falls to 0 when it holds
    // none.
    if (--_count < 1) _count = BagCount(_selectItem) > 0 ? 1 : 0;
    ShowMoneyCount();
}

void GiveFlowersPanel::OnSubMin() {
    _count = BagCount(_selectItem) > 0 ? 1 : 0;
    ShowMoneyCount();
}

void GiveFlowersPanel::OnAuoto() {
    // The tick is not touched here; UpdateNumerical shows or hides it when the change of the
    // switch is announced.
    auto_buy::Toggle();
}

void GiveFlowersPanel::OnBuyFlower() {
    const ItemPtr stack = MainPlayer()->itemContainer().GetItemByID(_selectItem);
    const i64 missing = i64{_count} - (stack ? stack->count() : 0);
    if (missing < 1 || !auto_buy::IsOn()) return OnUseItem();
    // Without goods there is nothing to buy the flowers with; a refused purchase leaves no gift pending.
    if (!_goodData) return;
    if (MallManager::Inst().BuyGoods(_goodData->mallID(), _goodData->id(), static_cast<u32>(missing))) _isBuy = true;
}

void GiveFlowersPanel::OnUseItem() {
    // A count of 0 would stand for the whole stack.
    if (_count < 1) return;
    if (const ItemPtr stack = MainPlayer()->itemContainer().GetItemByID(_selectItem)) {
        MainPlayer()->itemContainer().UseItem(stack->sn(), static_cast<u32>(_count));
    }
}

void GiveFlowersPanel::UpdateNumerical(NumericalType type, Subtype) {
    if (type != NumericalType::AutoBuy) return;
    const bool on = auto_buy::IsOn();
    panel().Show("AutoBtn/Tick", on);
    // Once auto-buy is off, the count may not exceed what is held: 12 chosen with 5 in the bag
    // drops to 5. The max keeps a negative count from turning into a huge unsigned one.
    if (!on && BagCount(_selectItem) < static_cast<u32>(std::max(_count, 0))) OnAddMax();
}

void GiveFlowersPanel::UpdateItem(ItemUpdateType type, u32 sn) {
    const ItemPtr item = MainPlayer()->itemContainer().GetItem(sn);
    // An item that can no longer be found cannot be tested for being a flower, so its removal
    // refreshes the whole panel.
    if (!item) {
        if (type == ItemUpdateType::RemoveType) ShowPanel();
        return;
    }
    if (item->subType() != ItemSubType::Flower) return;
    if (_isBuy && (type == ItemUpdateType::AddType || type == ItemUpdateType::UpdateType)) {
        // Cleared before the flowers are used, so that a later item update cannot give them a
        // second time. ShowPanel must not run first either, as it would reset the selection and
        // the count that OnUseItem reads.
        _isBuy = false;
        return OnUseItem();
    }
    ShowPanel();
}

}  // namespace ombrix
