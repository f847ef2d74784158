#pragma once

#include <map>

#include "engine/core/value.h"
#include "game/types/panel_enum.h"
#include "game/view/ui/ui_component.h"

namespace ombrix {

/// A screen, as `UIManager` holds it. Its hooks are `OnCreate` (while the template is copied), `OnStart`, `OnUpdate`
/// and `Destroy`; see docs/panels.md.
class IOmbrixUIPanel : public UIComponent {
public:
    /// Every panel's template may say `click="OnClosePanel"`.
    static void Describe(ClassBuilder<IOmbrixUIPanel> type);

    /// The value that is named like the class.
    PanelEnum panelType() const;
    u32 GetTitleID() const { return _titleID; }

    /// One fixed step.
    void DoUpdate();

protected:
    /// The node "Panel", below which templates keep their widgets.
    ui::View panel() const { return view("Panel"); }

    /// Closes this panel and returns to the one recorded for it. The widgets last until the running handler ends.
    void Close();
    /// What the close button does.
    virtual void OnClosePanel() { Close(); }

    /// Runs once, before the first update, with the arguments of the latest `OpenPanel`.
    virtual void OnStart(const Args&) {}
    /// Runs every fixed step while the panel shows.
    virtual void OnUpdate() {}

private:
    u32 _titleID = 0;
};

/// Base of the panel class `T`, which is named like its `PanelEnum` value and its template.
template <class T>
class OmbrixUIPanel : public IOmbrixUIPanel {
public:
    static void SetParams(Args args) { _panelArgs = std::move(args); }

private:
    // A copy, since the hook may open this very panel again.
    void OnStarted() final { OnStart(Args(_panelArgs)); }

    static inline Args _panelArgs;
};

/// The panel classes that the program has, each known by the way to hand it its arguments.
class PanelClasses {
public:
    using SetParams = void (*)(Args);

    /// Null for a value without a class.
    static SetParams Find(PanelEnum type);

    template <class T>
    static bool Register(PanelEnum type, std::string_view name) {
        All()[type] = &T::SetParams;
        return ComponentClass::Register<T>(name);
    }
    /// Hands a panel's arguments to the class that `Find` gave before; null leaves the value without a class.
    static void Restore(PanelEnum type, SetParams setParams);

private:
    static std::map<PanelEnum, SetParams>& All();
};

}  // namespace ombrix

/// Makes a panel class known to `UIManager` and to templates. Each area lists its panels in one file, such as
/// `world_panels.cpp`.
#define OMBRIX_PANEL(Type)                                   \
    [[maybe_unused]] static const bool k##Type##Registered = \
        ::ombrix::PanelClasses::Register<Type>(::ombrix::PanelEnum::Type, #Type)
