/*
 * Runs the frame around three pages that share one tab bar. A tap goes through OnChangeTab, which
 * checks the unlock and moves the bar; ShowTab then reads the current tab from the bar, builds its
 * page if that is still missing and refreshes it. The page views double as the "already built"
 * flags. Boss models made by the pages gather in `_modelList`, which Destroy empties.
 */
#include "game/view/panels/dungeons/across_panel.h"

#include "game/player/open_function_manager.h"
#include "game/scene/sound_manager.h"
#include "game/types/item_enums.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

using Tab = AcrossTabType;

constexpr TextId kTitles{3018};

}  // namespace

void AcrossPanel::OnStart(const Args& args) {
    const Tab first = args.Get(0, Tab::AcrossPass);
    // A locked first tab closes the hub before anything is bound, so the rest of OnStart can count
    // on a tab that may be shown.
    if (!CheckOpenFunc(first, true)) return OnClosePanel();

    const ui::View toggles = panel()["ScrollView/TogglesGroup"];
    _tabs.Bind(toggles, first, [this] { ShowTab(); });
    // A refused tab springs back on the next frame, once the toggle group has done with the tap.
    ForEachRow(toggles, [this](Row tab, int index) { tab.OnClick(this, [this, index] { OnChangeTab(Tab{index}); }); });

    OnClick("Panel/RuleTipsBtn", &AcrossPanel::OnShowRuleTips);
    OnClick("Panel/BtnGroup/MallBtn", &AcrossPanel::OnOpenMallPanel);
    ShowTab();
    AddPromptPoint(PromptType::AcrossTeamTab, _tabs.button(Tab::AcrossPass), 0, 0);
    AddPromptPoint(PromptType::BaShiYiNanTab, _tabs.button(Tab::BaShiYiNan), 0, 0);
}

void AcrossPanel::Destroy() {
    // The pages add their models here as they are built, and an entry may be empty by now, hence
    // the test.
    for (const Ref<Node>& model : _modelList) {
        if (model) model->Destroy();
    }
    _modelList.clear();
    RemoveRedPoint();
    SoundManager::Inst().ClearNPCSound();
}

// The team dungeon has no unlock of its own and falls to the default, so the hub opens on it
// unless told otherwise.
bool AcrossPanel::CheckOpenFunc(Tab tab, bool broadcast) {
    switch (tab) {
        case Tab::AcrossBoss: return OpenFunction(OpenFuncType::CrossBoss, broadcast);
        case Tab::BaShiYiNan: return OpenFunction(OpenFuncType::BaShiYiNan, broadcast);
        default: return true;
    }
}

void AcrossPanel::OnChangeTab(Tab tab) {
    if (tab == _tabs.current()) return _tabs.Select(tab);  // turns its toggle back on, and nothing more
    if (!CheckOpenFunc(tab, true)) {
        // The bar still holds the old tab here, so selecting its current one undoes the tap.
        NextFrame([this] { _tabs.Select(_tabs.current()); });
        return;
    }
    _tabs.Select(tab);
    // Sent on a move between the other two tabs as well, not just on leaving the team dungeon.
    if (tab != Tab::AcrossPass) Dispatch<EventTypes::ClearTeamTimer>();
}

void AcrossPanel::ShowTab() {
    // The boss tab plays no voice of its own, so without this the last tab's voice would run on
    // over it.
    SoundManager::Inst().ClearNPCSound();
    const Tab tab = _tabs.current();
    _tabs.ShowPage(panel(), {"AcrossPassPanelGroup", "AcrossBossPanelGroup", "DisasterPanelGroup"});
    panel().Show("BtnGroup/MallBtn", tab == Tab::BaShiYiNan).Show("RuleTipsBtn", tab == Tab::AcrossBoss);
    switch (tab) {
        case Tab::AcrossPass:
            // Built once but refreshed on every showing; the boss page below is only built.
            if (!_acrossPassPanel) InitAcrossPassPanel();
            ShowCrossTeam();
            SoundManager::Inst().PlayNpcSound(SoundType::TeamCopymap);
            break;
        case Tab::AcrossBoss:
            if (!_acrossBossPanel) InitAcrossBossPanel();
            break;
        case Tab::BaShiYiNan:
            if (!_baShiYiNanGrid) InitBaShiYiNanPanel();
            ShowBaShiYiNanPanel();
            SoundManager::Inst().PlayNpcSound(SoundType::BaShiYiNan);
            break;
    }
    panel().Text("TitleLab", TextPart(kTitles, tab));
}

void AcrossPanel::OnShowRuleTips() {
    if (_tabs.current() == Tab::AcrossBoss) OpenPanel(PanelEnum::RuleTipsPanel, {TextOf(CommonText::kCrossBossRules)});
}

void AcrossPanel::OnOpenMallPanel() {
    if (_tabs.current() == Tab::BaShiYiNan) OpenPanel(PanelEnum::SingleMallPanel, {MallID::BaShiYiNan});
}

}  // namespace ombrix
