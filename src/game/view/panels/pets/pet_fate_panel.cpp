#include "game/view/panels/pets/pet_fate_panel.h"

#include "game/player/item_container.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"
#include "host/ui/scroll_view.h"

namespace ombrix {
namespace {

using enum NumericalType;

constexpr TextId kTitles{3011};  // one part per tab
constexpr TextId kSetPower{152};

constexpr std::array kTabDots{PromptType::BeiDouQiXing, PromptType::TianBingTianJiang, PromptType::DaNaoTianGong};
constexpr AttrLineOptions kAttrLines{.isZero = false, .color = {}, .size = 22, .showZero = true, .alignCenter = false};

const DCNumericalEx* SetRow(u32 set) {
    return DataConfigExtraFactory::GetNumericalEx(Luckychance, set, 1);
}

/// The set that a row shows; none for a row whose set has no terms.
std::optional<u16> BoundSet(Row row) {
    const Args* bound = OmbrixParamBinder::GetParams(row);
    return bound && bound->Has(0) ? std::optional(bound->Get<u16>(0)) : std::nullopt;
}

bool IsActivated(u32 set) {
    return MainNumerical(Luckychance, set) != 0;
}

}  // namespace

void PetFatePanel::OnStart(const Args& args) {
    const ui::View toggles = panel()["TogglesGroup"];
    _tabs.Bind(toggles, args.Get(0, YuanfenTabType::BeiDouQiXing), [this] { ShowTab(); });
    ShowTab();
    ShowPower();
    for (int index = 0; index < static_cast<int>(kTabDots.size()); ++index) {
        AddPromptPoint(kTabDots[index], toggles.Child(index), 0, 0);
    }
    Listen<EventTypes::UpdateNumerical>(&PetFatePanel::UpdateNumerical);
}

void PetFatePanel::ShowTab() {
    panel().Find<ui::ScrollView>("ScrollView")->ResetPosition();
    panel().Text("TitleLab", TextPart(kTitles, _tabs.current()));
    FillRows(panel()["ScrollView/Grid"], "PetFateItem", PlayerManager::Inst().GetYuanfenList(_tabs.current()),
             [this](Row row, const DCNumerical* set) { ShowSet(row, *set); });
}

void PetFatePanel::ShowSet(Row row, const DCNumerical& set) {
    row.Text("TitleLabel", set.name);
    const DCNumericalEx* extra = DataConfigExtraFactory::GetNumericalEx(set.type, set.subtype, set.level);
    // Without its terms a set is only a name, which nothing can activate.
    OmbrixParamBinder::BindParams(row, {});
    row.Show("AttrGroup", extra != nullptr).Show("PowerLabel", extra != nullptr).Show("ItemGroup", extra != nullptr);
    row.Hide("BtnActive").Hide("HasActive");
    if (!extra) return;

    GameHelper::ShowAttr(row["AttrGroup"], extra->attributes, kAttrLines);
    row.Text("PowerLabel", TextOf(kSetPower, GameHelper::CalculateFightPower(extra->attributes)));
    FillSlots(row["ItemGroup"], extra->needNumerical.capitals(), [this](Row slot, const ConfigCapital* term) {
        const u16 companionID = term->level;
        const DCMonster* companion = DataConfigFactory::GetMonster(companionID);
        // The tips are those of the companion bound on the slot now, not of the one it showed for another set.
        slot.OnClick(this, [](Ref<Node> clicked) { OpenTips(OmbrixParamBinder::GetParam<u16>(clicked)); });
        if (!companion) {
            // A companion the tables do not know: an empty slot.
            slot.Text("PetName", "").Sprite("Icon", "");
            OmbrixParamBinder::BindParams(slot, {});
            return;
        }
        slot.Text("PetName", GameHelper::GetQualityText(companion->name, static_cast<EquipQuality>(companion->level)))
            .Sprite("Icon", companion->icon)
            .Sprite("", GameHelper::GetQualityRes(companion->level));
        // Owned by the term's own numerical, so that a companion that is no pet counts as well.
        GameHelper::EnableControl(slot.Find<ui::Sprite>("Icon"), MainNumerical(NumericalTypeOf(*term), companionID) != 0);
        OmbrixParamBinder::BindParams(slot, {companionID});
    });
    OmbrixParamBinder::BindParams(row, {set.subtype});
    ShowActiveBtn(row);
}

void PetFatePanel::ShowActiveBtn(Row row) {
    const std::optional<u16> bound = BoundSet(row);
    const DCNumericalEx* extra = bound ? SetRow(*bound) : nullptr;
    if (!extra) return;
    const u16 set = *bound;
    const bool activated = IsActivated(set);
    row.Show("BtnActive", !activated).Show("HasActive", activated);
    if (!activated) {
        const bool met = MainPlayer()->itemContainer().CheckItemByList(extra->needNumerical, /*isPrompt=*/false);
        row.Show("BtnActive/Prompt", met).Show("BtnActive/UnActive", !met);
    }
    OmbrixParamBinder::BindParams(row["BtnActive"], {set});
    row.OnClick("BtnActive", this, [this, set] { OnActive(set); });
}

void PetFatePanel::OnActive(u16 set) {
    // The server judges the terms; the mark on the button only tells the player.
    if (SetRow(set)) MainPlayer()->UpdateNumerical(Luckychance, set, 0);
}

void PetFatePanel::OpenTips(u16 monsterID) {
    const DCMonsterEx* extra = monsterID != 0 ? DataConfigExtraFactory::GetMonsterEx(monsterID) : nullptr;
    const ConfigCapital* material = extra ? extra->materials.GetCapital() : nullptr;
    if (!material) return;
    if (const ItemPtr item = ItemContainer::CreateTempItem(material->id, 0)) {
        OpenPanel(PanelEnum::TipsPanel, {u32{monsterID}, item});
    }
}

void PetFatePanel::ShowPower() {
    i64 power = 0;
    // From the first set that the list shows, numbered 0, so that every set shown as activated counts.
    for (u32 set = 0; DataConfigFactory::GetNumerical(Luckychance, set, 1); ++set) {
        if (IsActivated(set)) power += PowerOf(SetRow(set));
    }
    ombrix::ShowPower(panel()["FightPowerComponent"], power);
}

void PetFatePanel::UpdateNumerical(NumericalType type, u32 subType) {
    if (type != Luckychance) return;
    const ui::View grid = panel()["ScrollView/Grid"];
    for (int index = 0; index < static_cast<int>(grid->childCount()); ++index) {
        const Row row = grid.Child(index);
        if (row->active() && BoundSet(row) == subType) {
            ShowActiveBtn(row);
            break;
        }
    }
    ShowPower();
}

}  // namespace ombrix
