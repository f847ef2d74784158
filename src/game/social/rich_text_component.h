#pragma once

#include "engine/ui/rich_text.h"

namespace ombrix {

/// The emoticons of a chat line, on the line's own label; the theme's `ChatText` is such a label.
///
///     label->SetText(line->message);
///     label->node().Get<UIRichTextComponent>()->Init();
class UIRichTextComponent : public UIRichText {
public:
    static void Describe(ClassBuilder<UIRichTextComponent> type);

    /// Lays out the text that the label holds.
    void Init();
    /// Also puts the text into the label.
    std::string GetText();
};

}  // namespace ombrix
