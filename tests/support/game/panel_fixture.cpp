#include "support/game/panel_fixture.h"

#include <map>
#include <set>

#include "drive/audit.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/res/res_manager.h"
#include "game/net/login_manager.h"
#include "host/assets/assets.h"
#include "host/assets/template.h"
#include "host/system/environment.h"
#include "host/system/files.h"
#include "host/ui/inspect.h"
#include "host/ui/sprite.h"
#include "host/ui/ui_system.h"
#include "support/game/gallery.h"

namespace ombrix {

PanelTest::PanelTest() {
    // Each test meets the game as a new login does: nothing of the role, the fights or the windows of the test before.
    LoginManager::ForgetWorldAndRole();
    WindowProbe::opened.clear();
    OmbrixRandom::SetSeed(static_cast<i32>(sys::Environment::randomSeed()));  // the draws of a process of its own
    UIManager::Inst().Init();
}

PanelTest::~PanelTest() {
    PanelStandIns::GiveBack();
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
    // The gallery holds the game's panels; a window that a test made for a widget alone stays out of it, and a view
    // that the driver's audit pictures is the driver's.
    const char* gallery = std::getenv("OMBRIX_GALLERY");
    const std::string name = Format("{0}{1}{2}", window->name(), view.empty() ? "" : "-", view);
    if (gallery && ParseEnum<PanelEnum>(window->name()) && !DriverPictures().contains(name)) {
        sys::CreateFolder(gallery);
        EXPECT_TRUE(_host.SaveScreenshot(Format("{0}/{1}.png", gallery, name)));
    }
    const gfx::TexturePtr scene = _host.SceneScreenshot();
    EXPECT_THAT(drive::Audit(*window.node(), scene.get()), testing::IsEmpty()) << view;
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

namespace {

std::string TemplatePathOf(PanelEnum type) {
    return "Prefabs/UI/Panels/" + std::string(EnumName(type));
}

// The classes that stand-ins replaced, as they were, and the panels whose templates they replaced.
std::map<PanelEnum, PanelClasses::SetParams>& RealClasses() {
    static std::map<PanelEnum, PanelClasses::SetParams> classes;
    return classes;
}

std::set<PanelEnum>& ProvidedPanels() {
    static std::set<PanelEnum> panels;
    return panels;
}

}  // namespace

void PanelStandIns::Keep(PanelEnum type) {
    RealClasses().try_emplace(type, PanelClasses::Find(type));
}

void PanelStandIns::Provide(PanelEnum type, std::string_view component) {
    std::vector<NodeSpec> nodes(1);
    nodes[0].name = EnumName(type);
    nodes[0].components = {{"Root", {}}, {std::string(component), {}}};
    Provide(type, std::make_shared<Template>(nodes));
}

void PanelStandIns::Provide(PanelEnum type, std::shared_ptr<Template> panel) {
    ProvidedPanels().insert(type);
    // The resources let go of what the windows of the tests before held, so that this template is the one loaded.
    ResManager::Inst().UnloadUnusedAssets();
    Assets::Provide(TemplatePathOf(type), std::move(panel));
}

void PanelStandIns::GiveBack() {
    if (RealClasses().empty() && ProvidedPanels().empty()) return;
    for (const auto& [type, setParams] : std::exchange(RealClasses(), {})) PanelClasses::Restore(type, setParams);
    for (const PanelEnum type : std::exchange(ProvidedPanels(), {})) {
        UIManager::Inst().ClosePanel(type, false);  // a stand-in still open holds its template
        Assets::Withdraw(TemplatePathOf(type));
    }
    ResManager::Inst().UnloadUnusedAssets();  // nor does the stand-in's template stay loaded in the real one's place
    UIManager::Inst().RegisterPanelType();
}

void WindowProbe::StandInFor(PanelEnum type) {
    PanelStandIns::Register<WindowProbe>(type, "WindowProbe");
    PanelStandIns::Provide(type, "WindowProbe");
}

void WindowProbe::OnStart(const Args& args) {
    opened.emplace_back(node().name(), args);
    node().Destroy();
}

}  // namespace ombrix
