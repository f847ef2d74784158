/*
 * Shows sample talismans by quality tab, without needing any in the bag. ShowTab takes the ids of
 * all normal talismans, SamplesFor turns them into temporary items and keeps those that Lists
 * accepts, and ShowSample draws each row. A change of tab runs the same path again.
 */
#include "game/view/panels/talisman/talisman_illustration_panel.h"

#include "game/player/player_unit.h"
#include "game/view/panels/talisman/talisman_look.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

/// What the tips of a talisman above orange list, as an example of the skills that it comes with.
constexpr std::array<u16, 3> kSampleSkills{24072, 24082, 24092};

// The last tab takes whatever the other two leave, so every quality falls under exactly one of the
// three tabs.
bool Lists(TalismanAtlasTabType tab, EquipQuality quality) {
    switch (tab) {
        case TalismanAtlasTabType::ChuanShuo: return quality == EquipQuality::Red;
        case TalismanAtlasTabType::WanMei: return quality == EquipQuality::Orange;
        case TalismanAtlasTabType::QiTa: return quality != EquipQuality::Red && quality != EquipQuality::Orange;
    }
    return true;
}

ItemList SamplesFor(TalismanAtlasTabType tab, const std::vector<u32>& ids) {
    ItemList samples;
    for (const u32 id : ids) {
        ItemPtr sample = ItemContainer::CreateTempItem(id);
        // An id that yields no item is dropped here, before its quality is read.
        if (!sample || !Lists(tab, sample->quality())) continue;
        if (sample->quality() > EquipQuality::Orange) {
            // The skills go onto the temporary item itself, so the tips opened from the row
            // receive them with it.
            for (const u16 skill : kSampleSkills) sample->AddSkill(skill);
        }
        samples.push_back(std::move(sample));
    }
    return samples;
}

void OnOpenFabaoTips(const ItemPtr& sample) {
    OpenPanel(PanelEnum::TipsPanel, {sample->id(), sample, 0u, false});
}

void ShowSample(Row row, const ItemPtr& sample) {
    ShowTalismanLook(row, *sample);
    row.Text("QualityLabel",
             GameHelper::GetQualityText(TextPart(CommonText::kTalismanGrades, sample->quality()), sample->quality()))
        .OnClick([sample] { OnOpenFabaoTips(sample); });
}

}  // namespace

void TalismanIllustrationPanel::OnStart(const Args& args) {
    _tabs.Bind(panel()["TogglesGroup"], args.Get(0, TalismanAtlasTabType::ChuanShuo), [this] { ShowTab(); });
    ShowTab();
}

void TalismanIllustrationPanel::ShowTab() {
    const std::vector<u32>& ids = MainPlayer()->GetAllItemDatas(ItemType::Talisman, ItemSubType::Normal);
    const ui::View grid = panel()["ScrollView/Grid"].Show("", !ids.empty());
    FillRows(grid, "TalismanIllustrationItem", SamplesFor(_tabs.current(), ids), ShowSample);
    // Layout follows the filling, as the number of rows differs between tabs; then the scroll goes
    // back to its start.
    grid.Find<ui::Grid>("")->Reposition();
    panel().Find<ui::ScrollView>("ScrollView")->ResetPosition();
}

}  // namespace ombrix
