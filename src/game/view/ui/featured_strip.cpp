/*
 * Resolves item ids to companions and draws them as tappable rows. One closure fills a row from an
 * index into the id list; it serves both the rows added at the start and those that the recycling
 * list hands back later. Stepping the strip is separate and works from its present position alone.
 */
#include "game/view/ui/featured_strip.h"

#include <memory>

#include "engine/core/string_extension.h"
#include "game/view/ui/panel_kit.h"
#include "host/ui/recycling_list.h"
#include "host/ui/scroll_view.h"

namespace ombrix {
namespace {

constexpr float kStepShift = 200;

const DCMonster* CompanionOf(const DCItem* item) {
    return item ? DataConfigFactory::GetMonster(StringExtension::ToUInt32(item->shape)) : nullptr;
}

}  // namespace

void ShowFeaturedStrip(Owner owner, ui::View strip, std::vector<std::string> items, std::function<void(u16)> onTap) {
    // Shared because the fill handler outlives this call, and copies of the closures then need no
    // copy of the list.
    const auto list = std::make_shared<const std::vector<std::string>>(std::move(items));
    const auto show = [owner, list, onTap](Row row, int index) {
        const DCItem* item = DataConfigFactory::GetItem(StringExtension::ToUInt32((*list)[index]));
        const DCMonster* companion = CompanionOf(item);
        if (!companion) return;
        const u16 monsterID = companion->id;
        row.Sprite("", GameHelper::GetQualityRes(ToNumber(item->quality), 0))
            .Sprite("ItemIcon", companion->icon)
            .OnClick(owner, [onTap, monsterID] { onTap(monsterID); });
    };
    const ui::View grid = strip["Grid"];
    grid.Find<ui::RecyclingList>("")->SetOnFillItem(owner, [list, show](Ref<Node> row, int, int realIdx) {
        if (realIdx >= 0 && realIdx < static_cast<int>(list->size())) show(row, realIdx);
    });
    for (int index = 0; index < static_cast<int>(list->size()); ++index) {
        // Tested before AddRow, so an entry that does not resolve leaves no blank row behind.
        if (!CompanionOf(DataConfigFactory::GetItem(StringExtension::ToUInt32((*list)[index])))) continue;
        show(AddRow(grid, "HeadItem"), index);
    }
}

void StepFeaturedStrip(ui::View strip, float strength) {
    const Ref<ui::ScrollView> view = strip.Find<ui::ScrollView>("");
    // The target counts from the present position, not from the last target: a step taken at x =
    // -120 aims at -320, even if the strip was still heading for -200.
    const Vec3 at = view->node().localPosition();
    view->SpringTo({at.x - kStepShift, at.y, 0}, strength);
}

}  // namespace ombrix
