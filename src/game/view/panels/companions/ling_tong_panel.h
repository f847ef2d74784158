#pragma once

#include <array>

#include "engine/time/timer_manager.h"
#include "game/types/player_enums.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/companion_list.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

class UpgradeComponent;
struct DCMonsterEx;

/// The spirit children: every one of the game in a list, and for the chosen one its activation, level, skills and
/// battle slot; its spirit slots, soul gems and talent; and the exchange of shards for their tokens.
/// Arguments: the `LingtongTabType` to open at.
class LingTongPanel final : public OmbrixUIPanel<LingTongPanel> {
public:
    static void Describe(ClassBuilder<LingTongPanel> type);

private:
    /// The attribute named on the line of an empty soul-gem slot.
    static constexpr std::array kYuhunAttrList{AttributeType::HP, AttributeType::DC, AttributeType::PhysicDef,
                                               AttributeType::HP, AttributeType::DC, AttributeType::PhysicDef};

    // The frame, the list and the events (ling_tong_panel.cpp)

    void OnStart(const Args& args) override;
    void Destroy() override;

    static bool IsActivated(u16 id);
    void OnChangeTab(LingtongTabType tab);
    void SetTab(LingtongTabType tab);
    void ShowTab();
    /// Stops the level-up's automatic mode of the tab that is left.
    void ResetAutoUpgrade(LingtongTabType leftTab);
    void ShowTabToggles();

    void InitPetItemGroup();
    void ShowPetItem(Row row, u16 id);
    void OnSelectPet(u16 id);
    /// Sorts the list again, as after an activation, keeping the choice.
    void UpdataItemList();
    /// The battle marks of every row.
    void UpdataLingTongFight();

    void UpdateNumerical(NumericalType type, u32 subType);
    void OnPetChangeName(u16 id);

    // The saintess's windows, for a template that links to them
    void OnOpenSaintessCompoundPanel();
    void OnOpenSaintessIntensifyPanel();
    void OnOpenSaintessAdvancedReward();

    // The spirit child page (ling_tong_panel_baby.cpp)

    void InitLingtongPanel();
    void ShowLingtongPanel();
    void ShowLingtongInfo();
    void ShowLingTongSubPanel();
    void ShowActivateAttr(const DCMonsterEx& ex);
    void ShowLevelAttr(const DCMonsterEx& ex, u32 level);
    void ShowLingtongSkill(Row row, int index, const DCMonsterEx& ex);
    static void OnShowBabySkillTips(u32 skillID);
    void OnChangeSubTab(LingtongSubTab tab);
    void ShowLingTongFight();
    void OnLingTongFight();
    void OnActiveBaby();
    void OnOpenPetChangeName();

    // The cultivation page (ling_tong_panel_yuling.cpp)

    void InitYulingPanel();
    void ShowYulingPanel();
    void ShowYulingTab();
    void ShowYulingSubGroup();
    void ShowSelectYulingItem();
    void OnChangeYulingItem(u32 index);
    void OnUpgradeYuling();
    void ShowYuhunSubGroup();
    void ShowYuhunEquip(u32 index, Row widget);
    void OnSelectYuhunItem(u32 index);
    void ShowYuHunTaoAttr();
    void OnOpenYuhunResolvePanel();
    void ShowTianfuSubGroup();
    void ShowTianfuSkillGroup(Row group, u32 skillID, u32 level);
    void ShowTianfuExp();
    bool CanUpgradeTianfu() const;
    void OnUpgradeTianfu();
    void TianfuStep();
    void StopTianfu();
    void OnTianfuUpdate(NumericalType type, u32 subType);

    LingtongTabType _tabType = LingtongTabType::LingTong;
    LingtongSubTab _babySubTab = LingtongSubTab::Attr;
    CompanionList _petList{MonsterType::SoulBoy, NumericalType::SoulBoyLevel};
    Ref<UpgradeComponent> _upgradeComponent;
    ui::View _curUpgradePanel;
    ModelPreview _showModel;
    ui::View _lingtongPanel;  // empty until the tab is first shown
    ui::View _yulingPanel;
    ui::View _exchangePanel;

    YulingSubTab _yulinSubTab = YulingSubTab::Yuling;
    u32 _selectYulingItemIdx = 0;
    ui::View _selectYulingItem;
    u32 _selectYuhunIdx = 0;
    bool _tianfuAutoUpgrade = false;
    TimerHandle _tianfuTimer;
};

}  // namespace ombrix
