// The team dungeon of the servers, with the team rooms of the chosen stage, and the cross-server boss.
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/view/panels/dungeons/across_panel.h"
#include "game/view/panels/guild/team_component.h"
#include "game/view/panels/guild/troops_boss_component.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/team_dungeon_cards.h"

namespace ombrix {
namespace {

constexpr TextId kNeedsLevel{443};
constexpr TextId kDoubleDays{444};

constexpr SceneRuleType kRule = SceneRuleType::CrossTeamCopymap;

}  // namespace

// Builds the page once. The default stage is chosen before the cards are made, because they are
// drawn with it marked, and the marked card is kept for OnSelectCrossTeam. The cards' models go to
// `_modelList`, so Destroy takes them down with the hub.
void AcrossPanel::InitAcrossPassPanel() {
    _acrossPassPanel = LoadPage(panel()["AcrossPassPanelGroup"], "TroopsCopymapPanelComponent");
    _teamComponent = _acrossPassPanel.Find<TeamComponent>("TeamComponent");
    _selectCopymapIdx = DefaultTeamDungeon(kRule);
    // The first condition is the level that the stage asks.
    const auto limit = [](const ConfigCapital& needed) -> std::optional<std::string> {
        // An empty result means that the stage is open. If it asks level 60, a player at 59 gets
        // the text and one at 60 gets none.
        if (MainPlayer()->level() >= needed.count.value) return std::nullopt;
        return TextOf(kNeedsLevel, needed.count.value);
    };
    _selectCopymapItem = ShowTeamDungeonCards(
        _acrossPassPanel["PassGroup"], kRule, _selectCopymapIdx, limit, this,
        [this](u16 index) { OnSelectCrossTeam(index); }, _modelList);
}

// Draws all that depends on the chosen stage, on each showing of the tab and after each choice. A
// stage without both table entries leaves the last one's details standing.
void AcrossPanel::ShowCrossTeam() {
    const DCSceneRule* rule = DataConfigFactory::GetSceneRule(ToNumber(kRule), _selectCopymapIdx);
    const DCSceneRuleEx* ruleEx = DataConfigExtraFactory::GetSceneRuleEx(ToNumber(kRule), _selectCopymapIdx);
    if (!rule || !ruleEx) return;
    GameHelper::ShowCapitalData(_acrossPassPanel["DropRewardGroup"], ruleEx->showDrops);
    if (_teamComponent) _teamComponent->Init(kRule, _selectCopymapIdx);
    // Part 1 is for the server's first day, part 0 for every other day.
    _acrossPassPanel.Text("Desc", TextPart(kDoubleDays, PlayerManager::Inst().GetServerOpenDay() == 1 ? 1 : 0))
        .Text("PassName/Label", rule->name);
}

void AcrossPanel::OnSelectCrossTeam(u16 index) {
    // A tap on the chosen card would otherwise set up the team rooms again for the same stage.
    if (index == _selectCopymapIdx) return;
    _selectCopymapIdx = index;
    // The old card goes in and the new one comes back; it has to be stored for the next change.
    _selectCopymapItem = MarkTeamDungeonCard(_acrossPassPanel["PassGroup"], _selectCopymapItem, index);
    ShowCrossTeam();
}

void AcrossPanel::InitAcrossBossPanel() {
    _acrossBossPanel = LoadPage(panel()["AcrossBossPanelGroup"], "TroopsBossComponent");
    if (const Ref<TroopsBossComponent> boss = _acrossBossPanel.Find<TroopsBossComponent>("")) {
        boss->Init(SceneRuleType::CrossBoss);
    }
}

}  // namespace ombrix
