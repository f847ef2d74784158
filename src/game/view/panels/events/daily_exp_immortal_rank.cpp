// The immortal rank: the player's figure under the current and the next rank, what each rank gives, and what the next
// one asks for.
#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"
#include "game/view/panels/events/daily_exp_panel.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kFightNeeded{243};
constexpr TextId kActivityNeeded{2440};  // 244 is the mailbox's
constexpr TextId kWhereActivityComes{245};

/// Have-versus-need on this page: a brighter green than elsewhere, for the dark card behind it.
constexpr std::string_view kRankEnough = TextColor::kGoalReached;

// Null when the table has no row for the rank; a missing row for the following rank is how the
// page knows that the highest one is reached.
const DCNumericalEx* RankRow(u32 rank) {
    return DataConfigExtraFactory::GetNumericalEx(NumericalType::PlayerXianWei, 0, rank);
}

std::string HaveText(u64 have, u64 need) {
    // Meeting the need exactly is enough: 100 of 100 gets the colour for reached, 99 of 100 the
    // one for lacking. Only the number the player has is coloured.
    return GameHelper::GetColorText(std::to_string(have), have < need ? TextColor::kLacking : kRankEnough);
}

/// One line for each child of the grid; a child without an attribute of its own is left empty.
void ShowRankAttrs(ui::View grid, const OmbrixDataFunc& attributes, bool valueZero) {
    ForEachRow(grid, [&](Row line, int index) {
        const ConfigAttribute* attr = attributes.GetAttribute(index);
        line.Text("", attr ? GameHelper::GetAttrText(attr, AttrSignType::Colon, valueZero) : std::string());
    });
}

}  // namespace

void EveryDayExperiencePanel::InitXianWeiPanel() {
    _xianWeiPanel = LoadPage(panel()["XianweiPanelGroup"], "XianWeiPanelComponent");
    _xianWeiPanel.OnClick("TopGroup/MateriaGroup/Output", this, [this] { OnGetXianWeiExp(); })
        .OnClick("TopGroup/MateriaGroup/BtnUpgrade", this, [this] { OnUpgradeXianWei(); })
        .OnClick("TopGroup/XianWeiRewardBtn", this, [this] { OnXianWeiRewardPanel(); });
    const Ref<PlayerUnit> player = MainPlayer();
    // Both cards show the same player, so the name is written once here and left alone by
    // `ShowXianWeiPanel`.
    const std::string name = player ? player->name() : std::string();
    _xianWeiPanel.Text("TopGroup/CurrentLevel/RolesName", name).Text("TopGroup/NextLevel/RolesName", name);
}

void EveryDayExperiencePanel::ShowXianWeiPanel() {
    const ui::View page = _xianWeiPanel;
    const Ref<PlayerUnit> player = MainPlayer();
    if (!page || !player) return;
    // Tab switches release the figures, so each show makes them again.
    const auto figure = [&](Ref<Node>& model, std::string_view holder) {
        // A figure that still exists is reused, so repeated shows of an open tab do not stack a
        // second one in the holder.
        if (!model)
            model = player->CreateShowModel(page[holder], player->job(), player->sex(), PlayerUnit::kChosenLook,
                                            PlayerUnit::kChosenLook, PlayerUnit::kChosenLook, 0);
    };
    figure(_curShapeModel, "CurrentShape");
    figure(_nextShapeMedel, "NextShape");

    // Subtype 0 of this numerical is the rank; subtype 1, read further down, is the activity
    // gathered for the next one.
    const u32 rank = MainNumerical(NumericalType::PlayerXianWei, 0);
    const DCNumericalEx* current = RankRow(rank);
    const DCNumericalEx* next = RankRow(rank + 1);
    // Past this line at least one of the two rows exists, and the attribute lines below rely on
    // it.
    if (!current && !next) return;

    const ui::View top = page["TopGroup"];
    // Only the sprite is switched off, not its node: the player's name hangs below that node and
    // has to stay visible at rank 0.
    if (const auto sprite = top.Find<ui::Sprite>("CurrentLevel")) sprite->SetEnabled(rank > 0);
    top.Show("NextLevel", next != nullptr)
        .Show("NextAttr", next != nullptr)
        .Show("MateriaGroup", next != nullptr)
        .Show("Max", next == nullptr);
    page.Show("NextShape", next != nullptr);
    ShowPower(top["FightPowerComponent"], PowerOf(current));

    // Rank 0 has no picture of its own; its sprite stays off.
    if (rank > 0) top.Sprite("CurrentLevel", GameHelper::GetPlayerXianRes(rank, true));
    if (next) top.Sprite("NextLevel", GameHelper::GetPlayerXianRes(rank + 1, true));

    // Without a row for the current rank the next rank's attributes supply the lines, and at rank
    // 0 the flag asks for them as zero values. At rank 3 with a row of its own, that row is used
    // and the flag is false.
    ShowRankAttrs(top["CurAttr/AttrGird"], current ? current->attributes : next->attributes, rank == 0);
    // At the highest rank there is nothing more to fill in, as the next card, its attributes and
    // the needs were hidden above.
    if (!next) return;
    ShowRankAttrs(top["NextAttr/AttrGird"], next->attributes, false);

    const ui::View needs = top["MateriaGroup"];
    if (const ConfigCapital* power = next->needNumerical.GetCapital()) {
        // The need is narrowed to 32 bits, whereas the player's power is compared in 64 bits.
        const u32 need = static_cast<u32>(power->count);
        needs.Text("Fight", TextOf(kFightNeeded, HaveText(player->fightPower(), need), need));
    }
    const ConfigCapital* material = next->materials.GetCapital();
    // Not every rank has to ask for a material; without one the icon and count are hidden
    // together, so none from an earlier rank stays in view.
    needs.Show("ItemGroup", material != nullptr);
    if (material) {
        const u32 need = static_cast<u32>(material->count);
        // Counts what lies in the item bag; other containers are not added.
        const u32 have = player->itemContainer().GetItemCount(material->id, ItemContainerType::ItemBag);
        needs.Sprite("ItemGroup/MaterialIcon", GameHelper::GetItemIcon(material->id, 0, CapitalType::Item, true))
            .Text("ItemGroup/MaterialCount", Format("{0}/{1}", HaveText(have, need), need));
    }
    if (const ConfigCapital* activity = next->needValues.GetCapital()) {
        const u32 need = static_cast<u32>(activity->count);
        needs.Text("Activity",
                   TextOf(kActivityNeeded, HaveText(MainNumerical(NumericalType::PlayerXianWei, 1), need), need));
    }
}

void EveryDayExperiencePanel::OnGetXianWeiExp() {
    // The tap gives a hint in words and opens no panel.
    AddBroadcast(TextOf(kWhereActivityComes));
}

void EveryDayExperiencePanel::OnUpgradeXianWei() {
    if (const Ref<PlayerUnit> player = MainPlayer()) {
        // The needs are not tested here: the colours on the page inform the player but do not
        // block the button. The request names the rank numerical, subtype 0, and asks for prompts.
        player->ExecNumericalOperator(NumericalType::PlayerXianWei, 0, 0, /*isPrompt=*/true);
    }
}

void EveryDayExperiencePanel::OnXianWeiRewardPanel() {
    // Over this panel, which stays open.
    OpenPanel(PanelEnum::XianWeiRewardPanel);
}

}  // namespace ombrix
