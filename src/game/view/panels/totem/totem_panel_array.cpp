// The second tab: placing totems in the array (ZhenWei), and unlocking more of its positions.
#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"
#include "game/view/panels/totem/totem_array.h"
#include "game/view/panels/totem/totem_panel.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

using enum NumericalType;

constexpr TextId kTooWeakToPlace{199};
constexpr TextId kSelectedTotem{200};
constexpr TextId kNoFreePosition{939};
constexpr TextId kBonusRules{4026};

/// Null when all are unlocked.
const DCNumericalEx* NextPosition() {
    // Subtype 0 holds the rows for unlocking, by count: with three positions unlocked, this looks
    // up row 4.
    return DataConfigExtraFactory::GetNumericalEx(TotemZhenWeiCount, 0, totem_array::UnlockedCount() + 1);
}

/// Totem 0 empties the position.
void RequestPlace(u32 position, u32 totem) {
    MainPlayer()->UpdateNumerical(TotemZhenWeiCount, totem_array::SubtypeOf(position), totem);
}

}  // namespace

void TotemPanel::InitZhenWeiPanel() {
    _totemzhenlingPanel = LoadPage(panel()["TotemzhenlingPanelGroup"], "TotemZhenLingPanelComponent");
    // Slots are numbered from 0 in the order of the rows, the same numbering that `TotemAt` and
    // `SubtypeOf` use.
    ForEachRow(_totemzhenlingPanel["ZhenweiGroup"],
               [this](Row slot, int position) { slot.OnClick(this, [this, position] { OnSelectZhenWei(position); }); });
    _totemzhenlingPanel["TotemAttrGroup"]
        .OnClick("AddCount/Icon", this, [this] { OnShowRuleTips(kBonusRules); })
        .OnClick("YellowBtn", this, [this] { OnAddZhenWei(); });
}

void TotemPanel::ShowZhenWeiPanel() {
    // The page is loaded once. Later calls, including those from `UpdateNumerical`, redraw the
    // existing one.
    if (!_totemzhenlingPanel) InitZhenWeiPanel();
    ShowSelectZhenwWei();
    ShowZhenWeiAttr();
    ShowZhenWeiMaterial();
}

void TotemPanel::ShowSelectZhenwWei() {
    const DCUiConfig* config = ConfigOf(_selectTotemIdx);
    if (!config) return;
    const DCNumericalEx* spirit = RowOf(TotemZhenLingLevel);
    // This is the plain figure from the spirit's row. The bonus for further totems goes into the
    // list that `ShowLentAttributes` fills.
    const ConfigAttribute* lent = spirit ? spirit->tempAttributes.GetAttribute() : nullptr;
    _totemzhenlingPanel.Text("TotemAttrGroup/Lab", TextOf(kSelectedTotem, config->name))
        .Sprite("ZhenweiAttr/Title", Format("ImgTotemName{0}", _selectTotemIdx))
        .Show("ZhenweiAttr/ZhenweiAttrLabel", lent != nullptr)
        .Text("ZhenweiAttr/ZhenweiAttrLabel", GameHelper::GetAttrText(lent, AttrSignType::Plus));
    ShowPicture(_totemzhenlingPanel["Shape"], _selectTotemIdx);
}

void TotemPanel::ShowZhenWeiAttr() {
    const AttrMap totals = totem_array::SpiritAttributes();
    const ui::View totalLines = _totemzhenlingPanel["ArrayAllAttr/AttrGroup"];
    totalLines.Show("", !totals.empty());
    GameHelper::ShowAttr(totalLines, totals, {.showZero = false, .alignCenter = true});

    ForEachRow(_totemzhenlingPanel["ZhenweiGroup"], [this](Row slot, int position) {
        const u32 totem = totem_array::TotemAt(position);
        // A slot shows either the totem's picture or the label for an empty place, so both must be
        // switched together when a totem moves.
        slot.Show("Shape", totem != 0).Show("Lab", totem == 0);
        if (totem != 0) ShowPicture(slot["Shape"], totem);
    });
    // With three totems placed and five positions unlocked, these read "3/5" and "20%".
    _totemzhenlingPanel["TotemAttrGroup"]
        .Text("FightCount/Label", Format("{0}/{1}", totem_array::OccupiedCount(), totem_array::UnlockedCount()))
        .Text("AddCount/Label", Format("{0}%", totem_array::BonusPercent()));
    totem_array::ShowLentAttributes(_totemzhenlingPanel["ArrayAddAttr/AttrGroup"]);
}

void TotemPanel::ShowZhenWeiMaterial() {
    const DCNumericalEx* next = NextPosition();
    const ui::View group = _totemzhenlingPanel["TotemAttrGroup"];
    // Once the last position is unlocked there is no next row, and the button goes together with
    // its price.
    group.Show("YellowBtn", next != nullptr).Show("NeedCapital", next != nullptr);
    if (const ConfigCapital* cost = next ? next->materials.GetCapital() : nullptr) {
        ShowMaterial(group["NeedCapital/Icon"], group["NeedCapital/Label"], *cost);
    }
}

// Sends requests and draws nothing itself; the page follows when `UpdateNumerical` reports
// `TotemZhenWeiCount`. The selected totem must have reached `kEffectLevel` and have a spirit of at
// least level 1.
void TotemPanel::OnSelectZhenWei(u32 position) {
    if (ValueOf(TotemLevel) < kEffectLevel || ValueOf(TotemZhenLingLevel) == 0) {
        AddBroadcast(TextOf(kTooWeakToPlace));
        return;
    }

    // The totem leaves its old position first, and replaces whichever stands in the new one.
    u32 taken = 0;
    // `taken` counts the totems that will stand elsewhere once the selected one has moved. With
    // three positions unlocked and totems in 0, 1 and 2, moving the one in 1 to 5 leaves two
    // taken, so it fits. A newcomer aimed at 5 finds three taken and is refused, but aimed at 0 it
    // finds two and replaces the totem there.
    for (u32 other = 0; other < totem_array::kPositions; ++other) {
        const u32 totem = totem_array::TotemAt(other);
        if (totem != 0 && other != position) ++taken;
        if (totem != _selectTotemIdx) continue;
        RequestPlace(other, 0);
        if (taken > 0) --taken;
    }
    if (taken < totem_array::UnlockedCount()) {
        RequestPlace(position, _selectTotemIdx);
    } else {
        AddBroadcast(TextOf(kNoFreePosition));
    }
}

void TotemPanel::OnAddZhenWei() {
    // Subtype 0 asks for one more position, whereas placing a totem uses the subtypes from 100 on.
    if (HoldsMaterials(NextPosition(), /*isPrompt=*/true)) MainPlayer()->UpdateNumerical(TotemZhenWeiCount, 0, 0);
}

}  // namespace ombrix
