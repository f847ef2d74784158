#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/view/ui/ui_manager.h"
#include "game/view/ui/ui_panel.h"
#include "host/assets/template.h"
#include "host/host.h"
#include "host/ui/root.h"
#include "host/ui/view.h"
#include "support/engine/engine_fixture.h"

namespace ombrix {

/// Runs panels from the sample content, without the rest of the game. Load the tables before opening one.
class PanelTest : public EngineTest {
protected:
    PanelTest();
    /// Gives back the panels' own classes and templates that the test put stand-ins in place of.
    ~PanelTest() override;

    /// Opens a panel and lets it start; gives its root.
    ui::View Open(PanelEnum type, Args args = {});
    /// A real touch, which fails on a hidden or covered widget.
    void Tap(ui::View widget);
    /// The driver's `audit`, for a layout that no scenario can reach; it adds its picture to the gallery likewise.
    void Audit(PanelEnum type, std::string_view view = {});
    void Audit(ui::View window, std::string_view view = {});
    /// What a label or text field reads, without markup.
    static std::string TextIn(ui::View widget);
    static std::string SpriteIn(ui::View widget);
    /// What one label of each shown row of a list reads, in order.
    static std::vector<std::string> ShownTexts(ui::View list, std::string_view label);

    Host& host() { return _host; }

private:
    Host _host{{.display = DisplayMode::Offscreen}};
};

/// A test's class and template in place of a panel's, from the test's fixture on; the panel test gives the real ones
/// back when it ends.
class PanelStandIns {
public:
    template <class T>
    static void Register(PanelEnum type, std::string_view name) {
        Keep(type);
        PanelClasses::Register<T>(type, name);
        UIManager::Inst().RegisterPanelType();
    }
    /// A root named after the panel that holds one component of this class.
    static void Provide(PanelEnum type, std::string_view component);
    static void Provide(PanelEnum type, std::shared_ptr<Template> panel);
    static void GiveBack();

private:
    static void Keep(PanelEnum type);
};

/// Stands in for the windows that a panel under test opens: it notes the name and arguments of each and closes.
///
///     WindowProbe::StandInFor(PanelEnum::MapPanel);  // in the fixture, after the sample tables load
class WindowProbe final : public OmbrixUIPanel<WindowProbe> {
public:
    static inline std::vector<std::pair<std::string, Args>> opened;

    static void StandInFor(PanelEnum type);

private:
    void OnStart(const Args& args) override;
};

}  // namespace ombrix
