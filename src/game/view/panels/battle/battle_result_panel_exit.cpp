// Where the player goes after each kind of battle.
#include "game/battle/battle_manager.h"
#include "game/battle/drop_manager.h"
#include "game/player/player_manager.h"
#include "game/scene/scene_manager.h"
#include "game/view/panels/battle/battle_result_panel.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

using Rule = SceneRuleType;

// What waits behind a stage of the expedition.
constexpr u32 kBlessing = 1;
// Both values are compared with the dataValue of the stage's box row; a row that holds anything
// else opens no bonus panel.
constexpr u32 kScholar = 2;
constexpr u32 kFirstBlessingStage = 4;

bool IsAnyOf(Rule rule, std::initializer_list<Rule> rules) {
    return std::ranges::find(rules, rule) != rules.end();
}

// The row's key is the player's stage times 100 plus 1, so stage 4 reads row 401. A stage without
// a row offers nothing.
void OpenExpeditionBonus() {
    const u32 stage = MainNumerical(NumericalType::MiscNumerical, MiscType::XiYouYuanZhengLevel);
    const DCDynamic* box = DataConfigFactory::GetDynamic(DynamicDataType::XiYouYuanZhengBox, stage * 100 + 1);
    if (!box) return;
    if (box->dataValue == kScholar) OpenPanel(PanelEnum::YuanZhengShuShengPanel);
    // The argument is true at stage 4 and false at every other stage.
    if (box->dataValue == kBlessing) OpenPanel(PanelEnum::YuanZhengZhuFuPanel, {stage == kFirstBlessingStage});
}

// Index 0 alone brings up the fight panel, but the finish notice goes out for every index as long
// as there is a main player.
void FinishGuildWarBattle(u16 ruleIdx) {
    if (ruleIdx == 0) OpenPanel(PanelEnum::TroopsFightPanel);
    if (const Ref<PlayerUnit> player = MainPlayer()) {
        player->UpdateNumerical(NumericalType::ClientUseUpdate, ClientUseUpdateType::BattleResultFinish);
    }
}

}  // namespace

// ScenePanel and the rule's own panel are opened after CloseAllPanel, which would otherwise take
// them away again. The fields are still read after Close, so the panel object has to outlive that
// call.
void BattleResultPanel::OnClosePanel() {
    DropManager::Inst().ClearDropBroadcast();
    Close();
    BattleManager::OpenBattleEndNeedPanel();
    // After these three rules the panels that are already open stay open, and nothing is cleared
    // before the later steps.
    if (!IsAnyOf(_ruleType, {Rule::PassLevel, Rule::PassBossLevel, Rule::XianShanXunBao})) {
        UIManager::Inst().CloseAllPanel();
    }
    // What counts here is the scene the player stands in now, not the rule of the finished battle.
    if (IsAnyOf(SceneManager::Inst().GetCurSceneType(), {Rule::CrossBoss, Rule::TroopsBoss, Rule::TroopsMap})) {
        OpenPanel(PanelEnum::ScenePanel);
    }

    StopAutoChallengeOnLoss();
    OpenRulePanel();
    // PassLevel is the one rule after which the hero's AI is not started from here.
    if (_ruleType != Rule::PassLevel && MainPlayer()) MainPlayer()->StartAI();
}

void BattleResultPanel::StopAutoChallengeOnLoss() const {
    // A loss under one of these four rules switches off auto-challenge for that rule; a win leaves
    // the setting as it was.
    const bool isClimb =
        IsAnyOf(_ruleType, {Rule::TreasureMap, Rule::YongChuangTianTing, Rule::XiangYaoChuMo, Rule::XingXiuHuanJing});
    if (isClimb && !_isWin) PlayerManager::Inst().SetSceneAutoChallenge(_ruleType, false);
}

void BattleResultPanel::OpenRulePanel() const {
    using enum PanelEnum;
    // Adding 1 to a u16 yields an int, hence the cast back. Index 6 gives 7, and 65535 would wrap
    // round to 0.
    const u16 next = static_cast<u16>(_ruleIdx + 1);
    switch (_ruleType) {
        case Rule::Arena:
            // The list is cleared before the arena opens, so the panel does not start from the
            // opponents listed before the win.
            if (_isWin) PlayerManager::Inst().ClearDefierList(Rule::Arena);
            return OpenPanel(ArenaPanel);
        case Rule::WangZheZhengBa: return OpenPanel(ArenaPanel, {AreanTabType::WangZheZhengBa});

        case Rule::MaterialCopymap: return OpenPanel(CopyMapPanel, {CopyMapTabType::Materical, next});
        // A lost map is offered again while a won one moves on: from index 6 a win opens 7 and a
        // loss opens 6.
        case Rule::TreasureMap: return OpenPanel(CopyMapPanel, {CopyMapTabType::CangBaoTu, _isWin ? next : _ruleIdx});
        case Rule::LingLongPagodas: return OpenPanel(CopyMapPanel, {CopyMapTabType::LingLongBaoTa, next});
        case Rule::YongChuangTianTing: return OpenPanel(CopyMapPanel, {CopyMapTabType::YongChuangTianYa, next});
        case Rule::XiangYaoChuMo: return OpenPanel(CopyMapPanel, {CopyMapTabType::XiangYaoChuMo, next});
        case Rule::XingXiuHuanJing: return OpenPanel(CopyMapPanel, {CopyMapTabType::XingXiuHuanJing, next});

        case Rule::PersonalBoss: return OpenPanel(BossPanel, {BossTabType::GeRenBoss});
        case Rule::AllPeopleBoss: return OpenPanel(BossPanel, {BossTabType::QuanMinBoss});
        case Rule::FieldBoss: return OpenPanel(BossPanel, {BossTabType::YeWaiBoss});
        case Rule::ExtremeBoss: return OpenPanel(BossPanel, {BossTabType::ZhiZunBoss});
        case Rule::XianShanXunBao: return OpenPanel(BossPanel, {BossTabType::XianShanXunBao});

        case Rule::XiYouYuanZheng:
            // The hall first, so that the offer of the stage just won shows above it.
            OpenPanel(MaoXianPanel);
            if (_isWin) OpenExpeditionBonus();
            return;
        case Rule::BaShiYiNan: return OpenPanel(DisasterPanel, {_ruleIdx});
        case Rule::CrossTeamCopymap: return OpenPanel(AcrossPanel, {AcrossTabType::AcrossPass});
        case Rule::FomalhautTask: return OpenPanel(EveryDayExperiencePanel, {EveryDayExperienceTabType::MasterTask});
        case Rule::TroopsCopymap: return OpenPanel(TroopsPanel, {TroopsTabType::Pass});
        case Rule::ChiYanMoCopymap: return OpenPanel(OpenServerPanel, {OpenServerTabType::ChiYanMo});
        case Rule::JinChiDaPengCopymap: return OpenPanel(OpenServerPanel, {OpenServerTabType::JinChiDaPeng});

        case Rule::CloudNine: return OpenPanel(CloudScenePanel);
        // Closing all has taken the war's display too, which would leave the player there without a way out.
        case Rule::CrossZhengBa: return OpenPanel(AcrossWarScenePanel);
        case Rule::XianDaoHui: return OpenPanel(XianDaoHuiScenePanel);
        case Rule::XianMoDaZhan: return OpenPanel(XianMoFightPanel);
        case Rule::TroopsBattle: return FinishGuildWarBattle(_ruleIdx);
        // Rules without a case, such as PassLevel and PassBossLevel, open no panel of their own,
        // and the player is simply back on the map.
        default: return;
    }
}

}  // namespace ombrix
