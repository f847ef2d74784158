/*
 * Plays an endless column of portraits by letting each finished scroll start the next one.
 * `_loadIdx` names the slot that the running scroll brings in, and `_isMatchSuccess` is the signal
 * to stop. An opponent's arrival does not cut the scroll short: the portrait goes into the
 * incoming slot, and `PlayAnimation` ends the loop when that slot has arrived.
 */
#include "game/view/panels/contests/match_panel.h"

#include "engine/core/random.h"
#include "game/player/player_unit.h"
#include "game/social/match_manager.h"
#include "game/view/ui/panel_kit.h"
#include "host/ui/tween.h"

namespace ombrix {
namespace {

constexpr float kScrollSeconds = 0.7f;
constexpr float kScrollDelay = 0.3f;
constexpr std::string_view kSlots = "EnemyGroup/Portraits/Grid";
constexpr std::string_view kSlotItem = "MatchItem";

/// Below this of a hundred, a random portrait is a man's.
constexpr i32 kMaleOdds = 51;

}  // namespace

void MatchPanel::OnStart(const Args& args) {
    if (args.empty()) return;
    _matchType = args.Get<CrossMatchType>(0);
    // The index and the flag must be reset before `ShowPanel`, which fills a slot and starts the
    // scroll from them.
    _loadIdx = 1;
    _isMatchSuccess = false;
    MatchManager::Inst().StartMatch(_matchType);
    ShowPanel();
    OnClick("Panel/CancelBtn", &MatchPanel::OnCancel);
    Listen<EventTypes::UpdateMatchStatus>(&MatchPanel::UpdateMatchStatus);
    Listen<EventTypes::UpdateMatchPlayer>(&MatchPanel::UpdateMatchPlayer);
}

void MatchPanel::Destroy() {
    // The scroll's callback is owned by this panel, but the tween would play on until its node goes.
    if (const Ref<Node> slots = TryFind(Format("Panel/{0}", kSlots))) {
        if (const auto scroll = slots->Get<ui::TweenPosition>()) scroll->SetEnabled(false);
    }
}

void MatchPanel::ShowPanel() {
    const ui::View window = panel();
    if (const Ref<PlayerUnit> player = MainPlayer()) {
        window.Text("SelfGroup/NameLab", player->name())
            .Text("SelfGroup/PowerLab", TextOf(CommonText::kPlayerPower, player->fightPower()));
        ShowTexture(window["SelfGroup/Portrait"], GameHelper::GetRoleImage(player->job(), player->sex()),
                    PanelEnum::MatchPanel);
    }
    window.Text("EnemyGroup/NameLab", "").Text("EnemyGroup/PowerLab", "");
    // Slot 1 is filled here and slot 2 by `PlayAnimation`, so the first scroll already has a
    // portrait to bring in.
    ShowRandomPortrait(_loadIdx);
    PlayAnimation();
}

void MatchPanel::PlayAnimation() {
    ++_loadIdx;
    panel().Show("StartDesc", _isMatchSuccess).Show("CancelBtn", !_isMatchSuccess);
    ShowRandomPortrait(_loadIdx);
    // On success the slot after the opponent's has just been filled, but no new scroll starts, so
    // the opponent stays in view.
    if (_isMatchSuccess) return;

    const Ref<Node> slots = panel()[kSlots];
    const Vec3 from = slots->localPosition();
    // The target is taken from the current position, so the column keeps climbing: from y 0 to
    // 302, then to 604.
    const Ref<ui::TweenPosition> scroll =
        ui::TweenPosition::Begin(slots, kScrollSeconds, {from.x, from.y + kSlotHeight, from.z});
    scroll->SetDelay(kScrollDelay);
    scroll->Restart();
    scroll->SetFinishCallback(this, [this] { PlayAnimation(); });
}

// Slots are added as needed and never taken away, so the column grows by one with each scroll.
// Asking for index 2 in a column of one adds two.
ui::View MatchPanel::SlotAt(int index) {
    const ui::View slots = panel()[kSlots];
    while (slots->childCount() <= index) AddRow(slots, kSlotItem);
    return slots.Child(index);
}

void MatchPanel::ShowRandomPortrait(int index) {
    const auto job = static_cast<JobType>(OmbrixRandom::Range(1, 3));
    const SexType sex = OmbrixRandom::Range(0, 100) < kMaleOdds ? SexType::Male : SexType::Female;
    ShowTexture(SlotAt(index)["Portrait"], GameHelper::GetRoleImage(job, sex), PanelEnum::MatchPanel);
}

void MatchPanel::UpdateMatchPlayer(CrossMatchType type, const std::vector<DefierData>& players) {
    if (type != CrossMatchType::XianMoDaZhan || type != _matchType || players.empty()) return;
    const DefierData& opponent = players.front();
    // `_loadIdx` is the slot on its way in, so the random portrait there is replaced before the
    // scroll ends.
    ShowTexture(SlotAt(_loadIdx)["Portrait"], GameHelper::GetRoleImage(opponent.job, opponent.sex),
                PanelEnum::MatchPanel);
    panel()
        .Text("EnemyGroup/NameLab", opponent.name)
        .Text("EnemyGroup/PowerLab", TextOf(CommonText::kPlayerPower, opponent.fightPower));
    // Only the flag is set; the caption and the cancel button change when the running scroll
    // finishes.
    _isMatchSuccess = true;
}

void MatchPanel::UpdateMatchStatus(MatchStatus status) {
    // Any status other than a started match ends the popup, so no separate case is needed for each
    // outcome.
    if (status != MatchStatus::MatchStart) Close();
}

void MatchPanel::OnCancel() {
    MatchManager::Inst().QuitMatch();
    Close();
}

}  // namespace ombrix
