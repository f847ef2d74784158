#pragma once

#include <array>

#include "game/types/numerical_enums.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

class UpgradeComponent;
struct DCNumericalEx;

/// Three more growth lines of one owned sky god: its talent points by stage, its destiny bonus, and its awakening,
/// which needs its four elements full. Arguments: the god's monster id.
class GodTalentPanel final : public OmbrixUIPanel<GodTalentPanel> {
public:
    /// The awakening's elements: their level types, in the order of their items.
    static constexpr std::array kElementLevels{NumericalType::TianShenElementlevel1, NumericalType::TianShenElementlevel2,
                                               NumericalType::TianShenElementlevel3, NumericalType::TianShenElementlevel4};
    /// The experience type of an element's level type; `Exp` for another type.
    static NumericalType ElementExp(NumericalType level);
    /// The row of an element's next level, or of its level at the last; null without either.
    static const DCNumericalEx* ElementRow(NumericalType level, u16 godID);
    /// The experience that row asks; 0 when its first need is no capital.
    static u32 ElementNeed(const DCNumericalEx& row);

private:
    void OnStart(const Args& args) override;
    void Destroy() override;

    void ShowTianShenInfo();
    void OnChangeTab(GodTalentTabType tab);
    void ShowTab();

    void InitTalentPanel();
    void ShowTalentPanel();
    void OnUpgradeTalent();

    void InitTianMingPanel();
    void ShowTianMingPanel();

    void InitAwakePanel();
    void ShowAwakePanel();
    /// The elements whose experience has reached their need.
    int ShowElements();
    void ShowMaterialInfo();
    void OnUpgradeElement();
    void OnUpgradeAwake();
    void OnSelectElement(NumericalType level);

    void UpdateNumerical(NumericalType type, u32 subType);

    u16 _monsterID = 0;
    GodTalentTabType _tabType = GodTalentTabType::Talent;
    ModelPreview _modelShow;
    Ref<UpgradeComponent> _destinyUpgradeComponent;
    ui::View _curUpgradePanel;
    ui::View _talentPanel;  // each page is empty until first shown
    ui::View _destinyPanel;
    ui::View _awakePanel;
};

}  // namespace ombrix
