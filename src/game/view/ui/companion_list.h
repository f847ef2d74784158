#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/types/battle_enums.h"
#include "game/types/numerical_enums.h"
#include "game/view/ui/rows.h"

namespace ombrix {

struct DCMonster;

/// Every companion of one kind in a recycling list of "PetItem" rows, in the order of assistance (owned first, then
/// those that can be called, the fighting one and the waiting ones ahead), with one of them chosen. The panel fills
/// what its rows show; the list binds each row to its companion, marks the chosen one, and draws its battle slot.
///
///     _list.Build(panel()["PetItemGroup/ScrollView/Grid"], [this](Row row, u16 id) { ShowPetItem(row, id); },
///                 [this](u16 id) { OnSelectPet(id); });
///
/// Immortal companions look at two slots and fight from both: `CompanionList{XianLv, XianLvLevel, 2, 2}`.
class CompanionList : public Tracked {
public:
    using Fill = std::function<void(Row, u16 monsterID)>;
    using Select = std::function<void(u16 monsterID)>;

    /// `levelType` names the kind (`SoulBoyLevel`, `TianShenLevel`...); `slots` is how many battle slots its rows look
    /// at, and the first `fightingSlots` of them are drawn as fighting, the others as waiting.
    CompanionList(MonsterType type, NumericalType levelType, int slots = kBattleSlots, int fightingSlots = 1);

    /// The battle slots that a companion can take.
    static constexpr int kBattleSlots = 4;

    /// Fills `grid` with a row for each companion, once; the first becomes the choice when none is made. False, and
    /// nothing built, without a main player.
    bool Build(NodeRef grid, Fill fill, Select onSelect);
    bool built() const { return _rows.has_value(); }
    /// In the order shown; empty before the list is built.
    const std::vector<const DCMonster*>& rows() const;

    u16 selected() const { return _selected; }
    /// Marks the row of `monsterID` as chosen, without telling the panel.
    void SetSelected(u16 monsterID);

    /// Sorts again after a companion was called or a slot changed, and refills every row in its new place; the choice
    /// stays on the same companion.
    void Resort();
    /// Refills every row that shows `monsterID`.
    void Refresh(u16 monsterID);

    /// The battle slot from 1 that holds the companion, or 0. A slot keeps the companion's id in its low 16 bits.
    int SlotOf(u16 monsterID) const;
    /// "Status": fighting in one of the fighting slots, waiting in another, hidden when in none.
    void ShowBattleStatus(Row row, u16 monsterID) const;
    /// The same for every shown row, in its place, after a slot changed.
    void ShowBattleStatuses() const;

private:
    void ShowRow(Row row, u16 monsterID);
    void OnClickRow(u16 monsterID);

    MonsterType _type;
    NumericalType _levelType;
    int _slots;
    int _fightingSlots;
    Ref<Node> _grid;
    Fill _fill;
    Select _onSelect;
    std::optional<std::vector<const DCMonster*>> _rows;
    u16 _selected = 0;
};

/// The fight button of a companion of the kind `levelType`: takes `monsterID` out of the battle slot `slot` (from 1)
/// that holds it, else, with `slot` 0, opens the line-up to place it.
void ToggleCompanionFight(NumericalType levelType, u16 monsterID, int slot);

}  // namespace ombrix
