#pragma once

#include "game/types/subtype.h"
#include "game/types/task_enums.h"
#include "game/view/panels/advance/advance_line.h"
#include "game/view/ui/auto_upgrade.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/ui_component.h"

namespace ombrix {

struct ConfigCapital;
struct DCNumericalEx;
struct DCUiConfig;

/// The page of a line that grows in stages, such as the mount: its looks, equipment and skills, and the upgrade.
/// It is 656 x 800, the body of a `Window` less a `TabBar`, and lies centred on its group.
///
///     AdvanceComponent::Show(panel()["MountPanelGroup"], NumericalType::MountLevel);  // whenever the tab is shown
///     AdvanceComponent::Leave(panel()["MountPanelGroup"]);                            // when it is left
class AdvanceComponent final : public UIComponent {
public:
    static void Describe(ClassBuilder<AdvanceComponent> type);

    /// The page in `group`, which the first call loads and sets up for the line.
    static Ref<AdvanceComponent> Show(NodeRef group, NumericalType type);
    /// Stops the automatic upgrade of the page in `group`, if there is one.
    static void Leave(NodeRef group);

    /// Once per page, with the numerical of the line's stage.
    void Init(NumericalType type);
    void OnResetAutoUpgrade() { _autoUpgrade.Stop(); }

private:
    ui::View top() const { return view("TopGroup"); }
    ui::View bottom() const { return view("BottomGroup"); }
    ui::View upgradeArea() const { return view("TopGroup/AdvanceGroup"); }
    u32 level() const;

    // Stages, equipment and skills (advance_component.cpp)

    void ShowFixedParts();
    void CheckGuide();
    void BindClicks();
    void ShowAdvance();
    void ShowRewardDot();
    void ShowPillDot();
    void ShowEquips();
    void ShowEquip(ui::View cell, int index, bool hasBetter);
    void ShowSkills();
    void OnFightPower();

    void OnNextShow();
    void OnLastShow();
    /// Chooses the look of the stage on show.
    void Iiiusion();
    void OnEquip();
    void OnShowSkill(u16 skillID);
    void OnOpenAttrDanPanel();
    void OnOpenAttrPanel();
    void OnOpenShapeSkinPanel();
    void OnOpenAdvanceRewardPanel();
    /// Replaces the host with a panel that returns to this page.
    void OpenInstead(PanelEnum panel, NumericalType argument);

    void UpdateNumerical(NumericalType type, u32 subType);
    void OnStageReached();
    void UpdateEquipItem(EquipType type, bool);
    void UpdateTask(TaskEventType, TaskType type, TaskSubType subType);

    // Previews (advance_component_models.cpp)

    void PlaceHolders();
    void ShowModel();
    static void DestroyShowModel(ModelPreview& model) { model.Clear(); }
    void DestroyShowEffect() { _showEffect.Clear(); }
    void ShowLook(const DCUiConfig& look);

    // The upgrade (advance_component_upgrade.cpp)

    /// Null at the highest stage.
    const DCNumericalEx* nextStage() const;
    /// Of one step; null without one.
    const ConfigCapital* material() const;
    void ShowMaterial();
    void ShowMaterialCount();
    void ShowUpgradeDots();
    void ShowShootUpDot();
    void ShowAutoLabel(bool on);

    bool CanUpgrade() const;
    /// True when the step may go out at once; else the player is being asked.
    bool IsTips(NumericalType type) const;
    bool TryUpgrade();
    void OnUpgrade();
    void OnAutoUpgrade();
    void OnAuoto() { auto_buy::Toggle(); }
    /// Uses an elixir that raises the line by a whole stage.
    void OnShootUp();

    void BuyGoods(u16 goodsID);
    void UpdateItem(ItemUpdateType type, u32 sn);

    AdvanceLine _line;
    u32 _curShowID = 0;  // the stage on show
    u32 _shapeID = 0;    // the look in use
    u32 _materialID = 0;
    ModelPreview _showModel;
    ModelPreview _showModel2;  // the companion that the line serves
    ModelPreview _showEffect;
    AutoUpgrade _autoUpgrade{this, [this] { return TryUpgrade(); }, [this](bool on) { ShowAutoLabel(on); }};
};

}  // namespace ombrix
