#pragma once

#include <vector>

#include "game/types/numerical_enums.h"
#include "game/types/player_records.h"
#include "game/view/ui/rows.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The expedition's line-up: a row for the player and each family of companions, with their health on the road, and
/// a view of one family in which the player chooses who takes its places. The rows always show what the server last
/// sent; a choice goes to the server when it is saved.
class YuanZhengTeamPanel final : public OmbrixUIPanel<YuanZhengTeamPanel> {
private:
    void OnStart(const Args& args) override;

    void ShowList();
    void ShowListItem(Row row, NumericalType kind);
    void ShowPlayerSlot(Row slot);
    void ShowSlot(Row slot, const ExpeditionAssistData* entry, int index);
    void OpenSetting(NumericalType kind);
    void ShowSetting();
    void ShowListView();
    void OnRemove(u16 templateID);
    void OnAdd(u16 monsterID);
    void OnSave();
    void OnClosePanel() override;

    std::vector<NumericalType> _assistTypeList;
    NumericalType _tempType = NumericalType::Max;
    std::vector<u16> _tempTeamList;
};

}  // namespace ombrix
