/*
 * Shows a sorted list of companions, with a tick on the selected one and a mark on those set for
 * battle. Build sorts the monsters and creates the rows, and ShowRow binds each row to its monster
 * id. The later updates walk the rows and recognise them by that bound id, not by their place, so
 * they still fit after a new sort.
 */
#include "game/view/ui/companion_list.h"

#include <array>

#include "game/data/data_config_factory.h"
#include "game/player/player_unit.h"
#include "game/scene/monster_manager.h"
#include "game/view/ui/param_binder.h"
#include "game/view/ui/ui_manager.h"
#include "host/ui/recycling_list.h"

namespace ombrix {
namespace {

// Indexed by slot - 1, as slots are counted from 1 and 0 means none.
constexpr std::array kSlotTypes{NumericalType::BattleInSetting1, NumericalType::BattleInSetting2,
                                NumericalType::BattleInSetting3, NumericalType::BattleInSetting4};

u16 BoundID(Row row) {
    return OmbrixParamBinder::GetParam<u16>(row);
}

}  // namespace

CompanionList::CompanionList(MonsterType type, NumericalType levelType, int slots, int fightingSlots)
    : _type(type),
      _levelType(levelType),
      _slots(std::clamp(slots, 0, kBattleSlots)),
      _fightingSlots(std::clamp(fightingSlots, 1, kBattleSlots)) {}

bool CompanionList::Build(NodeRef grid, Fill fill, Select onSelect) {
    if (_rows) return true;
    // Nothing has been stored yet, so Build can be called again once there is a player.
    if (!MainPlayer()) return false;
    _grid = grid;
    _fill = std::move(fill);
    _onSelect = std::move(onSelect);
    ClearRows(grid);
    _rows = MonsterManager::Inst().ZhuZhanSort(_type, _levelType);
    // Chosen before any row is shown, because ShowRow sets the tick from it; an earlier selection
    // is kept.
    if (_selected == 0 && !_rows->empty()) _selected = _rows->front()->id;

    const Ref<ui::RecyclingList> list = Row(grid).Find<ui::RecyclingList>("");
    list->SetCount(static_cast<int>(_rows->size()));
    list->SetOnFillItem(this, [this](Ref<Node> row, int, int index) {
        // Reads `_rows` at the time of the fill, so the refill in Resort shows the new order.
        if (index >= 0 && index < static_cast<int>(_rows->size())) ShowRow(row, (*_rows)[index]->id);
    });
    for (const DCMonster* monster : *_rows) ShowRow(AddRow(grid, "PetItem"), monster->id);
    return true;
}

const std::vector<const DCMonster*>& CompanionList::rows() const {
    static const std::vector<const DCMonster*> kNone;
    return _rows ? *_rows : kNone;
}

void CompanionList::SetSelected(u16 monsterID) {
    _selected = monsterID;
    ForEachRow(_grid, [&](Row row, int) { row.Checked("", BoundID(row) == monsterID); });
}

void CompanionList::Resort() {
    if (!_rows || !MainPlayer()) return;
    _rows = MonsterManager::Inst().ZhuZhanSort(_type, _levelType);
    Row(_grid).Find<ui::RecyclingList>("")->Refill();
    // Refilled rows may now stand for other monsters, so the ticks are set again from the bound
    // ids.
    SetSelected(_selected);
}

void CompanionList::Refresh(u16 monsterID) {
    ForEachRow(_grid, [&](Row row, int) {
        if (row->active() && BoundID(row) == monsterID) ShowRow(row, monsterID);
    });
}

int CompanionList::SlotOf(u16 monsterID) const {
    // An emptied slot holds 0, so looking for id 0 would otherwise find one.
    if (monsterID == 0) return 0;
    for (int slot = 1; slot <= _slots; ++slot) {
        if (static_cast<u16>(MainNumerical(kSlotTypes[slot - 1], ToNumber(_levelType))) == monsterID) return slot;
    }
    return 0;
}

void CompanionList::ShowBattleStatus(Row row, u16 monsterID) const {
    const int slot = SlotOf(monsterID);
    row.Show("Status", slot != 0);
    // With 2 fighting slots, a companion in slot 2 gets the first sprite and one in slot 3 the
    // second.
    if (slot != 0) row.Sprite("Status", slot <= _fightingSlots ? "ImgPetChuzhan" : "ImgPetBeizhan");
}

void CompanionList::ShowBattleStatuses() const {
    ForEachRow(_grid, [this](Row row, int) {
        if (row->active()) ShowBattleStatus(row, BoundID(row));
    });
}

void CompanionList::ShowRow(Row row, u16 monsterID) {
    // An id without a config leaves the row as it was, binding included.
    if (!DataConfigFactory::GetMonster(monsterID)) return;
    OmbrixParamBinder::BindParams(row, {monsterID});
    row.Checked("", monsterID == _selected);
    ShowBattleStatus(row, monsterID);
    if (_fill) _fill(row, monsterID);
    row.OnClick(this, [this, monsterID] { OnClickRow(monsterID); });
}

void CompanionList::OnClickRow(u16 monsterID) {
    // A toggle flips before its handler runs, so the marks are set again also for the chosen one.
    const bool changes = monsterID != _selected;
    SetSelected(changes ? monsterID : _selected);
    // Told last, so the callback finds the selection and the ticks already updated.
    if (changes && _onSelect) _onSelect(monsterID);
}

// A slot from 1 up is asked to be emptied; 0 means the companion is in none, and the panel for
// choosing one opens. A slot beyond the table makes `at` throw.
void ToggleCompanionFight(NumericalType levelType, u16 monsterID, int slot) {
    if (slot != 0) {
        MainPlayer()->UpdateNumerical(kSlotTypes.at(slot - 1), ToNumber(levelType), 0);
    } else {
        OpenPanel(PanelEnum::BattleInSettingPanel, {levelType, monsterID});
    }
}

}  // namespace ombrix
