#include "game/player/item_container.h"
#include "game/player/player_unit.h"
#include "game/player/record_data.h"
#include "game/view/panels/events/draw_parts.h"
#include "game/view/panels/events/god_beast_panels.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr MiscType kTaming = MiscType::ShenShouJiangLin;
constexpr TreasureBtnType kButton = TreasureBtnType::Once;
/// The ui-config row of the prizes.
constexpr u16 kConfig = 126;
constexpr u16 kPool = 0;
constexpr std::string_view kRecords = "TreasureRecords";
/// The bells held, coloured by whether they suffice, over the bells needed.
constexpr std::string_view kPrice = "[{0}]{1}/{2}";

/// The material that one taming takes; null when the row is missing or does not name a capital.
const ConfigCapital* Cost() {
    return descent::DrawCost(kTaming, kButton);
}

}  // namespace

void TameGodBeastPanel::OnStart(const Args&) {
    UpdateTreasureShowItems();
    ShowTreasurePanel();
    ShowRecords();
    panel().OnClick("TameBtn", this, [this] { OnTreasure(); });
    panel().OnClick("ObtainGodBeast", this, [this] { OnShowProbability(); });
    Listen<EventTypes::AddRecord>(&TameGodBeastPanel::AddOneRecord);
    Listen<EventTypes::QueryRecord>(&TameGodBeastPanel::ShowTreasureRecords);
    Listen<EventTypes::UpdateItem>(&TameGodBeastPanel::UpdateItem);
}

void TameGodBeastPanel::UpdateTreasureShowItems() {
    // A cell without a prize keeps the template's look.
    draws::ShowPrizes(panel()["RewardsGroup"], kConfig, kPool, draws::SpareCells::Keep);
}

void TameGodBeastPanel::ShowTreasurePanel() {
    const ConfigCapital* cost = Cost();
    const Ref<PlayerUnit> player = MainPlayer();
    if (!cost || !player) return;  // the price keeps the template's look
    const u64 owned = player->itemContainer().GetItemCount(cost->id, ItemContainerType::ItemBag);
    const u64 needed = cost->count.value;
    const std::string ownedText =
        GameHelper::GetColorText(Format("{0}", owned), owned < needed ? TextColor::kLacking : TextColor::kEnough);
    panel()
        .Sprite("NeedCapitalIcon", GameHelper::GetItemIcon(cost->id, cost->subType, cost->type, true))
        .Text("NeedCapitalLab", Format(kPrice, TextColor::kNeutral, ownedText, needed));
}

void TameGodBeastPanel::ShowRecords() {
    _records.ShowRecord(*this, panel()[kRecords]);
}

void TameGodBeastPanel::ShowTreasureRecords(RecordType type, Subtype subType) {
    _records.OnQuery(*this, panel()[kRecords], type, subType);
}

void TameGodBeastPanel::AddOneRecord(RecordType type, Subtype subType, const std::shared_ptr<RecordData>& recordData) {
    _records.AddOneRecord(*this, panel()[kRecords], type, subType, recordData);
}

void TameGodBeastPanel::OnTreasure() {
    const ConfigCapital* cost = Cost();
    const Ref<PlayerUnit> player = MainPlayer();
    // Every taming is paid for: there is no free one, and no question before it.
    if (!cost || !player || !player->itemContainer().CheckItem(cost, true)) return;
    descent::SendDraw(kTaming, kButton);
}

void TameGodBeastPanel::OnShowProbability() {
    if (const ConfigCapital* cost = Cost()) {
        OpenPanel(PanelEnum::MaterialObtainPanel, {u32{cost->id}, u32{cost->subType}, cost->type});
    }
}

void TameGodBeastPanel::UpdateItem(ItemUpdateType, u32 sn) {
    const ConfigCapital* cost = Cost();
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;
    // A change to another item that is still held cannot touch the price; one that is gone may have been the material.
    const ItemPtr item = player->itemContainer().GetItem(sn, ItemContainerType::ItemBag);
    if (item && (!cost || item->id() != cost->id)) return;
    ShowTreasurePanel();
}

}  // namespace ombrix
