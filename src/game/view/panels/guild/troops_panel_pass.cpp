// The guild dungeons: their bosses, what each asks and pays, and the team rooms of the chosen one.
#include "game/battle/battle_manager.h"
#include "game/battle/battle_unit_manager.h"
#include "game/types/battle_records.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/social/troops_manager.h"
#include "game/view/panels/guild/team_component.h"
#include "game/view/panels/guild/troops_panel.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kAssists{434};
constexpr TextId kEntered{435};
constexpr TextId kNeedsGuildLevel{436};

constexpr SceneRuleType kRule = SceneRuleType::TroopsCopymap;
/// The boss models may stand out above the top of the list by this much.
constexpr ClipShift kBossClip{.lowerLeft = {0, 0}, .upperRight = {0, 100}};

bool Meets(const DCSceneRuleEx* rule) {
    return rule && MainPlayer()->itemContainer().CheckItemByList(rule->needNumerical, /*isPrompt=*/false);
}

bool IsEntered(u16 index) {
    return MainNumerical(NumericalType::RuleEntered, ToNumber(kRule) << 8 | (index & 0xff)) != 0;
}

}  // namespace

void TroopsPanel::InitCopymapPanel() {
    _copymapPanel = LoadPage(panel()["PassGroup"], "TroopsCopymapPanelComponent");
    _copymapTeamComponent = _copymapPanel.Find<TeamComponent>("TeamComponent");
    const TroopsPtr guild = TroopsManager::Inst().GetMainTroopsData();
    if (!guild) return;

    _selectCopymapIdx = PlayerManager::Inst().GetChallengeTeamCopymapIndex(kRule);
    if (const auto room = BattleManager::Inst().GetMainTeamRoomInfoData(); room && room->ruleType == kRule) {
        _selectCopymapIdx = room->ruleIdx;
    }

    const ui::View list = _copymapPanel["PassGroup"];
    for (u16 index = 1;; ++index) {
        const DCSceneRule* rule = DataConfigFactory::GetSceneRule(ToNumber(kRule), index);
        const DCSceneRuleEx* ruleEx = DataConfigExtraFactory::GetSceneRuleEx(ToNumber(kRule), index);
        if (!rule || !ruleEx) break;
        // The first open dungeon whose next one is closed or missing.
        if (_selectCopymapIdx == 0 && Meets(ruleEx)) {
            const DCSceneRuleEx* next = DataConfigExtraFactory::GetSceneRuleEx(ToNumber(kRule), index + 1);
            if (!next || !Meets(next)) _selectCopymapIdx = index;
        }

        const Row row = ReuseRow(list["Grid"], index - 1, "TroopsCopymapItem");
        const bool isSelected = index == _selectCopymapIdx;
        row.Show("BottomGroup/Opt", isSelected).Text("BottomGroup/BossTitleLab", rule->name);
        if (isSelected) _selectCopymap = row;

        const bool entered = IsEntered(index);
        const ConfigCapital* needed = ruleEx->needNumerical.GetCapital();
        const bool isLimited = needed && guild->level() < needed->count.value;
        row.Show("TopGroup/Limit", isLimited).Show("TopGroup/Lab", !isLimited);
        if (isLimited) {
            row.Text("TopGroup/Limit", TextOf(kNeedsGuildLevel, needed->count.value));
        } else {
            row.Text("TopGroup/Lab", TextPart(kEntered, entered ? 1 : 0));
        }

        if (const DCMonster* boss = DataConfigFactory::GetMonster(rule->showMonster)) {
            const Ref<Node> model = BattleUnitManager::Inst().CreateShowModel(
                row["ModelShow"], BattleUnitType::Monster, boss->id, boss->shape, ModelType::Max, false);
            ClipToScrollView(model, list, kBossClip);
            if (model) _modelList.push_back(model);
        }

        const OmbrixDataFunc& rewards = entered ? ruleEx->hourIncomes : ruleEx->firstPassIncomes;
        ForEachRow(row["BottomGroup/RewardGroup"], [&](Row cell, int c) {
            const ConfigCapital* reward = rewards.GetCapital(c);
            if (reward) GameHelper::ShowItemData(cell, *reward, {.isShowName = false});
        });
        row.OnClick(this, [this, index] { OnSelectCopymap(index); });
    }

    if (const OmbrixDataFunc drops = OmbrixDataFunc::FromText(GameConstant::GetStr(ConstantType::TroopsCopymapDrops));
        !drops.empty()) {
        GameHelper::ShowCapitalData(_copymapPanel["DropRewardGroup"], drops);
    }
}

void TroopsPanel::ShowCopymapPanel() {
    if (!_copymapPanel) InitCopymapPanel();
    ShowSelectCopymap();
}

void TroopsPanel::ShowSelectCopymap() {
    const DCSceneRule* rule = DataConfigFactory::GetSceneRule(ToNumber(kRule), _selectCopymapIdx);
    if (!rule) return;
    _copymapPanel.Text("PassName/Label", rule->name);
    if (_copymapTeamComponent) _copymapTeamComponent->Init(kRule, _selectCopymapIdx);
    const i64 allowed = GameConstant::GetValue<u32>(ConstantType::TroopsCopymapAssistCount);
    const i64 used = MainNumerical(NumericalType::MiscNumerical, MiscType::TroopsCopymapAssistCount);
    _copymapPanel.Text("AssistLab", TextOf(kAssists, std::max<i64>(allowed - used, 0), allowed));
}

void TroopsPanel::OnSelectCopymap(u16 index) {
    if (index == _selectCopymapIdx) return;
    _selectCopymapIdx = index;
    if (_selectCopymap) _selectCopymap.Hide("BottomGroup/Opt");
    _selectCopymap = _copymapPanel["PassGroup/Grid"].Child(index - 1);
    _selectCopymap.Show("BottomGroup/Opt");
    ShowSelectCopymap();
}

}  // namespace ombrix
