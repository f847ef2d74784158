#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine_component.h"
#include "host/ui/label.h"
#include "host/ui/sprite.h"

namespace ombrix {

/// Shows emoticons in a label. Each code, "#e" and three digits, becomes a run of blanks, and the sprite of that
/// number is put over it. The label's pivot must be its top left corner, and its lines 1.25 emoticons apart.
class UIRichText : public OmbrixEngineComponent {
public:
    static void Describe(ClassBuilder<UIRichText> type);

    /// Takes the label and spaces it for emoticons.
    void Init(Ref<ui::Label> label);
    bool hasInit() const { return static_cast<bool>(_label); }

    void SetRowWidth(float width) { _rowWidth = width; }
    void SetRowHeight(float height) { _rowHeight = height; }

    /// Cuts a text into lines and finds the place of each emoticon.
    void CalculateExpressionPos(std::string_view text);
    /// Puts up the emoticons, adjusts the label, and returns the text that goes under them.
    std::string GetText();
    void CleanExpression();

protected:
    /// For a subclass's `Describe`.
    template <class T>
    static void DescribeLayout(ClassBuilder<T>& type) {
        type.Link("expressionRes", &UIRichText::_expressionRes)
            .Link("bg", &UIRichText::_bg)
            .Property("rowWidth", &UIRichText::_rowWidth)
            .Property("rowHeight", &UIRichText::_rowHeight)
            .Property("showRowCount", &UIRichText::_showRowCount)
            .Property("expressionSize", &UIRichText::_expressionSize)
            .Property("offsetX", &UIRichText::_offsetX)
            .Property("expressionSpacing", &UIRichText::_spacing);
    }

    Ref<ui::Label> _label;

private:
    struct Line {
        std::u32string text;   // with its markup
        bool wrapped = false;  // the label would end it there by itself
    };
    struct Emoticon {
        float x = 0;
        int line = 0;
        int number = 0;
    };

    void AddCharacter(char32_t character);
    void AddEmoticon(int number);
    void EndLine(bool wrapped);
    ui::StyledText Parse(std::u32string_view text) const;

    std::string JoinLines() const;
    void ShowEmoticon(const Emoticon& emoticon);
    Vec2 EmoticonSpacing() const;

    // From the template.
    Ref<Node> _expressionRes;  // a sprite to clone
    float _rowWidth = 0;       // 0 for no limit
    float _rowHeight = 0;
    int _showRowCount = 0;      // unless 0, the label moves up so that only its last lines stay in view
    float _expressionSize = 0;  // 0 for the font size
    float _offsetX = 0;
    Vec2 _spacing{0};     // the label's spacing while it has emoticons; 0 for a default
    Ref<ui::Sprite> _bg;  // optional

    std::u32string _space;  // the blanks under one emoticon
    std::vector<Line> _lineList;
    std::vector<Emoticon> _emList;
    bool _hasCodes = false;
    std::vector<Ref<Node>> _expressionList;
    Vec2 _labSpacing{0};     // the label's own
    bool _needLine = false;  // the label cannot be left to wrap by itself
};

}  // namespace ombrix
