/*
 * Binds the rich text to the label on its own node and writes the processed text back into it.
 */
#include "game/social/rich_text_component.h"

#include "host/scene/component_class.h"

namespace ombrix {

OMBRIX_COMPONENT(UIRichTextComponent);

void UIRichTextComponent::Describe(ClassBuilder<UIRichTextComponent> type) {
    DescribeLayout(type);
}

void UIRichTextComponent::Init() {
    UIRichText::Init(node().Get<ui::Label>());
    CalculateExpressionPos(_label->text());
    GetText();
}

std::string UIRichTextComponent::GetText() {
    // The qualified name matters: a plain `GetText` would call this method again without end.
    std::string text = UIRichText::GetText();
    _label->SetText(text);
    return text;
}

}  // namespace ombrix
