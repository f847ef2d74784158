/*
 * Fills lists with rows made from templates and keeps surplus rows hidden for later use.
 * `HideRowsFrom` and `ReuseRow` are a pair: one switches rows off, the other switches them on
 * again or falls back on `AddRow`. `ClearRows` is for lists that start afresh.
 */
#include "game/view/ui/rows.h"

#include "game/data/game_res_manager.h"
#include "game/view/ui/param_binder.h"

namespace ombrix {

Row AddRow(NodeRef list, std::string_view item, UIPrefabType folder) {
    if (!list) return {};
    const Ref<Node> row = GameResManager::Inst().LoadUIComponent(item, folder, PanelEnum::None);
    if (!row) return {};
    row->SetParent(list);
    row->SetLayerRecursively(list->layer());
    row->SetLocalScale(1);
    return row;
}

Row ReuseRow(NodeRef list, int index, std::string_view item, UIPrefabType folder) {
    const Row row = Row(list).Child(index);
    if (!row) return AddRow(list, item, folder);
    // The row may have been hidden by an earlier, shorter fill.
    row->SetActive(true);
    return row;
}

void HideRowsFrom(NodeRef list, int index, const Unbind& unbind) {
    for (; list && index < list->childCount(); ++index) {
        const Row row = Row(list).Child(index);
        row->SetActive(false);
        // Binds empty values over the old ones; an absent widget is skipped by `BindParams`.
        for (const std::string_view path : unbind.paths) OmbrixParamBinder::BindParams(row.Optional(path), {});
    }
}

void ClearRows(NodeRef list) {
    if (!list) return;
    for (const Ref<Node>& row : list->children()) GameResManager::Inst().DestroyObject(row, /*imm=*/true);
}

ui::View LoadPage(NodeRef holder, std::string_view name) {
    if (const ui::View page = ui::View(holder).Optional(name)) return page;
    const ui::View page = AddRow(holder, name, UIPrefabType::Component);
    // The lookup above goes by this name; without it each call would load another page.
    if (page) page->SetName(std::string(name));
    return page;
}

void ForEachRow(NodeRef list, const std::function<void(Row, int)>& visit) {
    for (int index = 0; list && index < list->childCount(); ++index) visit(list->Child(index), index);
}

}  // namespace ombrix
