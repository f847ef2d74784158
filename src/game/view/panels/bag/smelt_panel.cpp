/*
 * Offers the pieces that IsCanSmel accepts and sends them off for smelting. ShowEquipData picks as
 * many as there are slots and keeps their serial numbers in _smeltArr, which OnSmelt sends.
 * OnAllSmelt makes a separate pick of up to fifty and leaves _smeltArr alone. Both end in the
 * SmeltComplete event, which plays an effect on the filled slots and then picks afresh.
 */
#include "game/view/panels/bag/smelt_panel.h"

#include "game/player/guide_manager.h"
#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/panel_kit.h"
#include "host/base/numbers.h"

namespace ombrix {
namespace {

constexpr TextId kBagIsEmpty{537};
constexpr TextId kNothingWeak{2990};
constexpr TextId kNeedsVip{544};
constexpr u32 kSmeltGuide = 82;
constexpr u32 kLeaveGuide = 83;
constexpr u32 kAutoSmeltVipLevel = 6;
constexpr int kMostAtOnce = 50;

/// The serial numbers of the first pieces that are of no use, in bag order.
std::vector<u32> WeakPieces(int most) {
    ItemContainer& bags = MainPlayer()->itemContainer();
    std::vector<u32> pieces;
    for (const ItemPtr& item : bags.GetItemList(ItemContainerType::EquipBag)) {
        // Tested before adding, so a limit of zero gives an empty result and a full one ends the
        // search early.
        if (Count(pieces) == most) break;
        if (bags.IsCanSmel(item->sn())) pieces.push_back(item->sn());
    }
    return pieces;
}

bool HasEquipment() {
    return MainPlayer()->itemContainer().GetItemCount(0, ItemContainerType::EquipBag) != 0;
}

/// Says why a smelt has nothing to send.
void SayNothingToSmelt() {
    // Equipment in the bag means that none of it qualified, and otherwise the bag itself is empty.
    AddBroadcast(TextOf(HasEquipment() ? kNothingWeak : kBagIsEmpty));
}

void ShowPiece(Row slot, const ItemData& item) {
    slot.Sprite("", GameHelper::GetQualityRes(item.quality()))
        .Sprite("Icon", item.itemCfg()->icon)
        .Text("ItemNameLab", GameHelper::GetQualityText(TextOf(CommonText::kLevel, item.level()), item.quality()));
}

}  // namespace

void SmeltPanel::Describe(ClassBuilder<SmeltPanel> type) {
    OmbrixUIPanel::Describe(type);
    type.Handler("OnSmelt", &SmeltPanel::OnSmelt)
        .Handler("OnAllSmelt", &SmeltPanel::OnAllSmelt)
        .Handler("OnSelectEquip", &SmeltPanel::OnSelectEquip)
        .Handler("OnAuoto", &SmeltPanel::OnAuoto);
}

void SmeltPanel::OnStart(const Args&) {
    ShowAutoSmelt();
    ShowEquipData();
    GuideManager::Inst().AddGuide(kSmeltGuide, panel()["BtnYijianshengji"]);
    Listen<EventTypes::SmeltComplete>(&SmeltPanel::SmeltComplete);
}

void SmeltPanel::OnClosePanel() {
    // Leaving is itself the last step of this guide, so the step is finished before the panel
    // closes.
    if (MainPlayer()->guideID() == kLeaveGuide) GuideManager::Inst().FinishGuide();
    Close();
}

void SmeltPanel::ShowEquipData() {
    // The template decides how many pieces go at once: with 9 slots and 12 weak pieces, the first
    // 9 are taken and the rest wait for the next pick.
    _smeltArr = WeakPieces(slots()->childCount());
    ForEachRow(slots(), [this](Row slot, int index) {
        // "AddItem" covers whatever the slot showed before.
        const bool isFilled = index < Count(_smeltArr);
        slot.Show("AddItem", !isFilled).Show("ItemNameLab", isFilled);
        // The serial numbers were collected just above, so the lookup finds pieces that are still
        // in the bag.
        if (isFilled) ShowPiece(slot, *MainPlayer()->itemContainer().GetItem(_smeltArr[index]));
    });
}

void SmeltPanel::ShowAutoSmelt() {
    panel().Show("Automaticmelting/Select", MainPlayer()->IsSettingOn(ClientSaveType::AutoSmelt));
}

void SmeltPanel::OnSmelt() {
    if (_smeltArr.empty()) return SayNothingToSmelt();
    // _smeltArr is kept after sending, because SmeltComplete needs its size to know which slots
    // were filled.
    MainPlayer()->itemContainer().SmeltItem(_smeltArr);
}

void SmeltPanel::OnAllSmelt() {
    const std::vector<u32> pieces = HasEquipment() ? WeakPieces(kMostAtOnce) : std::vector<u32>{};
    // Covers both an empty bag and one with nothing weak, and SayNothingToSmelt tells the two
    // apart.
    if (pieces.empty()) return SayNothingToSmelt();
    MainPlayer()->itemContainer().SmeltItem(pieces);
    // Pressing this button is what the guide step waits for, so a press that had nothing to send
    // does not complete it.
    if (MainPlayer()->guideID() == kSmeltGuide) GuideManager::Inst().FinishGuide(true, panel()["ReturnBtn"]);
}

void SmeltPanel::OnSelectEquip() {
    if (!HasEquipment()) return AddBroadcast(TextOf(kBagIsEmpty));
    Close();
    OpenPanel(PanelEnum::SelectSmeltPanel);
    // Records this panel as the one to return to from the selection, since it has just been
    // closed.
    UIManager::Inst().SetNeedReturnPanel(PanelEnum::SelectSmeltPanel, PanelEnum::SmeltPanel);
}

void SmeltPanel::OnAuoto() {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;
    if (player->vipLevel() < kAutoSmeltVipLevel) return AddBroadcast(TextOf(kNeedsVip));
    const bool wasOn = player->IsSettingOn(ClientSaveType::AutoSmelt);
    player->UpdateNumerical(NumericalType::ClientSaveValues, ClientSaveType::AutoSmelt, wasOn ? 0 : 1);
    ShowAutoSmelt();
}

void SmeltPanel::SmeltComplete() {
    // Must run before ShowEquipData, which replaces _smeltArr. With three pieces sent from the
    // slots, the effect plays on children 0 to 2.
    for (int index = 0; index < Count(_smeltArr); ++index) ModelPreview(slots().Child(index)).ShowEffect("2024", 0.6f);
    ShowEquipData();
}

}  // namespace ombrix
