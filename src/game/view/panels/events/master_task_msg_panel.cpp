#include "game/view/panels/events/master_task_msg_panel.h"

#include <algorithm>
#include <memory>

#include "engine/datacfg/ombrix_data_func.h"
#include "game/battle/battle_unit_manager.h"
#include "game/player/guide_manager.h"
#include "game/player/player_unit.h"
#include "game/scene/scene_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/view/ui/panel_kit.h"
#include "host/base/numbers.h"

namespace ombrix {
namespace {

constexpr TextId kStarBonus{358};  // the star count, the bonus in percent
constexpr TextId kAllStars{369};
constexpr TextId kBuyAllStars{607};

constexpr u32 kChallengeGuide = 152;
/// A star bonus of 10,000 pays the reward once.
constexpr float kBonusUnit = 10000.0f;

const DCDynamic* StarBonus(u32 stars) {
    return DataConfigFactory::GetDynamic(ToNumber(DynamicDataType::FomalhautTaskStarReward), stars);
}

/// The last of the master-task scene's rows, counted from the first, whose terms the player meets; null before the
/// first. A row further on is not looked at once one has failed.
const DCSceneRuleEx* RewardRow() {
    const DCSceneRuleEx* chosen = nullptr;
    for (u16 index = 1;; ++index) {
        const DCSceneRuleEx* row = DataConfigExtraFactory::GetSceneRuleEx(SceneRuleType::FomalhautTask, index);
        if (!row || !MainPlayer()->itemContainer().CheckItemByList(row->needNumerical, false)) return chosen;
        chosen = row;
    }
}

}  // namespace

void MasterTaskMsgPanel::OnStart(const Args& args) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;
    const std::vector<FomalhautData>& targets = player->fomalhautList();
    if (args.Has(0)) {
        const u32 battleUnitID = args.Get<u32>(0);
        const auto picked = std::ranges::find(targets, battleUnitID, &FomalhautData::battleUnitID);
        if (picked != targets.end()) _data = *picked;
    }
    if (!_data) {
        if (targets.empty()) return;
        _data = targets.front();
    }
    _model = ModelPreview(panel()["ModelShow"]);
    InitData();
    ShowStars();
    CheckGuide();
    OnClick("Panel/ChallengeBtn", &MasterTaskMsgPanel::OnChallenge);
    OnClick("Panel/AddBtn", &MasterTaskMsgPanel::OnFullStar);
    Listen<EventTypes::UpdateFomalhautData>(&MasterTaskMsgPanel::UpdateFomalhautData);
}

void MasterTaskMsgPanel::Destroy() {
    DestroyShowModel();
}

void MasterTaskMsgPanel::InitData() {
    ForEachRow(panel()["KillRewards"], [](Row label, int index) {
        const u32 stars = static_cast<u32>(index) + 1;
        if (const DCDynamic* bonus = StarBonus(stars)) {
            label.Text("", TextOf(kStarBonus, GameHelper::GetChineseNumerals(stars), bonus->dataValue / 100));
        }
    });
    const DCSceneRule* stage = DataConfigFactory::GetSceneRule(SceneRuleType::PassLevel, MainPlayer()->passLevelID());
    if (!stage) return;
    panel().Text("Location", stage->name);
}

void MasterTaskMsgPanel::ShowStars() {
    if (!_data) return;
    const u8 star = _data->star;
    ForEachRow(panel()["TaskStarGroup"],
               [star](Row icon, int index) { GameHelper::EnableControl(icon, index < star); });

    const DCDynamic* bonus = StarBonus(star);
    const DCSceneRuleEx* row = bonus ? RewardRow() : nullptr;
    if (!row) {
        // Without a bonus for these stars, or below the first row's terms, there is nothing to pay and no figure to
        // show: only the stars, and nothing left over from an earlier count of them.
        ForEachRow(panel()["TaskRewards"], [](Row icon, int) { icon->SetActive(false); });
        DestroyShowModel();
        return;
    }
    const float multiplier = static_cast<float>(bonus->dataValue) / kBonusUnit;
    ForEachRow(panel()["TaskRewards"], [&](Row icon, int index) {
        const ConfigCapital* reward = row->firstPassIncomes.GetCapital(index);
        // A row with fewer rewards than there are icons leaves the rest empty.
        icon->SetActive(reward != nullptr);
        if (!reward) return;
        u64 count = 0;
        if (reward->type == CapitalType::Numerical && reward->subType == 0) {
            count = SaturateCast<u32>(static_cast<float>(static_cast<u32>(reward->count)) * multiplier);
        }
        GameHelper::ShowItemData(icon, *reward, {.count = count});
    });

    DestroyShowModel();
    if (const DCMonster* monster = DataConfigFactory::GetMonster(_data->monsterID)) {
        _model.Show(BattleUnitManager::Inst().CreateShowModel(_model.holder(), BattleUnitType::Pet, monster->id,
                                                              monster->shape, ModelType::Max, /*showParticle=*/true));
    }
}

void MasterTaskMsgPanel::CheckGuide() {
    GuideManager::Inst().AddGuide(kChallengeGuide, panel()["ChallengeBtn"]);
}

void MasterTaskMsgPanel::UpdateFomalhautData(u8 number) {
    if (!_data || number != _data->number) return;
    // The player's record has changed already; one that has left the map stays as it was.
    const std::vector<FomalhautData>& targets = MainPlayer()->fomalhautList();
    if (const auto found = std::ranges::find(targets, number, &FomalhautData::number); found != targets.end()) {
        _data = *found;
    }
    ShowStars();
}

void MasterTaskMsgPanel::OnFullStar() {
    if (!_data) return;
    if (_data->star >= kFullStars) return AddBroadcast(TextOf(kAllStars));
    OmbrixDataFunc price;
    if (!price.Parse(GameConstant::GetStr(ConstantType::FomalhautPrice))) return;
    const ConfigCapital* cost = price.GetCapital();
    if (!cost) return;
    auto held = std::make_shared<ConfigCapital>(*cost);
    Confirm(this, TextOf(kBuyAllStars, static_cast<u32>(cost->count)), [this, held] { OnConfirmFullStar(*held); });
}

void MasterTaskMsgPanel::OnConfirmFullStar(const ConfigCapital& cost) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!_data || !player || !player->itemContainer().CheckItem(&cost, /*isPrompt=*/true)) return;
    player->SendFomalhautStar(_data->number);
}

void MasterTaskMsgPanel::OnChallenge() {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!_data || !player) return;
    if (player->guideID() == kChallengeGuide) GuideManager::Inst().FinishGuide(false, {});
    SceneManager::Inst().RequestSceneRule(SceneRuleType::FomalhautTask, _data->number, /*checkConfig=*/false);
}

void MasterTaskMsgPanel::DestroyShowModel() {
    _model.Clear();
}

}  // namespace ombrix
