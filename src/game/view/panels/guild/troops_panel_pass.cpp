// The guild dungeons: their bosses, what each asks and pays, and the team rooms of the chosen one.
#include "game/player/player_unit.h"
#include "game/social/troops_manager.h"
#include "game/view/panels/guild/team_component.h"
#include "game/view/panels/guild/troops_panel.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/team_dungeon_cards.h"

namespace ombrix {
namespace {

constexpr TextId kAssists{434};
constexpr TextId kNeedsGuildLevel{436};

constexpr SceneRuleType kRule = SceneRuleType::TroopsCopymap;

}  // namespace

// Loads the page and draws the cards, with the default dungeon chosen beforehand because the cards
// are drawn with it marked. The chosen dungeon's details are left to ShowSelectCopymap.
void TroopsPanel::InitCopymapPanel() {
    _copymapPanel = LoadPage(panel()["PassGroup"], "TroopsCopymapPanelComponent");
    _copymapTeamComponent = _copymapPanel.Find<TeamComponent>("TeamComponent");
    const TroopsPtr guild = TroopsManager::Inst().GetMainTroopsData();
    if (!guild) return;
    _selectCopymapIdx = DefaultTeamDungeon(kRule);
    // Gives the text for a card the guild may not enter yet, or nothing if its level suffices.
    // With 5 needed, level 4 gets the text and level 5 does not.
    const auto limit = [&guild](const ConfigCapital& needed) -> std::optional<std::string> {
        if (guild->level() >= needed.count.value) return std::nullopt;
        return TextOf(kNeedsGuildLevel, needed.count.value);
    };
    // The returned card is kept so that OnSelectCopymap can hand it back when the mark moves.
    _selectCopymap = ShowTeamDungeonCards(
        _copymapPanel["PassGroup"], kRule, _selectCopymapIdx, limit, this,
        [this](u16 index) { OnSelectCopymap(index); }, _modelList);

    if (const OmbrixDataFunc drops = OmbrixDataFunc::FromText(GameConstant::GetStr(ConstantType::TroopsCopymapDrops));
        !drops.empty()) {
        GameHelper::ShowCapitalData(_copymapPanel["DropRewardGroup"], drops);
    }
}

void TroopsPanel::ShowCopymapPanel() {
    if (!_copymapPanel) InitCopymapPanel();
    ShowSelectCopymap();
}

// Draws the details of _selectCopymapIdx and points the team rooms at it, so the index must be set
// before the call.
void TroopsPanel::ShowSelectCopymap() {
    const DCSceneRule* rule = DataConfigFactory::GetSceneRule(ToNumber(kRule), _selectCopymapIdx);
    if (!rule) return;
    _copymapPanel.Text("PassName/Label", rule->name);
    if (_copymapTeamComponent) _copymapTeamComponent->Init(kRule, _selectCopymapIdx);
    // Signed 64-bit values let the difference fall below zero instead of wrapping: 3 allowed and 5
    // used give -2, shown as 0 of 3.
    const i64 allowed = GameConstant::GetValue<u32>(ConstantType::TroopsCopymapAssistCount);
    const i64 used = MainNumerical(NumericalType::MiscNumerical, MiscType::TroopsCopymapAssistCount);
    _copymapPanel.Text("AssistLab", TextOf(kAssists, std::max<i64>(allowed - used, 0), allowed));
}

// A click on the card already chosen is ignored, which spares the team rooms a needless Init.
void TroopsPanel::OnSelectCopymap(u16 index) {
    if (index == _selectCopymapIdx) return;
    _selectCopymapIdx = index;
    _selectCopymap = MarkTeamDungeonCard(_copymapPanel["PassGroup"], _selectCopymap, index);
    ShowSelectCopymap();
}

}  // namespace ombrix
