#pragma once

#include <vector>

#include "game/types/battle_enums.h"
#include "game/types/numerical_enums.h"
#include "game/view/ui/rows.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

class TeamComponent;
struct BaShiYiNanRecord;
struct DCSceneRule;

/// One chapter of the tribulations: its stages as cards, each with its boss, its state, its rewards and the box of a
/// stage fought today; for the chosen stage its drops and either the team rooms or its two clearance records.
/// Arguments: a stage of the chapter, then whether to show the records. Closing returns to the cross-server hub.
class DisasterPanel final : public OmbrixUIPanel<DisasterPanel> {
private:
    void OnStart(const Args& args) override;
    void Destroy() override;
    void OnClosePanel() override;

    void InitCopymapItems();
    /// The marks of a card that follow the stage's entries and its box.
    static void ShowCardState(Row card, u16 index, const DCSceneRule* next);
    void ShowSelectCopymapItem();
    void OnSelectCopymapItem(u16 index);
    void OnCheckRecord();
    void OnBuyBox(u16 index);
    void OnOpenMallPanel();

    void UpdateNumerical(NumericalType type, u32 subType);
    void UpdateBaShiYiNanRecord(SceneRuleType ruleType, u16 index, const BaShiYiNanRecord& record);

    u16 _startIdx = 0;
    u16 _selectCopymapIdx = 0;
    Row _selectCopymapItem;
    bool _isCheckRecord = false;
    std::vector<Ref<Node>> _modelList;
    ui::View _grid;
};

/// Opens the box of a tribulation stage fought today, for its price. Argument: the stage index.
class DisasterOpenRewardPanel final : public OmbrixUIPanel<DisasterOpenRewardPanel> {
private:
    void OnStart(const Args& args) override;

    void ShowPanel();
    void OpenReward();
    void UpdateNumerical(NumericalType type, u32 subType);

    u32 _count = 0;  // the stage
};

}  // namespace ombrix
