// The expedition's road: the stages as a map, their chests, the figures on the way, the reset and the blessings won.

#include <algorithm>

#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/scene/sound_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/view/panels/dungeons/expedition_line_up.h"
#include "game/view/panels/dungeons/mao_xian_panel.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

using expedition::Prices;
using expedition::Request;

using M = MiscType;

// Text numbers of the messages and labels used below, where a row in several parts is read by
// part, counted from 0.
constexpr TextId kStagePassed{684};
constexpr TextId kStageLocked{581};
constexpr TextId kChestOpened{558};
constexpr TextId kChestsFirst{686};
constexpr TextId kResetPrices{691};  // for a price; free
constexpr TextId kVipForMore{692};
constexpr TextId kBuffSummary{694};
constexpr TextId kChestPreview{695};
constexpr TextId kResetCount{698};
/// The part of the reward window's title that names an expedition chest.
constexpr i32 kChestTitle = 3;

constexpr UIConfigType kStageRows{920};
/// What the first band of a stage says waits there.
constexpr u32 kChestStage = 0;
/// The scholar's offer once it has been taken.
constexpr u32 kOfferTaken = 1;

/// The map's items that carry a figure, and the figure's slot.
constexpr int kFirstZhuFuItem = 3;
// Item indexes count from 0 while stages count from 1, so items 3, 6 and 8 stand for stages 4, 7
// and 9.
constexpr int kShuShengItem = 6;
constexpr int kSecondZhuFuItem = 8;
// Slots index `_listShowModel` through `at()`, so that list must hold at least three entries.
constexpr size_t kFirstZhuFuSlot = 0;
constexpr size_t kShuShengSlot = 1;
constexpr size_t kSecondZhuFuSlot = 2;
constexpr std::string_view kZhuFuLook = "1000";
constexpr std::string_view kShuShengLook = "1105";

/// How far the map scrolls: the current stage is brought to this distance from the map's start.
constexpr float kScrollSpan = 841;
/// The figures stay this far inside the map's left and right edges.
constexpr ClipShift kMapClip{{2, 0}, {-2, 0}};
// The two heights between which the marker over the current stage bobs.
constexpr float kMarkerLowY = 30;
constexpr float kMarkerHighY = 40;

u32 Misc(M type) {
    return MainNumerical(NumericalType::MiscNumerical, type);
}

// The number of stages passed, counted from the first. The next stage to fight is therefore
// `Passed() + 1`, and its map item has the index `Passed()`.
u32 Passed() {
    return Misc(M::XiYouYuanZhengLevel);
}

// One bit for each stage, stage 1 in bit 0: a value of 5 (binary 101) means that the chests of
// stages 1 and 3 are taken. The test for `stage >= 1` comes first because stage 0 would ask for
// bit -1.
bool IsClaimed(u32 stage) {
    return stage >= 1 && GameHelper::BitOne(Misc(M::ExpeditionAskReward), static_cast<i32>(stage - 1));
}

// The key joins stage and band, so stage 4 with band 2 is row 402. Bands must stay below 100, or
// they would run into the rows of the next stage.
const DCDynamic* BandOf(u32 stage, u32 band) {
    return DataConfigFactory::GetDynamic(DynamicDataType::XiYouYuanZhengBox, stage * 100 + band);
}

/// The band of a stage's chest that suits a level; null when none does.
const DCDynamicEx* ChestFor(u32 stage, u32 level) {
    // The number of bands isn't known beforehand: the loop ends at the first band that lacks
    // either row. Bands must therefore be numbered from 1 without a gap, since those behind a gap
    // are never reached.
    for (u32 band = 1;; ++band) {
        const DCDynamic* row = BandOf(stage, band);
        const DCDynamicEx* ex =
            DataConfigExtraFactory::GetDynamicEx(DynamicDataType::XiYouYuanZhengBox, stage * 100 + band);
        if (!row || !ex) return nullptr;
        // A row with `useMax` has no upper end. Otherwise the range is half open: 30 to 40 takes
        // levels 30 to 39, and level 40 belongs to the next band.
        const bool matches = row->useMax ? level >= row->minValue : row->minValue <= level && level < row->maxValue;
        if (matches) return ex;
    }
}

// The allowance comes from the player's VIP level. Without a player it is 0, so the label shows
// none left and a reset is refused.
u32 ResetsAllowed() {
    const Ref<PlayerUnit> player = MainPlayer();
    return player ? PlayerManager::GetVipPrivilege(PrivilegeType::XiYouYuanZhengResetCount, player->vipLevel()) : 0;
}

/// Resets left, never below 0.
u32 ResetsLeft() {
    // Signed 64-bit arithmetic, because unsigned subtraction would wrap: 2 allowed and 3 used
    // gives -1 here, which the next line raises to 0, and not 4294967295.
    const i64 left = i64{ResetsAllowed()} - Misc(M::ExpeditionAskReset);
    return static_cast<u32>(std::max<i64>(left, 0));
}

}  // namespace

// Tells whether a passed stage still has a chest to take. The kind of a stage is read from its
// first band, so stages of another kind and stages without a row are skipped. The answer drives
// the claim-all button and blocks a reset.
bool MaoXianPanel::IsRewardPending() {
    const u32 passed = Passed();
    for (u32 stage = 1; stage <= passed; ++stage) {
        const DCDynamic* first = BandOf(stage, 1);
        if (first && first->dataValue == kChestStage && !IsClaimed(stage)) return true;
    }
    return false;
}

void MaoXianPanel::ShowYuanZhengPanel() {
    // The page is loaded and its buttons are bound on the first showing; later calls just redraw
    // the map and play the sound again.
    if (!_yuanZhengPanel) {
        _yuanZhengPanel = LoadPage(panel()["YuanZhengGroup"], "YuanZhengMapComponent");
        _yuanZhengPanel.OnClick("BtnGoup/RuleTipsBtn", this, [this] { OnShowRuleTips(); })
            .OnClick("BtnGoup/LookTeamBtn", [] { OpenPanel(PanelEnum::YuanZhengTeamPanel); })
            .OnClick("BtnGoup/ExchangeRewardBtn", [] { OpenPanel(PanelEnum::SingleMallPanel, {MallID::YuanZheng}); })
            .OnClick("BtnGoup/ResetBtn", this, [this] { OnOpenReset(); })
            .OnClick("BtnGoup/BuffBtn", this, [this] { OnOpenBuffTips(); })
            .OnClick("BtnGoup/BtnAll", this, [this] { OnClaimAll(); });
    }
    ShowMap();
    SoundManager::Inst().PlayNpcSound(SoundType::YuanZheng);
}

// Redraws the whole map, figures included, and scrolls it to the current stage. When just the
// chests have changed, `ShowChests` does less and leaves the scroll position alone.
void MaoXianPanel::ShowMap() {
    ForEachRow(_yuanZhengPanel["ScrollView/MapItemGroup"], [this](Row item, int index) {
        const DCUiConfig* row = DataConfigFactory::GetUiConfig(kStageRows, static_cast<u16>(index + 1));
        if (!row) return;
        item.Text("MapNameImg/MapName", row->name);
        ShowMapItem(item, index);
    });
    ScrollToStage(Passed());
    // Must follow the loop over the items: that loop makes the scholar's model anew, and this call
    // then hides it if his offer is taken.
    ShowShuShengModel();
    ShowResetLabel();
    ShowLookTeamPrompt();
    _yuanZhengPanel.Show("BtnGoup/BtnAll", IsRewardPending());
}

void MaoXianPanel::ShowMapItem(Row item, int index) {
    const u32 passed = Passed();
    const auto stage = static_cast<u32>(index + 1);
    // With 4 stages passed, items 0 to 3 are passed and item 4, which is stage 5, is the current
    // one. Once every stage is passed no item matches.
    const bool isCurrent = static_cast<u32>(index) == passed;
    item.Show("PassedImg", passed >= stage).Show("PlayerImg", isCurrent).Hide("ArrowImg");
    if (const auto texture = NodeAs<ui::Graphic>(item)) texture->SetTint(GameHelper::GetEnableColor(passed < stage));
    ShowChest(item, index);
    if (isCurrent) Bob(item["PlayerImg"], kMarkerLowY, kMarkerHighY);

    if (item.Optional("ModelShow")) {
        if (index == kFirstZhuFuItem || index == kSecondZhuFuItem) {
            const bool first = index == kFirstZhuFuItem;
            // `first` picks the model's slot here, and on a click it tells the blessing panel
            // which of the two figures was chosen.
            ShowModel(first ? kFirstZhuFuSlot : kSecondZhuFuSlot, item);
            item.OnClick("ZhuFuImg", this, [this, stage, first] { OnClickZhuFu(stage, first); });
        } else if (index == kShuShengItem) {
            ShowModel(kShuShengSlot, item);
            item.OnClick("ShuShengImg", this, [this, stage] { OnClickShuSheng(stage); });
        }
    }
    // The handler keeps just the stage number; progress is read again at the click, so an earlier
    // drawing doesn't decide the outcome.
    item.OnClick(this, [this, stage] { OnClickStage(stage); });
}

void MaoXianPanel::ShowChest(Row item, int index) {
    const ui::View chest = item.Optional("RewardImg");
    if (!chest) return;
    const auto stage = static_cast<u32>(index + 1);
    const bool claimed = IsClaimed(stage);
    // The empty path means the chest's own node. The prompt shows while the stage is passed and
    // its chest is not yet taken.
    chest.Sprite("", claimed ? "ImgBaoxiang02" : "ImgBaoxiang01").Show("prompt", Passed() >= stage && !claimed);
    chest.OnClick(this, [this, stage] { OnClickChest(stage); });
}

void MaoXianPanel::ShowChests() {
    ForEachRow(_yuanZhengPanel["ScrollView/MapItemGroup"], [this](Row item, int index) { ShowChest(item, index); });
    _yuanZhengPanel.Show("BtnGoup/BtnAll", IsRewardPending());
}

void MaoXianPanel::ScrollToStage(u32 passed) {
    const ui::View items = _yuanZhengPanel["ScrollView/MapItemGroup"];
    const int count = items->childCount();
    // The count of passed stages serves as the index of the current item. When it reaches the
    // number of items there is no current one, and the first item is used.
    const Row current = items.Child(static_cast<i64>(passed) < count ? static_cast<int>(passed) : 0);
    if (!current) return;
    // An item at x 300 gives an offset of 541. One at x 900 would give -59 and is held at 0, so
    // the map never moves beyond its span.
    const float offset = std::clamp(kScrollSpan - current->localPosition().x, 0.0f, kScrollSpan);

    const Ref<ui::Panel> view = _yuanZhengPanel.Find<ui::Panel>("ScrollView");
    const Vec3 at = view->node().localPosition();
    view->node().SetLocalPosition({offset, at.y, at.z});
    // The clip moves as far as the node but the other way, so the visible window stays in place
    // while the items slide under it.
    view->SetClipOffset({-offset, view->clipOffset().y});
}

void MaoXianPanel::ShowModel(size_t slot, Row item) {
    ModelPreview& model = _listShowModel.at(slot);
    // The slot's former model is removed before its handle is replaced, so redrawing the map
    // doesn't pile up figures.
    model.Clear();
    model = ModelPreview(item["ModelShow"]);
    const bool isShuSheng = slot == kShuShengSlot;
    const Ref<Node> shown = isShuSheng ? model.ShowLook(kShuShengLook, ModelType::Attackers)
                                       : model.ShowLook(kZhuFuLook, ModelType::Spirits);
    ClipToScrollView(shown, _yuanZhengPanel["ScrollView"], kMapClip);
}

void MaoXianPanel::ShowShuShengModel() {
    // The slot has no model until its item has been drawn, hence the test.
    if (const Ref<Node> model = _listShowModel.at(kShuShengSlot).model()) {
        model->SetActive(Misc(M::ExpeditionAskGoodsID) != kOfferTaken);
    }
}

void MaoXianPanel::ShowResetLabel() {
    if (!_yuanZhengPanel) return;
    const u32 allowed = ResetsAllowed();
    // The prompt needs three things at once: no chest waiting, at least the configured number of
    // stages passed, and a reset left. The label itself shows resets left and allowed, such as 1
    // and 2 after one of two is used.
    const bool canReset = !IsRewardPending() &&
                          Passed() >= GameConstant::GetValue(ConstantType::ExpeditionAskMaxLevel) &&
                          Misc(M::ExpeditionAskReset) < allowed;
    _yuanZhengPanel.Text("BtnGoup/ResetBtn/Label", TextOf(kResetCount, ResetsLeft(), allowed))
        .Show("BtnGoup/ResetBtn/Prompt", canReset);
}

void MaoXianPanel::ShowLookTeamPrompt() {
    if (!_yuanZhengPanel || !MainPlayer()) return;
    _yuanZhengPanel.Show("BtnGoup/LookTeamBtn/Prompt", expedition::AnyFreeSlot(expedition::AssistTypeList()));
}

// With 4 stages passed, stage 5 asks the server for its enemy, stages 1 to 4 answer that they are
// passed, and stage 6 and later that they are locked.
void MaoXianPanel::OnClickStage(u32 stage) {
    const u32 passed = Passed();
    if (stage == passed + 1)
        return Request(NumericalType::ClientUseUpdate, ClientUseUpdateType::QueryExpeditionEnemy, 0);
    AddBroadcast(TextOf(stage <= passed ? kStagePassed : kStageLocked));
}

void MaoXianPanel::OnClickChest(u32 stage) {
    // Tested before progress, so that a chest already taken gives a message and no second request.
    if (IsClaimed(stage)) return AddBroadcast(TextOf(kChestOpened));
    if (Passed() >= stage) return Request(NumericalType::MiscNumerical, M::ExpeditionAskReward, stage);
    // A chest further on is looked at; without a band for the player's level the server is asked and answers.
    const Ref<PlayerUnit> player = MainPlayer();
    const DCDynamicEx* chest = player ? ChestFor(stage, player->level()) : nullptr;
    if (!chest) return Request(NumericalType::MiscNumerical, M::ExpeditionAskReward, stage);
    // The reward list is handed over as a pointer into the configuration row, not as a copy.
    OpenPanel(PanelEnum::RewardShowPanel, {&chest->secondCapitals, TextOf(kChestPreview), u16{0}, kChestTitle});
}

void MaoXianPanel::OnClaimAll() {
    // Stages count from 1, so the value 0 names no single stage; a single chest is claimed with
    // its own number in `OnClickChest`.
    if (IsRewardPending()) Request(NumericalType::MiscNumerical, M::ExpeditionAskReward, 0);
}

void MaoXianPanel::OnClickZhuFu(u32 stage, bool first) {
    if (Passed() < stage) return AddBroadcast(TextOf(kStageLocked));
    OpenPanel(PanelEnum::YuanZhengZhuFuPanel, {first});
}

void MaoXianPanel::OnClickShuSheng(u32 stage) {
    // Once the offer is taken a click does nothing, not even a message.
    if (Misc(M::ExpeditionAskGoodsID) == kOfferTaken) return;
    if (Passed() < stage) return AddBroadcast(TextOf(kStageLocked));
    OpenPanel(PanelEnum::YuanZhengShuShengPanel);
}

void MaoXianPanel::OnOpenReset() {
    if (IsRewardPending()) return AddBroadcast(TextOf(kChestsFirst));
    const ui::View dialog = panel()["YuanZhengResetGroup"];
    dialog->SetActive(true);
    dialog.OnClick("CloseBtn", this, [dialog] { dialog->SetActive(false); }).OnClick("CloseMask", this, [dialog] {
        dialog->SetActive(false);
    });

    const u32 used = Misc(M::ExpeditionAskReset);
    // The first reset is free and has its own text. Later ones show the count of the first entry
    // in the price row.
    if (used == 0) {
        dialog.Text("Desc1", TextPart(kResetPrices, 1));
    } else {
        const DCDynamicEx* prices = Prices();
        const ConfigCapital* price = prices ? prices->firstCapitals.GetCapital(0) : nullptr;
        if (!price) return;
        dialog.Text("Desc1", TextPart(kResetPrices, 0, price->count.value));
    }
    dialog.Text("Count", ResetsLeft());

    const Ref<PlayerUnit> player = MainPlayer();
    const u32 next = PlayerManager::Inst().GetNextPrivilegeLevel(PrivilegeType::XiYouYuanZhengResetCount);
    // The hint about a higher VIP level appears while the player is below the next level that
    // raises the allowance.
    const bool showsNext = player && player->vipLevel() < next;
    dialog.Show("Desc2", showsNext);
    if (showsNext) dialog.Text("Desc2", TextOf(kVipForMore, next));
    dialog
        .OnClick("BtnVip", this,
                 [dialog] {
                     dialog->SetActive(false);
                     OpenPanel(PanelEnum::PayPanel);
                 })
        .OnClick("BtnReset", this, [this] { OnConfirmReset(); });
}

void MaoXianPanel::OnConfirmReset() {
    // The count is read again, because it may have changed while the dialog stood open.
    const u32 used = Misc(M::ExpeditionAskReset);
    if (used >= ResetsAllowed()) return AddBroadcast(TextOf(CommonText::kNoneLeftToday));
    // The price is checked from the second reset on, matching what the dialog shows. Nothing is
    // deducted here; the request carries no price.
    if (used > 0) {
        const Ref<PlayerUnit> player = MainPlayer();
        const DCDynamicEx* prices = Prices();
        if (!player || !prices || !player->itemContainer().CheckItemByList(prices->firstCapitals, true)) return;
    }
    Request(NumericalType::MiscNumerical, M::ExpeditionAskReset, 0);
    panel().Hide("YuanZhengResetGroup");
}

void MaoXianPanel::OnOpenBuffTips() {
    const ui::View tips = panel()["BuffTipsGroup"];
    tips->SetActive(true);
    tips.OnClick("Mask", this, [tips] { tips->SetActive(false); });

    using B = ExpeditionAskBuff;
    // `Select` and `Select2` hold the number of the chosen kind, while the other subtypes hold the
    // amounts.
    const auto buff = [](B subtype) { return MainNumerical(NumericalType::ExpeditionAskBuff, subtype); };
    u32 hp = 0;
    u32 dc = 0;
    u32 def = 0;
    // Adds the amount of the chosen kind alone; a choice that matches none of the three keys adds
    // nothing.
    const auto add = [&](u32 chosen, B hpKey, B dcKey, B defKey) {
        if (chosen == ToNumber(hpKey)) hp += buff(hpKey);
        if (chosen == ToNumber(dcKey)) dc += buff(dcKey);
        if (chosen == ToNumber(defKey)) def += buff(defKey);
    };
    add(buff(B::Select), B::HP, B::DC, B::DEF);
    add(buff(B::Select2), B::HP2, B::DC2, B::DEF2);
    // The two picks are summed before the division, which drops the remainder: 150 and 150 show as
    // 3, where dividing each first would give 2.
    tips.Text("BuffDesc", TextOf(kBuffSummary, hp / 100, dc / 100, def / 100));
}

}  // namespace ombrix
