/*
 * Takes a treasure draw from a pressed button to the numerical update that asks for it, and lists
 * the draw records of one subtype. A draw checks that the player holds the cost unless it is free,
 * lets a reminder step in, and only then goes out. Records queries its list once if nothing is
 * held yet, fills the grid when the answer comes and appends records that arrive later. Each
 * change of the grid's lines ends by rewinding the scroll view on the next frame.
 */
#include <utility>

#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/player/record_data.h"
#include "game/view/panels/events/descent_draw_panels.h"
#include "game/view/ui/panel_kit.h"
#include "host/ui/scroll_view.h"

namespace ombrix::descent {
namespace {

/// A draw's cost row is the kind's number times this, plus the button's.
constexpr u32 kCostRowsPerKind = 100;

}  // namespace

const ConfigCapital* DrawCost(MiscType kind, TreasureBtnType button) {
    // A kind numbered 7 with a button numbered 2 reads row 702. Button numbers have to stay below
    // 100, or two kinds would share a row.
    const u32 subtype = ToNumber(kind) * kCostRowsPerKind + ToNumber(button);
    const DCDynamicEx* row = DataConfigExtraFactory::GetDynamicEx(DynamicDataType::Treasure, subtype);
    return row ? row->firstCapitals.GetCapital() : nullptr;
}

// The free draw is left as long as the numerical of this kind is still zero, the same key that
// SendDraw updates.
bool FreeDrawLeft(MiscType kind) {
    return MainNumerical(NumericalType::MiscNumerical, kind) == 0;
}

void Draw(const DrawKind& draw, TreasureBtnType button, const ConfigCapital& cost) {
    // Only the single draw can be free; a multiple draw needs its full cost even while the free
    // one is left.
    Draw(draw, button, cost, button == TreasureBtnType::Once && FreeDrawLeft(draw.kind));
}

void Draw(const DrawKind& draw, TreasureBtnType button, const ConfigCapital& cost, bool free) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;
    if (!free && !player->itemContainer().CheckItem(&cost, true)) return;
    // A true result ends the draw here, so nothing is sent on this path.
    if (GameHelper::TreasueReminderTips(draw.tips, button, cost, free, draw.kind, draw.unitPart)) return;
    SendDraw(draw.kind, button);
}

void SendDraw(MiscType kind, TreasureBtnType button) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;
    // The kind and button are stored before the update goes out, so they are in place by the time
    // its result arrives.
    PlayerManager::Inst().SetTreasureType(kind, button);
    player->UpdateNumerical(NumericalType::MiscNumerical, kind, ToNumber(button));
}

bool Records::IsMine(RecordType type, Subtype subtype) const {
    return type == RecordType::Treasure && subtype == ToNumber(_subtype);
}

void Records::ShowRecord(UIComponent& owner, ui::View scroll) const {
    ClearRows(scroll["Grid"]);
    PlayerManager& players = PlayerManager::Inst();
    if (players.GetRecords(RecordType::Treasure, _subtype).empty()) {
        // The flag is set along with the first query, so a list that stays empty is not asked for
        // again on every show.
        if (!std::exchange(_asked, true)) players.QueryRecord(RecordType::Treasure, _subtype);
        return;
    }
    ShowTreasureRecords(owner, scroll);
}

void Records::OnQuery(UIComponent& owner, ui::View scroll, RecordType type, Subtype subtype) const {
    if (!IsMine(type, subtype)) return;
    // The answer holds the whole list, so rows already in the grid would otherwise appear twice.
    ClearRows(scroll["Grid"]);
    ShowTreasureRecords(owner, scroll);
}

void Records::AddOneRecord(UIComponent& owner, ui::View scroll, RecordType type, Subtype subtype,
                  const std::shared_ptr<RecordData>& record) const {
    if (!IsMine(type, subtype) || !record) return;
    AddLine(scroll["Grid"], *record);
    Rewind(owner, scroll);
}

void Records::ShowTreasureRecords(UIComponent& owner, ui::View scroll) const {
    for (const auto& record : PlayerManager::Inst().GetRecords(RecordType::Treasure, _subtype)) {
        if (record) AddLine(scroll["Grid"], *record);
    }
    Rewind(owner, scroll);
}

void Records::AddLine(ui::View grid, const RecordData& record) const {
    ShowReocrdItem(AddRow(grid, "TreasureRecordItem"), record);
}

void Records::ShowReocrdItem(Row row, const RecordData& record) const {
    // A record of another class gives null here and fills no row.
    const auto* prize = dynamic_cast<const TreasureRecordData*>(&record);
    const DCItem* item = prize ? prize->GetItemCfg() : nullptr;
    if (!row || !item) return;
    // The level of a piece of equipment is part of the prize, and takes its colour; a blank keeps it off the name.
    std::string name = item->name;
    if (item->type == ItemType::Equip) name += " " + TextOf(CommonText::kLevel, item->level);
    row.Text("", TextOf(_line, prize->name, GameHelper::GetQualityText(name, item->quality, false)));
}

void Records::Rewind(UIComponent& owner, ui::View scroll) {
    owner.NextFrame([scroll] {
        // The view is looked up when the callback runs, through the copied `scroll`, and the
        // rewind is skipped if there is none.
        if (const auto view = scroll.Find<ui::ScrollView>("")) view->ResetPosition();
    });
}

}  // namespace ombrix::descent
