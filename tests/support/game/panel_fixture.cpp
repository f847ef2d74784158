#include "support/game/panel_fixture.h"

#include "drive/audit.h"
#include "engine/core/format.h"
#include "host/assets/assets.h"
#include "host/assets/template.h"
#include "host/system/files.h"
#include "host/ui/inspect.h"
#include "host/ui/sprite.h"
#include "host/ui/ui_system.h"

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
    const Ref<Node> cover = point ? nullptr : ui::HitTest(ui::ScreenRect(*widget.node()).center());
    ASSERT_TRUE(point) << widget->path() << " is out of reach" << (cover ? ", covered by " + cover->path() : "");
    _host.Tap(*point);
}

void PanelTest::Audit(PanelEnum type, std::string_view view) {
    Audit(UIManager::Inst().GetPanelObject(type), view);
}

void PanelTest::Audit(ui::View window, std::string_view view) {
    _host.Step();
    ASSERT_TRUE(window) << "the panel is not open";
    // The gallery holds the game's panels; a window that a test made for a widget alone stays out of it.
    const char* gallery = std::getenv("OMBRIX_GALLERY");
    if (gallery && ParseEnum<PanelEnum>(window->name())) {
        sys::CreateFolder(gallery);
        const std::string file = Format("{0}/{1}{2}{3}.png", gallery, window->name(), view.empty() ? "" : "-", view);
        EXPECT_TRUE(_host.SaveScreenshot(file));
    }
    EXPECT_THAT(drive::Audit(*window.node()), testing::IsEmpty()) << view;
}

std::string PanelTest::TextIn(ui::View widget) {
    return ui::PlainText(*widget.node()).value();
}

std::vector<std::string> PanelTest::ShownTexts(ui::View list, std::string_view label) {
    std::vector<std::string> texts;
    for (const ui::View row : list->children()) {
        if (ui::IsShown(*row.node())) texts.push_back(TextIn(row[label]));
    }
    return texts;
}

std::string PanelTest::SpriteIn(ui::View widget) {
    return widget->Get<ui::Sprite>()->spriteName();
}

void WindowProbe::StandInFor(PanelEnum type) {
    PanelClasses::Register<WindowProbe>(type, "WindowProbe");
    std::vector<NodeSpec> nodes(1);
    nodes[0].name = EnumName(type);
    nodes[0].components = {{"Root", {}}, {"WindowProbe", {}}};
    Assets::Provide("Prefabs/UI/Panels/" + nodes[0].name, std::make_shared<Template>(nodes));
}

void WindowProbe::OnStart(const Args& args) {
    opened.emplace_back(node().name(), args);
    node().Destroy();
}

}  // namespace ombrix
