/*
 * Shows one field boss and lets the player challenge it, redrawing from the scene manager's record
 * whenever a boss update arrives. A full draw fills the conditions, model, ticket, health and
 * drops, then starts two one-second timers, one for the boss's flight and one for its owner's
 * protection. Between draws those timers rewrite just their own labels. A challenge runs through
 * its own checks on the current data before the scene is requested, so it doesn't rely on what was
 * last drawn.
 */
#include "game/view/panels/dungeons/ye_wai_boss_panel.h"

#include "engine/time/ombrix_time.h"
#include "game/battle/battle_unit_manager.h"
#include "game/player/player_unit.h"
#include "game/scene/scene_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/types/battle_records.h"
#include "game/types/panel_data.h"
#include "game/view/panels/dungeons/boss_rules.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kBossTitle{361};
constexpr TextId kConditions{398};  // may challenge; may not
constexpr TextId kFlees{399};      // part 0: not fleeing
constexpr TextId kRefused{400};    // killed; gone
constexpr TextId kOwner{417};
constexpr TextId kClosed{422};
constexpr TextId kOwnsAnother{736};

constexpr u32 kTickMs = 1000;
/// A flight further off than this is not counted down.
constexpr i64 kLongestFlee = 1500;
constexpr u8 kPresent = 0;
constexpr u8 kKilled = 1;
constexpr u8 kGone = 2;

constexpr SceneRuleType kField = SceneRuleType::FieldBoss;

// Looked up afresh at each use, so a draw or a tick works on the current record. It can be null,
// and callers test for that.
BossPtr Record(u32 index) {
    return SceneManager::Inst().GetBossData(kField, index);
}

/// The field boss that the player holds: one with owners, the player its owner and still present. 0 for none.
u32 OwnedBoss(u32 playerID) {
    // The first match wins. Index 0 is kept for "none", which `OnChallenge` relies on.
    for (const u32 index : SceneManager::Inst().GetBossList(kField)) {
        const BossPtr boss = Record(index);
        if (boss && !boss->owerDatas.empty() && boss->owerID == playerID && boss->status == kPresent) return index;
    }
    return 0;
}

}  // namespace

void YeWaiBossPanel::OnStart(const Args& args) {
    if (!MainPlayer()) return;
    if (args.empty()) return Close();
    _showModel = ModelPreview(panel()["ModelShow"]);
    _showModel.Clear();
    _index = args.Get<u32>(0);
    Listen<EventTypes::UpdateSingleBoss>([this](SceneRuleType type, u16 index, u64, u16) {
        // Updates for a single boss are filtered by scene type and index; the general update below
        // redraws regardless of its arguments.
        if (type == kField && index == _index) Draw();
    });
    Listen<EventTypes::UpdateBoss>([this](SceneRuleType, u16) { Draw(); });
    OnClick("Panel/BottomGroup/ChallengeBtn", &YeWaiBossPanel::OnChallenge);
    OnClick("Panel/BottomGroup/LingpaiCount/AddBtn", &YeWaiBossPanel::OnGetTicket);
    Draw();
}

void YeWaiBossPanel::Destroy() {
    _showModel.Clear();
    // Both timers call members of this panel, so they must stop with it.
    CancelTimer(_bossTimerObj);
    CancelTimer(_guishuTimerObj);
}

void YeWaiBossPanel::Draw() {
    const BossPtr boss = Record(_index);
    const DCSceneRuleEx* ex = DataConfigExtraFactory::GetSceneRuleEx(kField, _index);
    const Ref<PlayerUnit> player = MainPlayer();
    // Without the record, the rule or the player nothing is touched, and the panel keeps its last
    // drawing until a later update.
    if (!boss || !ex || !player) return;
    const ui::View bottom = panel()["BottomGroup"];
    const u32 level = GameHelper::GetLevel(ex->needNumerical);
    const DCMonster* monster = DataConfigFactory::GetMonster(boss->monsterID);
    if (monster) bottom.Text("Title/Label", TextOf(kBossTitle, monster->name, level));

    const ItemContainer& bag = player->itemContainer();
    // The level, the ticket and a living boss are all needed. The materials are checked here for
    // display; `OnChallenge` checks them again.
    const bool can = bag.CheckItemByList(ex->needNumerical, false) && bag.CheckItemByList(ex->needMaterials, false) &&
                     boss->hp != 0;
    bottom.Text("BossAttrGroup/EnterLab/Lab", TextPart(kConditions, !can || boss->status == kGone ? 1 : 0))
        .TextColor("BossAttrGroup/EnterLab/Lab",
                   can && boss->status == kPresent ? WidgetColor::kGreen : WidgetColor::kRed)
        .Text("BossAttrGroup/TiaozhanLab/Lab", TextOf(CommonText::kLevel, level));

    // Each draw makes the model anew, so there is only ever one.
    _showModel.Clear();
    if (monster) {
        _showModel.Show(BattleUnitManager::Inst().CreateShowModel(panel()["ModelShow"], BattleUnitType::Monster,
                                                                  boss->monsterID, monster->shape, ModelType::Max,
                                                                  true));
    }

    // Points into the rule's row and is kept for `OnGetTicket`. It is null when the rule asks for
    // no ticket, which hides the counter.
    _material = ex->needMaterials.GetCapital(0);
    bottom.Show("LingpaiCount", _material != nullptr);
    if (_material) {
        // With 1 owned and 3 needed, the 1 takes the lacking colour and the add button shows. With
        // 3 or more the button is hidden.
        const u64 owned = GameHelper::GetMaterialCount(*_material);
        const u32 needed = _material->count.value;
        bottom.Sprite("LingpaiCount", GameHelper::GetItemIcon(*_material, true))
            .Text("LingpaiCount/Lab",
                  Format("[{0}]{1}[-][{2}]/{3}[-]", owned < needed ? TextColor::kLacking : TextColor::kEnough, owned, TextColor::kEnough, needed))
            .Show("LingpaiCount/AddBtn", owned < needed);
    }

    boss::ShowHp(bottom["Hp"], bottom["Hp/Lab"], boss->hp, boss->maxHp);
    const ItemGridOptions drops{.isShowName = false, .isShowCount = true, .isShowTips = true};
    GameHelper::ShowCapitalData(bottom["CertainlyDrop/ScrollView/DropGroup"], ex->showDrops, drops);
    GameHelper::ShowCapitalData(bottom["RareDrop/ScrollView/DropGroup"], ex->firstPassIncomes, drops);

    // The first tick is made by hand, so the label is right at once. The timer starts just once,
    // since `Draw` runs again on each update and would otherwise stack timers.
    TickFlee();
    if (!_bossTimerObj && boss->status == kPresent) _bossTimerObj = Every(kTickMs, &YeWaiBossPanel::TickFlee);
    ShowOwner();
}

void YeWaiBossPanel::TickFlee() {
    const BossPtr boss = Record(_index);
    if (!boss) return;
    // Widened to signed 64 bits, so a time already past gives a negative number and not a huge
    // one.
    const i64 left = i64{boss->deadTime} - OmbrixTime::timestamp();
    // 900 seconds ahead shows as a clock, and so does 1500; at 1501, or at 0 and below, the label
    // takes the text for a boss that isn't fleeing.
    const bool counts = left > 0 && left <= kLongestFlee;
    panel().Text("BottomGroup/BossAttrGroup/TaopaoLab/Lab",
                 counts ? GameHelper::GetDateStr(static_cast<u32>(left), DurationStyle::MinuteClock)
                        : TextPart(kFlees, 0));
}

// Draws the owner's head and starts the protection countdown if the boss is present and has
// owners; otherwise the label names nobody. The first entry of the owners' list stands for them
// all.
void YeWaiBossPanel::ShowOwner() {
    const BossPtr boss = Record(_index);
    if (!boss) return;
    const ui::View owner = panel()["BottomGroup/BossGuishu"];
    if (boss->status == kPresent && !boss->owerDatas.empty()) {
        const PlayerHeadData& first = boss->owerDatas.front();
        owner.Sprite("IconItem/ItemIcon", GameHelper::GetHeadIconRes(first.sex, first.job));
        TickOwner();
        if (!_guishuTimerObj) _guishuTimerObj = Every(kTickMs, &YeWaiBossPanel::TickOwner);
    } else {
        owner.Text("", TextOf(kOwner, TextPart(CommonText::kItemTypeNames, 0)));
    }
}

void YeWaiBossPanel::TickOwner() {
    const BossPtr boss = Record(_index);
    if (!boss || boss->owerDatas.empty() || boss->shieldTime == 0) return;
    const u32 now = OmbrixTime::timestamp();
    const ui::View owner = panel()["BottomGroup/BossGuishu"];
    // The protection ends at this very second: the timer stops and the label returns to the text
    // without an owner.
    if (now >= boss->shieldTime) {
        CancelTimer(_guishuTimerObj);
        owner.Text("", TextOf(kOwner, TextPart(CommonText::kItemTypeNames, 0)));
        return;
    }
    // With 12 seconds left, the owner's name is followed by (12s). The subtraction can't wrap,
    // because the branch above has returned for any time at or past the end.
    const std::string name =
        Format("{0}{1}", boss->owerDatas.front().name, Format("({0}s)", boss->shieldTime - now));
    owner.Text("", TextOf(kOwner, name));
}

// The checks run in order and the first that fails ends the attempt: another boss owned, this boss
// killed or gone, the closing hours, then level and ticket. Each click gives at most one of this
// method's messages.
void YeWaiBossPanel::OnChallenge() {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;
    const u32 owned = OwnedBoss(player->playerID());
    const BossPtr boss = Record(_index);
    if (!boss) return;
    // Owning this very boss is no obstacle. Owning another refuses the challenge even when that
    // boss's name can't be found for the message.
    if (owned != 0 && owned != _index) {
        const BossPtr other = Record(owned);
        const DCSceneRuleEx* ex = DataConfigExtraFactory::GetSceneRuleEx(kField, owned);
        const DCMonster* monster = other ? DataConfigFactory::GetMonster(other->monsterID) : nullptr;
        if (ex && monster) AddBroadcast(TextOf(kOwnsAnother, monster->name, GameHelper::GetLevel(ex->needNumerical)));
        return;
    }
    if (boss->status == kKilled || boss->status == kGone) {
        // Part 0 speaks of a killed boss, part 1 of one that is gone.
        return AddBroadcast(TextPart(kRefused, boss->status == kGone ? 1 : 0));
    }
    SceneManager& scenes = SceneManager::Inst();
    if (scenes.CheckTimeGroup(scenes.GetFiledBossCloseGroupID())) return AddBroadcast(TextOf(kClosed));
    const DCSceneRuleEx* ex = DataConfigExtraFactory::GetSceneRuleEx(kField, _index);
    // The level is tested before the ticket, and the ticket isn't looked at if the level fails.
    if (!ex || !player->itemContainer().CheckItemByList(ex->needNumerical, true) ||
        !player->itemContainer().CheckItemByList(ex->needMaterials, true)) {
        return;
    }
    scenes.RequestSceneRule(kField, _index, true);
}

void YeWaiBossPanel::OnGetTicket() {
    if (!_material) return;
    const u64 owned = GameHelper::GetMaterialCount(*_material);
    const u32 needed = _material->count.value;
    // Carries this boss's index, so the obtaining panel has what it needs to open this same boss
    // again.
    const PanelData wayBack{.panel = PanelEnum::YeWaiBossPanel, .args = {_index}};
    // The last argument is the shortfall: 3 needed and 1 owned gives 2. The comparison keeps it at
    // 0 when enough is owned, where the unsigned subtraction would wrap.
    OpenPanel(PanelEnum::MaterialObtainPanel,
              {u32{_material->id}, u32{_material->subType}, _material->type, Value::Of(wayBack),
               static_cast<u32>(owned < needed ? needed - owned : 0)});
}

}  // namespace ombrix
