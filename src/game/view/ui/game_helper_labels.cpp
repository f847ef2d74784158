/*
 * Colours labels and gives them something to lead to: the panel where an item is obtained, or a
 * web link within their text.
 */
#include "game/view/ui/game_helper.h"

#include "game/data/data_config_extra_factory.h"
#include "game/data/game_constant.h"
#include "game/view/ui/common_texts.h"
#include "game/view/ui/ui_manager.h"
#include "host/scene/node.h"
#include "host/system/browser.h"
#include "host/ui/label.h"
#include "host/ui/ui_system.h"

namespace ombrix {

void GameHelper::SetTextColor(Ref<ui::Label> label, std::string_view color, std::string_view text) {
    if (!label || color.empty()) return;
    // The tint is reset to white so that it doesn't mix with the colour tag.
    label->SetTint(kWhite);
    // An empty text recolours what the label already shows.
    label->SetText(GetColorText(text.empty() ? label->text() : text, color));
}

void GameHelper::SetTextColor(Ref<ui::Label> label, u32 colorValue) {
    // Keeps the label's own alpha, as the number carries just red, green and blue.
    if (label) label->SetColor(Color::FromRgb(colorValue).WithAlpha(label->color().a));
}

void GameHelper::SetOutputLink(Ref<ui::Label> label, u32 itemID) {
    if (!label) return;
    // Labels are reused, and must not keep leading to the last item's source.
    label->node().SetOnClick(nullptr);

    const DCItemEx* item = DataConfigExtraFactory::GetItemEx(itemID);
    // Just the first output of an item is offered.
    const OutputData* source = item ? At(item->outputs, 0) : nullptr;
    if (!source || source->desc.empty()) {
        // A known item without a source says so; an unknown one leaves the label blank.
        label->SetText(item ? TextOf(CommonText::kNoSource) : "");
        return;
    }
    label->SetText(Format("[u]{0}[-]", source->desc));
    // The handler keeps a pointer into the item's table row, so the row has to outlive the label's
    // handler.
    if (source->panel != PanelEnum::None) label->node().SetOnClick([source](Ref<Node>) { OpenOutput(*source); });
}

void GameHelper::OpenOutput(const OutputData& source) {
    // Closing comes first, or it would take the newly opened panel away too.
    UIManager::Inst().CloseAllPanel();
    OpenPanel(source.panel, {source.tabIndex});
}

void GameHelper::OnTextLink(Ref<Node> obj) {
    const Ref<ui::Label> label = obj ? obj->Get<ui::Label>() : nullptr;
    if (!label) return;
    // The click passes just the node, so the link is found from the last pointer position; an
    // empty result means no link was hit.
    const std::string url = label->GetUrlAtPosition(ui::LastPointerPosition());
    if (!url.empty()) sys::OpenUrl(url);
}

}  // namespace ombrix
