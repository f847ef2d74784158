/*
 * Fills the arena page of a tabbed panel: the player's own power and rank, the opponents to
 * challenge, the challenges left and the way to buy more. Opening the tab draws what the client
 * already holds and asks the server for the rest. UpdateDefierList and UpdateSelfRankData then
 * redraw their own part, and both ignore calls for another rule or rank type, on another tab or
 * before the page is loaded. The opponents drawn stay in _arenas in slot order, so that a new own
 * rank can refresh the slots without building the models again.
 */
#include <algorithm>

#include "engine/time/ombrix_time.h"
#include "game/battle/battle_manager.h"
#include "game/player/guide_manager.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/scene/scene_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/social/mall_manager.h"
#include "game/social/rank_list_manager.h"
#include "game/view/panels/contests/arena_panel.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kOwnRank{353};
constexpr TextId kChallengesLeft{354};
constexpr TextId kBuyQuestion{413};
constexpr TextId kPurchasesLeft{414};
constexpr TextId kVipAllowance{415};

constexpr u32 kChallengeGuide = 142;
constexpr u32 kArenaRule = 1;
/// `RuleBuyCount` of the arena's rule: the rule type above its index.
constexpr u32 kBoughtCounter = (ToNumber(SceneRuleType::Arena) << 8) | kArenaRule;
/// Below this many held opponents the server is asked for a fresh list.
constexpr size_t kFullList = 5;
constexpr u32 kChallengesPerPurchase = 5;

constexpr std::string_view kSlots = "SlotGroup";

u32 PurchasesAllowed(const PlayerUnit& player) {
    return PlayerManager::GetVipPrivilege(PrivilegeType::ArenaBuyCount, player.vipLevel());
}

u32 PurchasesMade() {
    return MainNumerical(NumericalType::RuleBuyCount, kBoughtCounter);
}

u32 ChallengesLeft() {
    return MainNumerical(NumericalType::MiscNumerical, MiscType::ArenaCount);
}

}  // namespace

u32 ArenaPanel::OwnArenaRank() {
    return RankListManager::Inst().GetSelfRankList(RankListArea::Server, RankListType::Arena);
}

// Smallest `value` first, which is the rank shown on the slot. The sort is stable, so equal ranks
// keep their order, and it works on the parameter, so the manager's list is not reordered.
std::vector<DefierData> ArenaPanel::SortedByRank(std::vector<DefierData> opponents) {
    std::ranges::stable_sort(opponents, {}, &DefierData::value);
    return opponents;
}

void ArenaPanel::InitArenaContent() {
    _arenaContent = LoadPage(panel()["Groups/ArenaGroup"], "ArenaPanelComponent");
    _arenaContent.OnClick("RankBtn", this, [this] { OnOpenRanking(); })
        .OnClick("HistoryBtn", this, [this] { OnOpenHistory(); })
        .OnClick("MallBtn", this, [this] { OnOpenMall(); })
        .OnClick("BuyBtn", this, [this] { OnBuyChallenge(); });
}

void ArenaPanel::PlaceChallengeGuide() {
    // Only an opening on the ladder points at it: the ladder built later by a tab switch does not.
    if (!_arenaContent) return;
    if (const Row first = _arenaContent[kSlots].Child(0)) GuideManager::Inst().AddGuide(kChallengeGuide, first["TopGroup"]);
}

void ArenaPanel::ShowOwnPower() {
    if (const Ref<PlayerUnit> player = MainPlayer(); player && _arenaContent)
        _arenaContent.Text("PowerLab", Format("z{0}", player->fightPower()));
}

void ArenaPanel::ShowArenaTab() {
    // The page is loaded on the first showing only; until then _arenaContent is empty, which is
    // why the other methods test it.
    if (!_arenaContent) InitArenaContent();
    ShowOwnPower();
    // With 4 opponents held, neither the slots nor the challenge count is drawn here: both wait
    // for the next UpdateDefierList. With 5 they are drawn at once.
    if (PlayerManager::Inst().GetDefierList(SceneRuleType::Arena).size() < kFullList) {
        BattleManager::Inst().RequestArenaObject(SceneRuleType::Arena);
    } else {
        UpdateDefierList(SceneRuleType::Arena);
    }
    RankListManager::Inst().InquireRankList(RankListArea::Server, RankListType::Arena);
}

void ArenaPanel::UpdateDefierList(SceneRuleType ruleType) {
    if (ruleType != SceneRuleType::Arena || _tabs.current() != AreanTabType::Arena || !_arenaContent) return;
    ShowChallengePlayer();
    ShowChallengeCount();
}

// ShowChallengeOpponent appends one model a slot, so this must run before each refill, or the list
// would keep the models of earlier opponents.
void ArenaPanel::DestroyModels() {
    for (ModelPreview& model : _arenaModelList) model.Clear();
    _arenaModelList.clear();
}

void ArenaPanel::ShowChallengePlayer() {
    DestroyModels();
    _arenas = SortedByRank(PlayerManager::Inst().GetDefierList(SceneRuleType::Arena));
    // Near the top of the ladder fewer opponents come: the slots left over must not offer the last list's.
    FillSlots(_arenaContent[kSlots], _arenas,
              [this](Row slot, const DefierData& opponent) { ShowChallengeOpponent(slot, opponent); });
}

void ArenaPanel::ShowChallengeOpponent(Row slot, const DefierData& opponent) {
    const u32 ownRank = OwnArenaRank();
    slot.Text("PowerLab", Format("z{0}", opponent.fightPower))
        .Text("TopGroup/RankLab", opponent.value)
        .Show("TopGroup/QuickWin", IsQuickWin(ownRank, opponent.value));

    // The reference is used within this call only, since a later emplace_back may move the
    // entries.
    ModelPreview& model = _arenaModelList.emplace_back(slot["ModelStage/ModelShow"]);
    model.Place({.yaw = 0});
    std::string name = opponent.name;
    if (IsMonster(opponent)) {
        // A monster without a config row gets no model and keeps the name that came with the
        // opponent.
        if (const DCMonster* monster = DataConfigFactory::GetMonster(opponent.extraID)) {
            model.ShowMonster(opponent.extraID);
            name = monster->name;
        }
    } else if (const Ref<PlayerUnit> player = MainPlayer()) {
        model.Show(player->CreateShowModel(model.holder(), opponent.job, opponent.sex, -1, -1, -1, 0));
    }
    slot.Text("NameLab", name);
    // The click needs its own copy of the id: `opponent` refers to list data that the next refill
    // replaces.
    const u32 playerID = opponent.playerID;
    slot.OnClick(this, [this, playerID] { OnChallenge(playerID); });
}

void ArenaPanel::ShowChallengeCount() {
    if (!_arenaContent) return;
    _arenaContent.Text("CountLab", TextOf(kChallengesLeft, ChallengesLeft()));
    const u32 end = MainNumerical(NumericalType::MiscNumerical, MiscType::ArenaRankTime);
    // The old countdown is stopped and its text cleared first, so that an end time already past
    // leaves the label empty instead of showing a stale time.
    _timerObj.Stop();
    _arenaContent.Text("RecoverLab", "");
    if (OmbrixTime::timestamp() < end) {
        _timerObj.Show(_arenaContent.Find<ui::Label>("RecoverLab"), end, DurationStyle::Clock, {},
                       [this] { _arenaContent.Text("RecoverLab", ""); });
    }
}

void ArenaPanel::UpdateSelfRankData(RankListArea, RankListType type) {
    if (type != RankListType::Arena || _tabs.current() != AreanTabType::Arena || !_arenaContent) return;
    const u32 ownRank = OwnArenaRank();
    _arenaContent.Text("OwnRankLab", TextOf(kOwnRank, ownRank));
    ForEachRow(_arenaContent[kSlots], [&](Row slot, int index) {
        // There can be more slots than opponents: with 3 opponents, the rows from index 3 on are
        // left alone.
        if (index < static_cast<int>(_arenas.size())) slot.Show("TopGroup/QuickWin", IsQuickWin(ownRank, _arenas[index].value));
    });
    // A rank without a reward entry leaves the grid as it was.
    if (const DCDynamicEx* reward = PlayerManager::Inst().GetDynamicDataEx(DynamicDataType::ArenaDailyReward, ownRank)) {
        GameHelper::ShowCapitalData(_arenaContent["RewardGrid"], reward->firstCapitals, {.isShowName = false});
    }
}

// The checks come before the guide is finished, so a click with no challenges left ends with a
// message and leaves the guide standing.
void ArenaPanel::OnChallenge(u32 playerID) {
    if (!DataConfigFactory::GetSceneRule(SceneRuleType::Arena, kArenaRule)) return;
    if (ChallengesLeft() == 0) return AddBroadcast(TextOf(CommonText::kNoneLeftToday));
    if (const Ref<PlayerUnit> player = MainPlayer(); player && player->guideID() == kChallengeGuide) {
        GuideManager::Inst().FinishGuide();
    }
    // The opponent is chosen before the scene is requested, because the request itself carries
    // only the rule's type and index.
    BattleManager::Inst().SelectBattleObject(SceneRuleType::Arena, playerID);
    SceneManager::Inst().RequestSceneRule(SceneRuleType::Arena, kArenaRule, /*checkConfig=*/true);
}

void ArenaPanel::OnBuyChallenge() {
    const Ref<PlayerUnit> player = MainPlayer();
    const u32 goodsID = GameConstant::GetValue(ConstantType::ArenaCountGoodsID);
    const DCMallGoodsEx* goods = DataConfigExtraFactory::GetMallGoodsEx(goodsID);
    const ConfigCapital* cost = goods ? goods->discountPrice.GetCapital() : nullptr;
    if (!player || !cost) return;

    const u32 allowed = PurchasesAllowed(*player);
    const u32 bought = PurchasesMade();
    // The reminder and its callback share one copy of the price, which lives until both have let
    // go of it.
    const auto price = std::make_shared<ConfigCapital>(*cost);
    const std::string question = TextOf(kBuyQuestion, price->count.value, kChallengesPerPurchase);
    RemindData remind{.type = ReminderType::TwoButton, .msg = question, .func = price};
    // The smaller of the two is subtracted because the numbers are unsigned: with 3 allowed and 5
    // bought this gives 0 instead of wrapping to a huge count.
    remind.msgs = {question, TextOf(kPurchasesLeft, allowed - std::min(allowed, bought)),
                   TextOf(kVipAllowance, player->vipLevel(), allowed)};
    // The player, the price and the purchase limit are looked at again on confirming, as they may
    // have changed while the reminder was open. The callback does not capture the panel, so it
    // does not need the panel to be still there.
    remind.confirmCallback = [price, goodsID](const Args&) {
        const Ref<PlayerUnit> buyer = MainPlayer();
        if (!buyer || !buyer->itemContainer().CheckItem(price.get(), /*isPrompt=*/true)) return;
        if (PurchasesMade() < PurchasesAllowed(*buyer)) {
            MallManager::Inst().BuyGoods(MallID::HideMall, static_cast<u16>(goodsID), 1);
        } else {
            AddBroadcast(TextOf(CommonText::kNoneLeftToday));
        }
    };
    Remind(std::move(remind));
}

void ArenaPanel::OnOpenRanking() {
    OpenPanel(PanelEnum::CustomsRankPanel, {RankListType::Arena});
}

void ArenaPanel::OnOpenHistory() {
    OpenPanel(PanelEnum::ArenaHistoryPanel);
}

void ArenaPanel::OnOpenMall() {
    OpenPanel(PanelEnum::SingleMallPanel, {MallID::Arena});
}

}  // namespace ombrix
