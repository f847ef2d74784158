#include "support/game/panel_fixture.h"

#include "host/ui/inspect.h"
#include "host/ui/sprite.h"

namespace ombrix {

PanelTest::PanelTest() {
    UIManager::Inst().Init();
}

ui::View PanelTest::Open(PanelEnum type, Args args) {
    OpenPanel(type, std::move(args));
    _host.Step();
    return UIManager::Inst().GetPanelObject(type);
}

void PanelTest::Tap(ui::View widget) {
    const std::optional<Vec2> point = ui::TouchPoint(*widget.node());
    ASSERT_TRUE(point) << widget->path() << " is out of reach";
    _host.Tap(*point);
}

std::string PanelTest::TextIn(ui::View widget) {
    return ui::PlainText(*widget.node()).value();
}

std::string PanelTest::SpriteIn(ui::View widget) {
    return widget->Get<ui::Sprite>()->spriteName();
}

}  // namespace ombrix
