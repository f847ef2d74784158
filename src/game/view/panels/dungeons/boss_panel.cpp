/*
 * Shows the bosses on five tabs and starts fights and sweeps from their rows. ShowTab draws the
 * page of the current tab, except that the field bosses are only requested there and drawn when
 * UpdateBoss reports them. UpdateNumerical redraws lists after the player's counts change. The
 * personal list goes through ShowSharedBossList, which picks the rules, and ShowSharedBossRow,
 * which fills a row and leaves its model to ShowRowModel. Models are kept by row in
 * `_showModelList` until Destroy, so a redraw need not build them again.
 */
#include "game/view/panels/dungeons/boss_panel.h"

#include <array>

#include "game/battle/battle_unit_manager.h"
#include "game/player/guide_manager.h"
#include "game/player/open_function_manager.h"
#include "game/player/player_unit.h"
#include "game/scene/scene_manager.h"
#include "game/view/panels/dungeons/boss_rules.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"
#include "host/ui/scroll_view.h"

namespace ombrix {
namespace {

using Tab = BossTabType;

constexpr TextId kTitles{3014};
constexpr TextId kBossTitle{361};
constexpr TextId kEntriesLeft{362};
constexpr TextId kNeedsLevel{363};
constexpr TextId kDropCaptions{410};  // personal; others
constexpr TextId kNeedsLevelAndVip{411};
constexpr TextId kRapidLabels{688};  // personal; others

constexpr u32 kChallengeGuide = 122;
/// A personal boss is swept once it has been fought more than this many times; other bosses after one fight.
constexpr u32 kPersonalFightsBeforeSweeps = 3;
constexpr u32 kFightsBeforeSweeps = 1;
constexpr float kDropScale = 0.8f;
constexpr ClipShift kSharedClip{.lowerLeft = {0, 65}, .upperRight = {0, 50}};

// In the order of the toggles, since OnStart pairs the two by position.
constexpr std::array kTabDots{PromptType::GeRenBossTab, PromptType::QuanMinBossTab, PromptType::YeWaiBossTab,
                              PromptType::ZhiZunBossTab, PromptType::XianShanXunBaoTab};

}  // namespace

// The strings are the names by which the two methods are looked up, so they must stay as they are
// even if a method is renamed. The base's own description comes first.
void BossPanel::Describe(ClassBuilder<BossPanel> type) {
    OmbrixUIPanel::Describe(type);
    type.Handler("OnLookSkillRecord", &BossPanel::OnLookSkillRecord)
        .Handler("OnOpenBoxSelectPanel", &BossPanel::OnOpenBoxSelectPanel);
}

void BossPanel::OnCreate() {
    // These two views are found at creation, while `_geRenBossView` stays empty until its tab is
    // first shown. UpdateNumerical tests the views before it redraws.
    _yeWaiBossView = panel()["YeWaiBossGroup/YeWaiBossPanelComponent/ScrollView"];
    _zhiZunBossView = panel()["ZhiZunBossGroup/ZhiZunBossPanelComponent/ScrollView"];
}

void BossPanel::OnStart(const Args& args) {
    // The tab that the opener names is shown without its unlock check.
    _tabs.Bind(panel()["ToggleScrollView/TogglesGroup"], args.Get(0, Tab::GeRenBoss), [this] { ShowTab(); });
    _tabs.SetGuard([this](Tab tab) { return CanOpenTab(tab); });

    // The listeners stand before the first ShowTab, because that may already send the field boss
    // request whose answer arrives as an event.
    Listen<EventTypes::UpdateBoss>(&BossPanel::UpdateBoss);
    Listen<EventTypes::UpdateNumerical>(&BossPanel::UpdateNumerical);
    ShowTab();
    ForEachRow(panel()["ToggleScrollView/TogglesGroup"], [this](Row tab, int index) {
        // A toggle beyond the five dots gets none, rather than reading past the array.
        if (index < static_cast<int>(kTabDots.size())) AddPromptPoint(kTabDots[index], tab, 0, 0);
    });
    // Comes after ShowTab, as it looks for the first row of the list built there.
    AddGuide();
}

void BossPanel::Destroy() {
    CancelTimer(_bossTimerObj);
    CancelTimer(_bossTiredTimerObj);
    CancelTimer(_boxTimerObj);
    for (RowModel& model : _showModelList) model.preview.Clear();
    _showModelList.clear();
}

void BossPanel::OnClosePanel() {
    UIManager::Inst().ClosePanel(PanelEnum::BossPanel, true);
}

// The guard for taps on the tabs. Personal and supreme bosses have no unlock here and always pass.
bool BossPanel::CanOpenTab(Tab tab) const {
    switch (tab) {
        case Tab::QuanMinBoss: return OpenFunction(OpenFuncType::AllBoss, true);
        case Tab::YeWaiBoss: return OpenFunction(OpenFuncType::FieldBoss, true);
        case Tab::XianShanXunBao: return OpenFunction(OpenFuncType::XianShanXunBao, true);
        default: return true;
    }
}

void BossPanel::ShowTab() {
    _tabs.ShowPage(panel(),
                   {"GeRenBossGroup", "QuanMinBossGroup", "YeWaiBossGroup", "ZhiZunBossGroup", "XianShanXunBaoGroup"});
    switch (_tabs.current()) {
        case Tab::GeRenBoss:
            _geRenBossView = panel()["GeRenBossGroup/GeRenBossComponent/ScrollView"];
            ShowGeRenBossList();
            break;
        case Tab::QuanMinBoss: ShowQuanMinBossTab(); break;
        // Nothing is drawn yet: the list follows in UpdateBoss, provided that this tab is still
        // the one shown.
        case Tab::YeWaiBoss: SceneManager::Inst().RequestAllBossData(SceneRuleType::FieldBoss, 0); break;
        case Tab::ZhiZunBoss: ShowZhiZunBossList(); break;
        case Tab::XianShanXunBao: ShowXianShanPage(); break;
        default: break;
    }
    panel().Text("TitleLab", TextPart(kTitles, _tabs.current()));
}

// Hangs the challenge guide on the first personal boss, and only if the player could fight it now.
// With another guide running, the personal tab not shown, or no active first row, nothing is
// added.
void BossPanel::AddGuide() {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player || player->guideID() != kChallengeGuide || !_geRenBossView) return;
    const Row first = Row(_geRenBossView)["Grid"].Child(0);
    if (!first || !first->active()) return;
    // ShowSharedBossList binds this index, and does so just for the list filtered by level, which
    // is the personal one.
    const auto index = OmbrixParamBinder::GetParam<u16>(first);
    const DCSceneRuleEx* ex = DataConfigExtraFactory::GetSceneRuleEx(SceneRuleType::PersonalBoss, index);
    if (ex && player->itemContainer().CheckItemByList(ex->needNumerical, false)) {
        GuideManager::Inst().AddGuide(kChallengeGuide, first["TopGroup/ChallengeBtn"]);
    }
}

void BossPanel::UpdateNumerical(NumericalType type, Subtype subType) {
    if (type == NumericalType::RuleEnterCount) {
        // The rule type is above the low eight bits and the index in them: 1283 is type 5, index
        // 3. The index is dropped, because the whole list is drawn again.
        switch (static_cast<SceneRuleType>(subType >> 8)) {
            case SceneRuleType::PersonalBoss:
                if (_geRenBossView) ShowGeRenBossList();
                break;
            case SceneRuleType::ExtremeBoss:
                if (_zhiZunBossView) ShowZhiZunBossList();
                break;
            case SceneRuleType::XianShanXunBao:
                if (_xianShanBossView) ShowXianShanBossList();
                break;
            default: break;
        }
    } else if (type == NumericalType::MiscNumerical) {
        // Three separate counts feed the treasure box area, and a change of any one redraws it.
        // While the tab is hidden the change is passed over.
        const bool isBox = subType == MiscType::XianShanBox || subType == MiscType::XianShanBoxTime ||
                           subType == MiscType::XianShanAcquared;
        if (isBox && IsShown(Tab::XianShanXunBao)) ShowBoxArea();
        // The count sits on the world page, which is only drawn while it shows.
        if (subType == MiscType::AllPeopleBossCount && IsShown(Tab::QuanMinBoss)) ShowChallengeCount();
    }
}

// Only a list on show is redrawn. The field bosses lose nothing by that, as ShowTab asks for their
// data again each time.
void BossPanel::UpdateBoss(SceneRuleType type, u16) {
    if (type == SceneRuleType::AllPeopleBoss && IsShown(Tab::QuanMinBoss)) ShowQuanMinBossList();
    if (type == SceneRuleType::FieldBoss && IsShown(Tab::YeWaiBoss)) ShowYeWaiBossList();
}

void BossPanel::ResetList(NodeRef scrollView) {
    // A node that is not a scroll view is passed over without effect.
    if (const Ref<ui::ScrollView> view = NodeAs<ui::ScrollView>(scrollView)) view->ResetPosition();
}

// The personal bosses, and the row they share with the supreme bosses and the treasure hunt

void BossPanel::ShowGeRenBossList() {
    ShowSharedBossList(SceneRuleType::PersonalBoss, _geRenBossView, true);
}

// Chooses the rules first and fills the rows afterwards, so that the number of rows matches the
// rules that are shown. With `levelFilter` a boss above the player's level gets no row, and
// without a main player the list is empty. Each call also returns the list to its start.
void BossPanel::ShowSharedBossList(SceneRuleType type, NodeRef scrollView, bool levelFilter) {
    if (!scrollView) return;
    ResetList(scrollView);
    const Ref<PlayerUnit> player = MainPlayer();
    std::vector<const DCSceneRule*> shown;
    for (const DCSceneRule* rule : SceneManager::Inst().GetGeRenBossList(type, false)) {
        const DCSceneRuleEx* ex = rule ? DataConfigExtraFactory::GetSceneRuleEx(rule->type, rule->index) : nullptr;
        // ShowSharedBossRow cannot fill a row without the extra entry, so such a rule must not get
        // one.
        if (!ex) continue;
        if (levelFilter && (!player || player->level() < GameHelper::GetLevel(ex->needNumerical))) continue;
        shown.push_back(rule);
    }
    // Rules left out leave no row of an earlier build behind.
    FillRows(Row(scrollView)["Grid"], "GeRenBossItem", shown, [this, levelFilter, scrollView](Row row, auto rule) {
        // AddGuide reads this index back from the first row.
        if (levelFilter) OmbrixParamBinder::BindParams(row, {rule->index});
        ShowSharedBossRow(row, *rule, scrollView);
    });
}

// Fills every part of the row on each call, since a row may have held another boss before. The
// buttons, the labels and the cost all follow from two facts: whether the conditions are met, and
// how many entries are used and left.
void BossPanel::ShowSharedBossRow(Row row, const DCSceneRule& rule, NodeRef scrollView) {
    const DCSceneRuleEx* ex = DataConfigExtraFactory::GetSceneRuleEx(rule.type, rule.index);
    const Ref<PlayerUnit> player = MainPlayer();
    if (!ex || !player) return;
    const bool isPersonal = rule.type == SceneRuleType::PersonalBoss;
    const boss::Entries entries = boss::EntriesOf(rule);
    const bool met = player->itemContainer().CheckItemByList(ex->needNumerical, false);
    const u32 level = GameHelper::GetLevel(ex->needNumerical);

    if (const DCMonster* monster = DataConfigFactory::GetMonster(rule.showMonster)) {
        // A supreme boss goes by its name alone; its level stands in the condition label below,
        // next to the VIP level.
        row.Text("BottomGroup/Title/Lab", rule.type == SceneRuleType::ExtremeBoss
                                              ? monster->name
                                              : TextOf(kBossTitle, monster->name, level));
        ShowRowModel(row, monster->id, scrollView,
                     rule.type == SceneRuleType::XianShanXunBao ? boss::kTreasureClip : kSharedClip);
    }
    row.Text("TopGroup/DropLab", TextPart(kDropCaptions, isPersonal ? 0 : 1));

    // The cost shown is the last ticket in the bag, else the first of the costs.
    const ConfigCapital* cost = ex->needMaterials.GetCapital(0);
    // The loop runs to the end, so a later ticket wins: with the first and second of three in the
    // bag, the second is shown. With none in the bag the first cost stays.
    for (const ConfigCapital* material : ex->needMaterials.capitals()) {
        if (material->type == CapitalType::Item && player->itemContainer().GetItemCount(material->id) > 0) {
            cost = material;
        }
    }
    if (cost) ShowCost(row["TopGroup/Capital/Icon"], row["TopGroup/Capital/Num"], *cost);

    row.Text("TopGroup/CountLab", TextOf(kEntriesLeft, entries.left()))
        .Show("TopGroup/ConditionLab", !met)
        .Show("TopGroup/Prompt", met && !entries.usedUp())
        .Show("TopGroup/Kill", entries.usedUp());

    const u32 fightsBeforeSweeps = isPersonal ? kPersonalFightsBeforeSweeps : kFightsBeforeSweeps;
    // At 3 entries a personal boss still offers the challenge, at 4 the sweep.
    const bool canSweep = !entries.usedUp() && entries.entered > fightsBeforeSweeps && met;
    // The sweep and the challenge exclude each other. With the conditions unmet or the entries
    // used up neither is shown, and the condition label or the kill mark tells why.
    row.Text("TopGroup/RapidBtn/Label", TextPart(kRapidLabels, isPersonal ? 0 : 1))
        .Show("TopGroup/RapidBtn", canSweep)
        .Show("TopGroup/ChallengeBtn", met && !entries.usedUp() && !canSweep);
    if (rule.type == SceneRuleType::ExtremeBoss) {
        row.Text("TopGroup/ConditionLab",
                 TextOf(kNeedsLevelAndVip, level, GameHelper::GetLevel(ex->needNumerical, NumericalType::VIPLevel)));
    } else {
        row.Text("TopGroup/ConditionLab", TextOf(kNeedsLevel, level));
    }

    // The click handlers outlive this call, so they capture a pointer to the table's rule by value
    // and not the reference parameter.
    const DCSceneRule* bound = &rule;
    OmbrixParamBinder::BindParams(row["TopGroup/ChallengeBtn"], {bound});
    OmbrixParamBinder::BindParams(row["TopGroup/RapidBtn"], {bound});
    row.OnClick("TopGroup/ChallengeBtn", this, [this, bound] { OnChallenge(bound); })
        .OnClick("TopGroup/RapidBtn", this, [bound] { OnRapid(bound); })
        .Show("TopGroup/Capital", rule.type == SceneRuleType::ExtremeBoss && !entries.usedUp() && met);

    const Row drops = row["TopGroup/DropItemGroup"];
    // Only the width and height shrink; the depth scale is kept as it was.
    const Vec3 scale = drops->localScale();
    drops->SetLocalScale({kDropScale, kDropScale, scale.z});
    GameHelper::ShowCapitalData(drops, ex->showDrops, {.isShowName = false, .isShowCount = true, .isShowTips = true});
}

// Checks again what the row showed, because the bag or the level may have changed since it was
// drawn. Conditions come before costs, and the scene is requested only when both hold.
void BossPanel::OnChallenge(const DCSceneRule* rule) {
    const DCSceneRuleEx* ex = rule ? DataConfigExtraFactory::GetSceneRuleEx(rule->type, rule->index) : nullptr;
    const Ref<PlayerUnit> player = MainPlayer();
    if (!ex || !player) return;
    // The guide asked for the tap alone, so it ends even if a check below then refuses the fight.
    if (player->guideID() == kChallengeGuide) GuideManager::Inst().FinishGuide();
    if (!player->itemContainer().CheckItemByList(ex->needNumerical, true)) return;
    if (!player->itemContainer().CheckItemByList(ex->needMaterials, true)) return;
    SceneManager::Inst().RequestSceneRule(rule->type, rule->index, true);
}

void BossPanel::OnRapid(const DCSceneRule* rule) {
    if (!rule) return;
    switch (rule->type) {
        // One request sweeps the personal bosses; the server picks which.
        case SceneRuleType::PersonalBoss: return SceneManager::Inst().RequestRapid(SceneRuleType::PersonalBoss, 0);
        case SceneRuleType::ExtremeBoss:
        // These are swept one boss at a time, so the index goes along.
        case SceneRuleType::XianShanXunBao: return SceneManager::Inst().RequestRapid(rule->type, rule->index);
        default: return;
    }
}

void BossPanel::OnLookSkillRecord(Ref<Node> control) {
    // The parameter has to be bound as this same pointer type. A control that carries no rule
    // opens nothing.
    const auto rule = OmbrixParamBinder::GetParam<const DCSceneRule*>(control);
    if (rule) OpenPanel(PanelEnum::BossPromptPanel, {BossPromptType::SkillRecord, rule});
}

// Gives the row's holder the model of its boss, building it only when the boss has changed or no
// model stands. The holder is the key, so each row has a single entry in `_showModelList`, however
// often the list is drawn. A row without a holder is left without a model.
void BossPanel::ShowRowModel(Row row, u16 monsterID, NodeRef scrollView, ClipShift clip) {
    const Ref<Node> holder = row["ModelShow"];
    if (!holder) return;
    auto kept = std::ranges::find(_showModelList, holder, &RowModel::holder);
    if (kept == _showModelList.end()) {
        // Inserting may move the vector's elements, so the iterator is taken anew from the result.
        kept = _showModelList.insert(_showModelList.end(), {.holder = holder, .preview = ModelPreview(holder)});
    }
    // A list that sorts again hands a row another boss: its model goes with it.
    if (kept->monsterID != monsterID || !kept->preview.model()) {
        const DCMonster* monster = DataConfigFactory::GetMonster(monsterID);
        // An unknown monster leaves the entry untouched, with its old id, so the next draw tries
        // again.
        if (!monster) return;
        kept->preview.Show(BattleUnitManager::Inst().CreateShowModel(holder, BattleUnitType::Monster, monsterID,
                                                                     monster->shape, ModelType::Max, false));
        kept->monsterID = monsterID;
    }
    // Done for a kept model too, not just for a new one, so that each draw sets the clip given for
    // this list.
    ClipToScrollView(kept->preview.model(), scrollView, clip);
}

}  // namespace ombrix
