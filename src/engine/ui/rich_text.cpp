#include "engine/ui/rich_text.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/string_extension.h"
#include "host/assets/atlas.h"
#include "host/base/numbers.h"
#include "host/base/utf8.h"
#include "host/scene/component_class.h"

namespace ombrix {
namespace {

constexpr std::u32string_view kCodeStart = U"#e";
constexpr size_t kCodeLength = 5;
constexpr int kDefaultBlankWidth = 8;
constexpr int kEmoticonDepth = 99;
constexpr float kLinePitchInEmoticons = 1.25f;

/// Moves a line break out of the code that starts at `at`, to just behind it, unless there is one already.
void MendSplitCode(std::u32string& text, size_t at) {
    const size_t lineBreak = text.find(U'\n', at);
    const size_t end = at + kCodeLength;
    if (end >= text.size() || lineBreak > end) return;

    text.erase(lineBreak, 1);
    if (text[end] != U'\n') text.insert(end, 1, U'\n');
}

/// The number of the code that starts at `at`, if one does.
std::optional<int> ReadCode(std::u32string& text, size_t at) {
    if (at + kCodeLength > text.size() || text.compare(at, kCodeStart.size(), kCodeStart) != 0) return std::nullopt;
    MendSplitCode(text, at);
    return StringExtension::TryParse<i32>(
        EncodeUtf8(text.substr(at + kCodeStart.size(), kCodeLength - kCodeStart.size())));
}

/// The length of the markup tag that `text` starts with, or 0.
size_t TagLength(std::u32string_view text) {
    const size_t close = text.starts_with(U'[') ? text.find(U']') : text.npos;
    if (close == text.npos) return 0;
    return ui::StripMarkup(EncodeUtf8(text.substr(0, close + 1))).empty() ? close + 1 : 0;
}

/// Where in a text with markup its `count`-th shown character stands, counting from 0.
size_t SourceIndex(std::u32string_view text, size_t count) {
    size_t at = 0;
    while (at < text.size()) {
        const size_t tag = TagLength(text.substr(at));
        if (tag == 0 && count-- == 0) break;
        at += std::max<size_t>(tag, 1);
    }
    return at;
}

}  // namespace

OMBRIX_COMPONENT(UIRichText);

void UIRichText::Describe(ClassBuilder<UIRichText> type) {
    DescribeLayout(type);
}

void UIRichText::Init(Ref<ui::Label> label) {
    // A row may be used again for another line.
    CleanExpression();
    if (label != _label) _labSpacing = label->spacing();

    _label = label;
    _needLine = label->overflow() != ui::Overflow::GrowHeight;
    if (_expressionSize == 0) _expressionSize = static_cast<float>(label->fontSize());
    label->SetSpacing(EmoticonSpacing());

    const int blankWidth = label->fontSize() / 3 > 0 ? label->fontSize() / 3 : kDefaultBlankWidth;
    _space.assign(SaturateCast<u8>(std::ceil(_expressionSize / blankWidth)), U' ');
}

Vec2 UIRichText::EmoticonSpacing() const {
    return _spacing != Vec2(0) ? _spacing : Vec2(_labSpacing.x, static_cast<int>(_expressionSize) / 2);
}

void UIRichText::CalculateExpressionPos(std::string_view source) {
    _lineList.assign(1, {});
    _emList.clear();
    _hasCodes = false;

    std::u32string text = DecodeUtf8(source);
    for (size_t at = 0; at < text.size();) {
        // A tag goes in whole: half of one would be measured as text.
        if (const size_t tag = _label->markup() ? TagLength(std::u32string_view(text).substr(at)) : 0) {
            _lineList.back().text += text.substr(at, tag);
            at += tag;
        } else if (const auto number = ReadCode(text, at)) {
            AddEmoticon(*number);
            at += kCodeLength;
        } else {
            AddCharacter(text[at++]);
        }
    }
    if (_lineList.back().text.empty()) _lineList.pop_back();
}

void UIRichText::AddCharacter(char32_t character) {
    if (character == U'\n') return EndLine(false);

    std::u32string& line = _lineList.back().text;
    line += character;
    if (_rowWidth <= 0) return;

    const ui::TextLayout layout = ui::LayOutText(Parse(line).chars, _label->style(), _rowWidth);
    if (layout.lines.size() < 2 || layout.size.y <= _rowHeight) return;

    // The label wraps between words, so the whole of the last one moves down.
    const size_t shown = layout.lines[1].begin;
    const size_t cut = _label->markup() ? SourceIndex(line, shown) : shown;
    std::u32string carried = line.substr(cut);
    line.resize(cut);
    EndLine(true);
    _lineList.back().text = std::move(carried);
}

void UIRichText::AddEmoticon(int number) {
    // Not a measured width, which leaves out the blanks at the end of a line.
    float x = 0;
    for (const char32_t character : Parse(_lineList.back().text).chars) x += _label->style().Advance(character);

    const bool limited = _rowWidth > 0;
    if (limited && x >= _rowWidth) {
        EndLine(false);
        x = 0;
    }
    if (number != 0) _emList.push_back({x, Count(_lineList) - 1, number});
    _lineList.back().text += _space;
    _hasCodes = true;
    if (limited && x > _rowWidth - _expressionSize) EndLine(false);
}

void UIRichText::EndLine(bool wrapped) {
    _lineList.back().wrapped = wrapped;
    _lineList.emplace_back();
}

ui::StyledText UIRichText::Parse(std::u32string_view text) const {
    return _label->markup() ? ui::ParseMarkup(EncodeUtf8(text)) : ui::WithoutMarkup(EncodeUtf8(text));
}

std::string UIRichText::JoinLines() const {
    std::u32string text;
    for (const Line& line : _lineList) {
        text += line.text;
        if (&line != &_lineList.back() && (_needLine || !line.wrapped)) text += U'\n';
    }
    return EncodeUtf8(text);
}

std::string UIRichText::GetText() {
    for (const Emoticon& emoticon : _emList) ShowEmoticon(emoticon);

    if (_showRowCount != 0) {
        const int hiddenLines = std::max(Count(_lineList) - _showRowCount, 0);
        Node& label = _label->node();
        label.SetLocalPosition(label.up() * static_cast<float>(_label->fontSize() * hiddenLines));
    }

    _label->SetSpacing(_hasCodes ? EmoticonSpacing() : _labSpacing);
    if (_bg) _bg->SetHeight(_hasCodes && _lineList.size() > 1 ? static_cast<int>(_label->spacing().y) : 0);
    return JoinLines();
}

void UIRichText::ShowEmoticon(const Emoticon& emoticon) {
    // Players can type any number.
    const std::string spriteName = Format("{0:D3}", emoticon.number);
    if (!_expressionRes || !TryFindSprite(spriteName)) return;

    const Ref<Node> picture = _expressionRes->Clone(&_label->node());
    const Ref<ui::Sprite> sprite = picture->Get<ui::Sprite>();
    const float size = _expressionSize;
    sprite->SetSpriteName(spriteName);
    sprite->SetDepth(kEmoticonDepth);
    sprite->SetSize(Vec2(size));
    picture->SetLocalScale(1);
    picture->SetLocalPosition(
        {_offsetX + emoticon.x + size / 2, -size / 2 - kLinePitchInEmoticons * size * emoticon.line, 0});
    picture->SetActive(true);
    _expressionList.push_back(picture);
}

void UIRichText::CleanExpression() {
    for (const Ref<Node>& picture : _expressionList) {
        if (picture) picture->DestroyNow();
    }
    _expressionList.clear();
}

}  // namespace ombrix
