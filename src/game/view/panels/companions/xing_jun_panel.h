#pragma once

#include <memory>
#include <vector>

#include "game/types/item_enums.h"
#include "game/types/numerical_enums.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/companion_list.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct ConfigCapital;
struct DCNumericalEx;

/// The first material of a level's row on the "NeedCapitalIcon" and "NeedCapitalLab" of a group: what the bag holds,
/// in the colour of enough or of lacking, over what the level asks.
void ShowLevelCost(ui::View group, const DCNumericalEx& level);
/// Sends the next step of a star lord's track once the materials of its row are in the bag (or says what is missing);
/// nothing without the lord's monster row or at the track's last level. `rowSubtype` is where the track's rows are.
void SendLordStep(NumericalType type, u16 lordID, u16 rowSubtype);
/// Row i of the grid shows attribute `first` + i of the level as "name +value", or is hidden where there is none.
void ShowAttrLines(ui::View grid, const DCNumericalEx& level, int first, bool valueZero);

/// The star lords: every one of the game in a list, and for the chosen one its activation, its level fed with
/// experience materials, its skills and battle slot; its stars and its immortal arms on two further tabs.
/// Arguments: none; the panel always opens on the level tab.
class XingJunPanel final : public OmbrixUIPanel<XingJunPanel> {
public:
    /// Units of experience material that one level-up takes at most.
    static constexpr int kMostMaterials = 5;

private:
    // The frame, the list, the level page and the events (xing_jun_panel.cpp)

    void OnStart(const Args& args) override;
    void Destroy() override;

    static bool IsActivated(u16 id);
    void OnChangeTab(XingJunTabType tab);
    void ShowTab();
    void ShowModel();

    void InitPetItemGroup();
    void ShowPetItem(Row row, u16 id);
    void OnSelectPet(u16 id);
    /// The battle marks of every row.
    void UpdataXingJunFight();

    void InitUpgradePanel();
    void ShowUpgradePanel();
    void ShowSkill(Row target, u32 skillID);
    /// The not-activated view: the token that calls the star lord and where it is found. False without its item row.
    bool ShowActivationCost(const ConfigCapital& cost);
    void ShowTotals();
    void UpdataMaterialCapital();
    void ShowMaterialPrompts();
    void OnOneKeyAdd();
    void SendLevelUp();
    void OpenPicker(bool isUseAll);
    void ShowFight();
    void OnXingJunFight();
    void OnActvieXingJun();

    void UpdateNumerical(NumericalType type, u32 subType);
    void UpdateItem(ItemUpdateType itemUpdateType, u32 sn);

    // The star and immortal arms pages (xing_jun_panel_star.cpp)

    void ShowUpgradeStarPanel();
    void OnUpgradeStar();
    void ShowXianQiPanel();
    void OnUpgradeXianQi();

    XingJunTabType _tabType = XingJunTabType::Upgrade;
    CompanionList _petList{MonsterType::XingJun, NumericalType::XingJunLevel};
    /// Shared with the material picker, which edits it in place.
    std::shared_ptr<std::vector<u32>> _xingJunMaterialList = std::make_shared<std::vector<u32>>();
    ModelPreview _model;
    ui::View _upgradePanel;  // each page is empty until first shown
    ui::View _upgradeStarPanel;
    ui::View _xianQiPanel;
};

/// A star lord's aptitude, awakening and origin veins, one page each. Arguments: the star lord's id; without it the
/// panel shows nothing.
class XingJunAptitudePanel final : public OmbrixUIPanel<XingJunAptitudePanel> {
private:
    void OnStart(const Args& args) override;
    void Destroy() override;

    void OnChangeTab(XingJunAptitudeTabType tab);
    void ShowTab();
    void ShowModel(ui::View holder);
    /// The page of the chosen tab, loaded into its holder on first use.
    ui::View Page();

    void ShowAptitudePanel();
    void ShowAwakePanel();
    void ShowYuanMaiPanel();
    void UpdateNumerical(NumericalType type, u32 subType);

    u16 _monsterID = 0;
    XingJunAptitudeTabType _tabType = XingJunAptitudeTabType::Aptitude;
    ModelPreview _model;
    ui::View _aptitudePanel;
    ui::View _awakePanel;
    ui::View _yuanMaiPanel;
};

}  // namespace ombrix
