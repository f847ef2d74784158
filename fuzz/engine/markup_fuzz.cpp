#include "host/scene/node.h"
#include "host/scene/scene.h"
#include "host/ui/label.h"
#include "support/target.h"

namespace ombrix::fuzz {

/// The input is a label's width and its text, which is laid out in each way that a label can overflow.
class MarkupTarget : public Target {
public:
    ~MarkupTarget() override { Scene::Inst().Quit(); }

private:
    Corpus Seeds() override {
        return Texts({"x[DB0000]Lacking[-] [009500ff][u]enough[/u][-]",
                      "\x40[url=item:1001]Iron Sword[/url] [open\nline", "\x30正在下载资源，请稍候。 z120 v3"});
    }

    void Run(sys::ByteView input) override {
        const u8 width = TakeByte(input);
        const std::string_view text = sys::AsText(input);
        const ui::StyledText styled = ui::ParseMarkup(text);
        Require(styled.styles.size() == styled.chars.size(), "each character has a style");

        _label->SetText(text);
        for (const ui::Overflow overflow : EnumValues<ui::Overflow>()) {
            _label->SetOverflow(overflow);
            _label->SetSize({width, 60});
            _label->GetUrlAtPosition(_label->textRect().min() + Vec2(1));
        }
    }

    Ref<ui::Label> _label = Node::Create("Label")->Add<ui::Label>();
};

OMBRIX_FUZZ_TARGET(MarkupTarget)

}  // namespace ombrix::fuzz
