/*
 * These helpers size and fill one conversation row at a time, place the scrolled view and edit the
 * text input. Order matters within a row: the bubble takes its size from the fitted label, and an
 * own line is shifted by the finished bubble width, so FitPlayerLine has to run before
 * AlignOwnLine. The picker only adds codes to the input, and Send passes that text on unchanged.
 */
#include "game/view/panels/social/chat_parts.h"

#include "engine/core/format.h"
#include "game/social/rich_text_component.h"
#include "game/view/ui/game_helper.h"
#include "game/view/ui/ui_manager.h"
#include "host/ui/widgets.h"

namespace ombrix::chat_parts {
namespace {

constexpr int kEmoticonCount = 100;
constexpr int kBubbleWidthMargin = 44;
constexpr int kBubbleHeightMargin = 15;
constexpr float kOwnTextInset = 10;

}  // namespace

void FitPlayerLine(Row row, bool withEmoticons) {
    const Ref<ui::Label> label = row.Find<ui::Label>("Content");
    label->SetOverflow(ui::Overflow::GrowFreely);
    // The label has just grown freely, so width() is its natural width here. A line of 300 is
    // fixed at 264 and grows in height, while one of 200 stays at 200.
    if (label->width() > kWidestLine) {
        label->SetOverflow(ui::Overflow::GrowHeight);
        label->SetWidth(kWidestLine);
    }
    if (withEmoticons) ShowEmoticons(label);
    if (const auto bubble = row.Optional("Bubble").Find<ui::Sprite>("")) {
        bubble->SetSize({label->width() + kBubbleWidthMargin, label->height() + kBubbleHeightMargin});
    }
}

void ShowEmoticons(Ref<ui::Label> label) {
    if (const auto emoticons = label->node().Get<UIRichTextComponent>()) emoticons->Init();
}

void ShowSender(Row row, const ChatData& line) {
    row.Sprite("Head/Icon", GameHelper::GetHeadIconRes(line.sex, line.job)).Show("RankImg", line.xianwei != 0);
    if (line.xianwei != 0) row.Sprite("RankImg", Format("ImgGrade{0}", line.xianwei));
}

void AlignOwnLine(Row row) {
    const Ref<Node> bubble = row["Bubble"];
    Vec3 position = row["Content"]->localPosition();
    // A bubble at x 100 that is 150 wide puts the text at 100 - 150 + 10 = -40.
    position.x = bubble->localPosition().x - bubble->Get<ui::Sprite>()->width() + kOwnTextInset;
    row["Content"]->SetLocalPosition(position);
}

void PlaceView(Ref<ui::ScrollView> view, int posY) {
    view->ResetPosition();
    // In a view 400 high, posY -300 gives fraction 0 and posY -400 gives 1.
    view->SetScrollFraction(0, -posY < view->height() ? 0 : 1);
}

void Send(Ref<ui::TextInput> input, const std::function<void(const std::string&)>& send) {
    const std::string text = input->value();
    if (text.empty()) return;
    send(text);
    input->SetValue("");
}

void EmoticonPicker::Bind(Owner owner, ui::View group, ui::View button, Ref<ui::TextInput> input) {
    _owner = owner;
    _group = group;
    _input = input;
    _group->SetActive(false);
    button.OnClick(owner, [this] { Open(); });
    _group.OnClick("Mask", owner, [this] { _group->SetActive(false); });
}

void EmoticonPicker::Open() {
    _group->SetActive(true);
    // The exchange returns the old flag, so later openings stop here with the grid already filled.
    if (std::exchange(_initExpress, true)) return;
    const ui::View grid = _group["Bg/ScrollView/Grid"];
    ClearRows(grid);
    for (int code = 1; code <= kEmoticonCount; ++code) {
        const std::string name = Format("{0:000}", code);
        AddRow(grid, "ExpressItem").Sprite("", name).OnClick(_owner, [this, name] {
            _input->SetValue(_input->value() + "#e" + name);
            _group->SetActive(false);
        });
    }
}

}  // namespace ombrix::chat_parts
