/*
 * Runs the frame around the four tabs, with `_tabs.current()` and `_selectTotemIdx` deciding what
 * is drawn. Choosing a tab or a totem redraws the matching page, which reads its values afresh
 * from the main player. Actions on the pages send requests to the player, and `UpdateNumerical`
 * refreshes the affected parts when values change. The automatic breath upgrade stops when the tab
 * changes or another totem is picked from the side list.
 */
#include "game/view/panels/totem/totem_panel.h"

#include "game/data/game_res_manager.h"
#include "game/player/player_unit.h"
#include "game/view/panels/upgrade/upgrade_component.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kTitles{3008};
constexpr TextId kGeneralRules{4007};
constexpr u16 kTotemConfigs = 110;

// Indexed by the toggle's position, so the order must follow that of the tabs. `at` throws for a
// toggle beyond the fourth.
constexpr std::array kTabDots{PromptType::TotemTab, PromptType::TotemZhenLingTab, PromptType::ZhenLingTab,
                              PromptType::ZhenQiTab};

}  // namespace

void TotemPanel::OnStart(const Args& args) {
    const ui::View toggles = panel()["TogglesGroup"];
    // Binding comes before `ShowTab`, which reads the current tab from `_tabs`.
    _tabs.Bind(toggles, args.Get(0, TotemTabType::Totem), [this] { ShowTab(); });
    OnClick("Panel/RuleTipsBtn", &TotemPanel::OnShowGeneralRules);
    ShowTab();

    ForEachRow(toggles, [this](Row tab, int index) {
        tab.OnClick(this, [this, index] { OnChangeTab(TotemTabType{index}); });
        AddPromptPoint(kTabDots.at(index), tab, 0, 0);
    });
    Listen<EventTypes::UpdateNumerical>(&TotemPanel::UpdateNumerical);
}

const DCUiConfig* TotemPanel::ConfigOf(u32 totem) {
    return DataConfigFactory::GetUiConfig(kTotemConfigs, totem);
}

u32 TotemPanel::ValueOf(NumericalType type) const {
    return MainNumerical(type, _selectTotemIdx);
}

const DCNumerical* TotemPanel::PlainRowOf(NumericalType type, u32 ahead) const {
    // At level 4, an `ahead` of 1 looks up the row of level 5. Callers take a null result there to
    // mean that no further level exists.
    return DataConfigFactory::GetNumerical(type, _selectTotemIdx, ValueOf(type) + ahead);
}

const DCNumericalEx* TotemPanel::RowOf(NumericalType type, u32 ahead) const {
    return DataConfigExtraFactory::GetNumericalEx(type, _selectTotemIdx, ValueOf(type) + ahead);
}

void TotemPanel::ShowTotemIcon(Row icon, u32 totem) {
    if (const DCUiConfig* config = ConfigOf(totem)) icon.Sprite("", config->res);
    // A totem at level 0 is not activated yet, and its icon is drawn disabled.
    GameHelper::EnableControl(icon.Find<ui::Sprite>(""), MainNumerical(NumericalType::TotemLevel, totem) != 0);
}

void TotemPanel::ShowPicture(ui::View shape, u32 totem) {
    // A reference into the map, so that the assignment below stores the loaded texture for later
    // calls.
    gfx::TexturePtr& picture = _pictures[totem];
    if (!picture) picture = GameResManager::Inst().LoadTexture(Format("ImgTuteng{0}", totem), PanelEnum::TotemPanel);
    shape.Find<ui::Texture>("")->SetTexture(picture);
}

void TotemPanel::OnChangeTab(TotemTabType tab) {
    auto_buy::SwitchOff();  // Also for the tab that is showing.
    // This comparison has to run before `Select`, while `_tabs` still holds the old tab. Tapping
    // the tab already showing leaves an automatic upgrade running.
    if (tab != _tabs.current()) {
        _zhenqiAuoUpgrade.Stop();
        if (_zhenlingUpgrade) _zhenlingUpgrade->OnResetAutoUpgrade();
    }
    _tabs.Select(tab);
}

void TotemPanel::ShowTab() {
    const TotemTabType tab = _tabs.current();
    _tabs.ShowPage(panel(), {"TotemPanelGroup", "TotemzhenlingPanelGroup", "ZhenlingPanelGroup", "ZhenqiPanelGroup"});
    panel()
        .Show("ScrollView/TotemGrid", tab != TotemTabType::Totem)
        .Show("RuleTipsBtn", tab == TotemTabType::TotemZhenling)
        .Text("TitleLab", TextPart(kTitles, tab));
    // The first tab has its own icons and hides this list, so there is nothing to refresh for it.
    if (tab != TotemTabType::Totem) ShowTotemGrid();

    switch (tab) {
        case TotemTabType::Totem: ShowTotemPanel(); break;
        case TotemTabType::TotemZhenling: ShowZhenWeiPanel(); break;
        case TotemTabType::Zhenling: ShowZhenlingPanel(); break;
        case TotemTabType::Zhenqi: ShowZhenqiPanel(); break;
    }
}

void TotemPanel::ShowTotemGrid() {
    ForEachRow(panel()["ScrollView/TotemGrid"], [this](Row icon, int index) {
        const u32 totem = index + 1;
        if (!ConfigOf(totem)) return;
        const u32 level = MainNumerical(NumericalType::TotemLevel, totem);
        ShowTotemIcon(icon, totem);
        icon.Checked("", totem == _selectTotemIdx)
            .Text("LevelLab", level != 0 ? Format("Lv.{0}", level) : "")
            .OnClick(this, [this, totem] { OnSelectTotem(totem); });
    });
}

void TotemPanel::OnSelectTotem(u32 totem) {
    // The exchange stores the new number and hands back the old one. Picking the same totem again
    // ends here, without a redraw and without stopping the automatic upgrade.
    if (std::exchange(_selectTotemIdx, totem) == totem) return;
    _zhenqiAuoUpgrade.Stop();
    switch (_tabs.current()) {
        case TotemTabType::Totem: ShowCurrentTotemInfo(); break;
        // The array itself does not depend on the selection, so just the selected totem's part is
        // redrawn. The spirit and breath pages are redrawn whole.
        case TotemTabType::TotemZhenling: ShowSelectZhenwWei(); break;
        case TotemTabType::Zhenling: ShowZhenlingPanel(); break;
        case TotemTabType::Zhenqi: ShowZhenqiPanel(); break;
    }
}

void TotemPanel::OnShowRuleTips(TextId rules) {
    OpenPanel(PanelEnum::RuleTipsPanel, {TextOf(rules)});
}

void TotemPanel::OnShowGeneralRules() {
    const TotemTabType tab = _tabs.current();
    if (tab == TotemTabType::TotemZhenling || tab == TotemTabType::Zhenling) OnShowRuleTips(kGeneralRules);
}

void TotemPanel::UpdateNumerical(NumericalType type, u32 subType) {
    using enum NumericalType;
    const TotemTabType tab = _tabs.current();
    const bool isSelected = subType == _selectTotemIdx;
    switch (type) {
        // For this type `subType` carries the number of another numerical type, not a totem, so
        // `isSelected` has no meaning here.
        case ClientUseUpdate:
            // A step or a breakthrough changes the totals beside the selected totem as well.
            if (subType == ToNumber(TotemLevel) && tab == TotemTabType::Totem) {
                ShowTotemTotals();
                ShowCurrentTotem();
            }
            if (subType == ToNumber(TotemZhenQiLevel) && tab == TotemTabType::Zhenqi) ShowZhenqiPanel();
            break;
        case TotemLevel:
            if (isSelected && tab == TotemTabType::Totem) {
                // Totems count from 1 and children from 0, so totem 3 is child 2.
                ShowTotemIcon(_totemPanel["IconGroup"].Child(static_cast<int>(subType) - 1), subType);
            }
            break;
        case TotemZhenLingLevel:
            if (isSelected && tab == TotemTabType::Zhenling) ShowZhenlingAttr();
            break;
        case TotemZhenQiLevel:
            // The new level is the signal for the next automatic step. No tab check is needed,
            // because `OnChangeTab` stops the upgrade on leaving.
            if (isSelected) _zhenqiAuoUpgrade.Continue();
            break;
        case AutoBuy:
            if (tab == TotemTabType::Zhenqi) ShowZhenqiAutoBuy();
            break;
        case TotemZhenWeiCount:
            // Tests the page instead of the tab: once loaded it is kept up to date even while
            // hidden, and an update never loads it early.
            if (_totemzhenlingPanel) ShowZhenWeiPanel();
            break;
        default: break;
    }
}

}  // namespace ombrix
