// The pagoda, climbed three floors a block, and the short ranking that it shares with the trials.

#include "game/player/player_manager.h"
#include "game/scene/scene_manager.h"
#include "game/social/prompts/challenge_prompts.h"
#include "game/social/rank_list_manager.h"
#include "game/view/panels/dungeons/copy_map_panel.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kTaskTarget{371};
constexpr TextId kRankLine{376};
constexpr TextId kAutoLabels{394};  // off; counting
constexpr TextId kVacant{402};

constexpr i32 kAutoSeconds = 6;
constexpr u32 kFloorsShown = 3;
constexpr u32 kRankRows = 20;

}  // namespace

void CopyMapPanel::InitLinglongBaotaPanel() {
    // Later calls return here, so the page is loaded once and its handlers are not bound a second
    // time.
    if (_baoTaPage) return;
    _baoTaPage = LoadPage(panel()["LinglongBaotaPanelGroup"], "LingLongBaoTaPanelComponent");
    _baoTaAutoChallenge = _baoTaPage.Find<ui::Toggle>("AutoChallenge");
    if (_baoTaAutoChallenge) _baoTaAutoChallenge->SetValue(false);
    _baoTaPage.OnClick("AutoChallenge", this, [this] { OnBaoTaAutoChallenge(); })
        .OnClick("ViewRankBtn", this, [this] { OnOpenRankPanel(); })
        .OnClick("ChallengeBtn", this, [this] { OnBaoTaChallenge(); })
        .OnClick("PagodaBtn", this, [this] { OnOpenBaoTaMall(); });
}

// Drawing starts from the pass count: it picks the block of floors, sets the countdown back to its
// full length, then draws rows, prompt, auto state and ranking. The countdown must be set before
// ShowBaoTaAutoChallenge, which may take the first step at once.
void CopyMapPanel::ShowLinglongBaotaPanel() {
    InitLinglongBaotaPanel();
    const u32 pass = MainNumerical(NumericalType::MiscNumerical, MiscType::LingLongPagodasPassCount);
    _autoTime = kAutoSeconds;
    // The block of three that holds the next floor.
    const u32 first = pass - pass % kFloorsShown + 1;

    const ui::View rows = _baoTaPage["PassMsgGroup"];
    u32 slot = 0;
    for (; slot < kFloorsShown; ++slot) {
        const u32 floor = first + slot;
        const DCSceneRule* rule = DataConfigFactory::GetSceneRule(SceneRuleType::LingLongPagodas, floor);
        const DCSceneRuleEx* ex = DataConfigExtraFactory::GetSceneRuleEx(SceneRuleType::LingLongPagodas, floor);
        const DCMonster* monster = rule ? DataConfigFactory::GetMonster(rule->showMonster) : nullptr;
        const Row row = rows.Child(static_cast<int>(slot));
        // The first floor without config, monster or row ends the block, and slot then holds the
        // number of rows drawn, which the clean-up below starts from.
        if (!ex || !monster || !row) break;
        row->SetActive(true);
        GameHelper::ShowCapitalData(row["TopGroup/RewardGroup"], ex->firstPassIncomes);
        row.Text("TopGroup/PassCount", TextPart(kTaskTarget, 1, rule->index))
            .Show("TopGroup/FinishImg", pass >= rule->index);
        ShowListModel(slot, row["ModelShow"], monster->id);
    }
    // Past the top of the tower the rows go, with their models; the rest of the page is still drawn.
    for (u32 rest = slot; rest < kFloorsShown; ++rest) _listShowModel.at(rest).Clear();
    HideRowsFrom(rows, static_cast<int>(slot));

    _baoTaPage.Show("ChallengeBtn/Prompt",
                    prompt::CangBaoTa(MiscType::LingLongPagodasPassCount, SceneRuleType::LingLongPagodas));
    ShowBaoTaAutoChallenge();
    RequestRankList();
}

// Shared by the button and the countdown. The floor is worked out from the pass count on each
// call, and past the last floor there is no rule, so nothing is sent.
void CopyMapPanel::OnBaoTaChallenge() {
    const u32 next = MainNumerical(NumericalType::MiscNumerical, MiscType::LingLongPagodasPassCount) + 1;
    if (!DataConfigFactory::GetSceneRule(SceneRuleType::LingLongPagodas, next)) return;
    // The toggle's state is stored before the scene is requested, because ShowBaoTaAutoChallenge
    // sets the toggle from the stored flag when the page is drawn again.
    PlayerManager::Inst().SetSceneAutoChallenge(SceneRuleType::LingLongPagodas,
                                                _baoTaAutoChallenge && _baoTaAutoChallenge->value());
    SceneManager::Inst().RequestSceneRule(SceneRuleType::LingLongPagodas, next, true);
}

void CopyMapPanel::ShowBaoTaAutoChallenge() {
    // A step may still be pending from an earlier draw; left running, it would count down
    // alongside the new one.
    CancelTimer(_autotimerObj);
    const bool on = PlayerManager::Inst().GetSceneAutoChallenge(SceneRuleType::LingLongPagodas);
    if (_baoTaAutoChallenge) _baoTaAutoChallenge->SetValue(on);
    if (on) {
        ShowBaoTaAutoTime();
    } else {
        _baoTaPage.Text("TimeLab", TextPart(kAutoLabels, 0));
        _autoTime = kAutoSeconds;
    }
}

// One step of the countdown, which schedules the next. It subtracts before it draws, so from 6 the
// label goes 5, 4, 3, 2, 1, and the sixth step reaches 0 and makes the challenge.
void CopyMapPanel::ShowBaoTaAutoTime() {
    // Without the label no further step is scheduled, and the countdown ends without a challenge.
    if (!_baoTaPage.Optional("TimeLab")) return;
    --_autoTime;
    const bool on = PlayerManager::Inst().GetSceneAutoChallenge(_sceneType);
    _baoTaPage.Text("TimeLab", on ? TextPart(kAutoLabels, 1, _autoTime) : TextPart(kAutoLabels, 0, 0));
    if (_autoTime < 1) {
        OnBaoTaChallenge();
        _baoTaPage.Text("TimeLab", TextPart(kAutoLabels, 0));
        CancelTimer(_autotimerObj);
        return;
    }
    _autotimerObj = After(kAutoStepMs, &CopyMapPanel::ShowBaoTaAutoTime);
}

// Flips the stored flag and lets the redraw set the toggle from it, so the flag decides and the
// control follows.
void CopyMapPanel::OnBaoTaAutoChallenge() {
    PlayerManager& players = PlayerManager::Inst();
    players.SetSceneAutoChallenge(SceneRuleType::LingLongPagodas,
                                  !players.GetSceneAutoChallenge(SceneRuleType::LingLongPagodas));
    ShowBaoTaAutoChallenge();
}

void CopyMapPanel::OnOpenRankPanel() {
    // CustomsRankPanel::OnStart reads this argument as the type of ranking to show.
    OpenPanel(PanelEnum::CustomsRankPanel, {_subType});
}

void CopyMapPanel::OnOpenBaoTaMall() {
    OpenPanel(PanelEnum::SingleMallPanel, {MallID::BaoTa});
}

void CopyMapPanel::RequestRankList() {
    // A ranking that already has entries is drawn as it is, without a request. Otherwise the
    // request goes out and the rows are drawn vacant until UpdateRankList draws them again.
    const RankList* list = RankListManager::Inst().GetRankList(_type, _subType);
    if (IsShown(CopyMapTabType::LingLongBaoTa)) {
        _rankGrid = _baoTaPage["RankGroup"];
    } else if (IsShown(CopyMapTabType::YongChuangTianYa) || IsShown(CopyMapTabType::XiangYaoChuMo)) {
        _rankGrid = _tianTingPage["RankGroup"];
    }
    if (list && !list->empty()) return ShowRankGroup(_rankGrid);

    // Asked once a showing; the answer only draws.
    RankListManager::Inst().RequestRankListData(_type, _subType, 0, kRankRows);
    ShowRankGroup(_rankGrid);
}

void CopyMapPanel::ShowRankGroup(NodeRef holder) {
    const RankList* list = RankListManager::Inst().GetRankList(_type, _subType);
    // Goes by the rows of the page, not by the list, so a short or absent list still fills them:
    // with two entries, the third row shows rank 3 as vacant.
    ForEachRow(holder, [list](Row row, int index) {
        if (list && index < static_cast<int>(list->size()) && (*list)[index]) {
            const RankListData& entry = *(*list)[index];
            row.Text("", TextOf(kRankLine, entry.rankIdx, entry.name))
                .Text("Lab", TextPart(kTaskTarget, 0, entry.extraLevel));
        } else {
            row.Text("", TextOf(kRankLine, index + 1, TextOf(kVacant))).Text("Lab", "");
        }
    });
}

void CopyMapPanel::UpdateRankList(RankListArea, RankListType type) {
    // _rankGrid belongs to the page on show, so a ranking of another type must not be drawn into
    // it.
    const bool shown = (type == RankListType::Tower && IsShown(CopyMapTabType::LingLongBaoTa)) ||
                       (type == RankListType::TianTing && IsShown(CopyMapTabType::YongChuangTianYa)) ||
                       (type == RankListType::XiangYaoChuMo && IsShown(CopyMapTabType::XiangYaoChuMo));
    if (shown && _rankGrid) ShowRankGroup(_rankGrid);
}

}  // namespace ombrix
