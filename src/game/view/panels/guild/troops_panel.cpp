/*
 * Runs the frame of the guild hub: it switches between four tabs and passes events on to the page
 * they concern. Both opening the hub and changing tab lead to ShowTab, which shows the current
 * page and has it drawn afresh. Events redraw only the page in view, so whatever a hidden page
 * misses is caught up when its tab is next shown. Sounds, the recruiting timer and the boss models
 * outlive a change of tab or page and are released in Destroy.
 */
#include "game/view/panels/guild/troops_panel.h"

#include <array>

#include "engine/event/event_manager.h"
#include "game/scene/sound_manager.h"
#include "game/social/prompts/guild_prompts.h"
#include "game/social/troops_manager.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kTitles{3034};

// One per toggle, in the order of the tabs; a toggle beyond the fourth would make the at() in
// OnStart throw.
constexpr std::array kTabDots{PromptType::TroopsHallTab, PromptType::TroopsPassTab, PromptType::TroopsSkillTab,
                              PromptType::TroopsOrchardTab};

/// The guild's own answer to a skill request.
constexpr u32 kSkillAnswer = ToNumber(NumericalType::TroopsSkill);

}  // namespace

void TroopsPanel::OnStart(const Args& args) {
    const ui::View toggles = panel()["TogglesGroup"];
    _tabs.Bind(toggles, args.Get(0, TroopsTabType::Hall), [this] { ShowTab(); });
    ForEachRow(toggles,
               [this](Row tab, int index) { tab.OnClick(this, [this, index] { OnChangeTab(TroopsTabType{index}); }); });
    ShowTab();
    ForEachRow(toggles, [this](Row tab, int index) { AddPromptPoint(kTabDots.at(index), tab, 0, 0); });

    Listen<EventTypes::UpdateNumerical>(&TroopsPanel::UpdateNumerical);
    Listen<EventTypes::TroopsEvent>(&TroopsPanel::OnTroopsEvent);
    Listen<EventTypes::TroopsRecordEvent>(&TroopsPanel::OnTroopsRecord);
}

void TroopsPanel::Destroy() {
    SoundManager::Inst().ClearNPCSound();
    // The handle is emptied as it is handed over, so the panel keeps no handle to a removed timer.
    TimerManager::Inst().RemoveListener(std::exchange(_troopsRecruitTimer, {}));
    for (const Ref<Node>& model : _modelList) {
        if (model) model->Destroy();
    }
    _modelList.clear();
    RemoveRedPoint();
}

void TroopsPanel::OnChangeTab(TroopsTabType tab) {
    if (tab == _tabs.current()) return _tabs.Select(tab);  // turns its toggle back on, and nothing more
    _tabs.Select(tab);
    // Sent on a change to any tab but the dungeons, whichever tab was left.
    if (tab != TroopsTabType::Pass) Dispatch<EventTypes::ClearTeamTimer>();
}

void TroopsPanel::ShowTab() {
    // Silences the voice of the tab before, ahead of the dungeon tab starting its own.
    SoundManager::Inst().ClearNPCSound();
    const TroopsTabType tab = _tabs.current();
    _tabs.ShowPage(panel(), {"HallGroup", "PassGroup", "SkillGroup", "OrchardGroup"});
    switch (tab) {
        case TroopsTabType::Hall: ShowHallPanel(); break;
        case TroopsTabType::Pass:
            ShowCopymapPanel();
            SoundManager::Inst().PlayNpcSound(SoundType::TeamCopymap);
            break;
        case TroopsTabType::Skill: ShowSkillPanel(); break;
        case TroopsTabType::Orchard:
            ShowOrchardPanel();
            // Hides the records of an earlier visit until the answer to the query below arrives
            // through OnTroopsRecord. The page must be shown first, as that is what loads
            // _orchardPanel.
            _orchardPanel.Hide("RecordView/Grid");
            TroopsManager::Inst().SendQueryDynamicRecord(TroopsRecordType::FlatPeach);
            break;
    }
    panel().Text("TitleLab", TextPart(kTitles, tab));
}

void TroopsPanel::UpdateNumerical(NumericalType type, u32 subType) {
    using enum TroopsRelatedType;
    const TroopsTabType tab = _tabs.current();
    // The answer to a skill request comes as a ClientUseUpdate with the skill type as its subtype,
    // not as a TroopsSkill update.
    if (type == NumericalType::ClientUseUpdate && subType == kSkillAnswer && tab == TroopsTabType::Skill) {
        ShowSkillPanel();
    }
    const bool isOrchardValue =
        subType == ToNumber(BuyFlatPeach) || subType == ToNumber(FlatPeachBox) || subType == ToNumber(FlatPeachValue);
    if (type == NumericalType::TroopsRelated && isOrchardValue && tab == TroopsTabType::Orchard) ShowOrchardPanel();
}

void TroopsPanel::OnTroopsEvent(TroopsEventEnum event) {
    using enum TroopsEventEnum;
    if (event == ExitTroops || event == DismissTroops) return UIManager::Inst().CloseAllPanel();
    const TroopsPtr guild = TroopsManager::Inst().GetMainTroopsData();
    // Leaving the guild is handled above on any tab; the rest needs the hall in view, a guild and
    // a loaded page.
    if (!isHall() || !guild || !_hallPanel) return;
    switch (event) {
        case UpdateMember: ShowMemberCount(*guild); break;
        case UpdateNotice: ShowNotice(*guild); break;
        case UpdateApplyList: _hallPanel.Show("Buttons/ApplyBtn/RedDot", prompt::TroopsApply()); break;
        case TroopsChangeJob: _hallPanel.Text("InfoGroup/CommanderLab", guild->commondName); break;
        case UpdataTroopsLevel: ShowHallPanel(); break;
        case TroopsChangeName: ShowName(*guild); break;
        default: break;
    }
}

void TroopsPanel::OnTroopsRecord(TroopsRecordType type) {
    if (type == TroopsRecordType::FlatPeach && _tabs.current() == TroopsTabType::Orchard) ShowPeachRecords();
}

}  // namespace ombrix
