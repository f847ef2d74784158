/*
 * Draws a few sprites in code and builds a window of labels, pictures, controls and a scrolling
 * list, whose handlers write what was touched into one status label. Every node goes through
 * `Put`, which turns a list of component names and a map of attributes into a template of one
 * node. The sprites are provided before the nodes that name them, and the handlers are attached
 * last, because they look the nodes up by path.
 */
#include "support/host/widget_sampler.h"

#include "host/assets/atlas.h"
#include "host/assets/template.h"
#include "host/base/numbers.h"
#include "host/system/environment.h"
#include "host/ui/root.h"
#include "host/ui/widgets.h"

namespace ombrix {
namespace {

constexpr int kSpriteSide = 64;
constexpr int kRowCount = 50;
constexpr const char* kJade = "2F7A70";
constexpr const char* kGold = "E0B354";
constexpr const char* kInk = "006080";

/// A white square with round corners; only its rim when `rim` is less than half its side.
struct Shape {
    const char* name;
    float radius;
    // `inside` in `PixelsOf` never exceeds the radius, so a rim above the radius fills the shape:
    // the box has 12 and 64, the frame 12 and 3.
    float rim;
    bool sliced;
};

std::vector<u8> PixelsOf(const Shape& shape) {
    constexpr float kHalf = kSpriteSide / 2.0f;
    std::vector<u8> pixels;
    for (int y = 0; y < kSpriteSide; ++y) {
        for (int x = 0; x < kSpriteSide; ++x) {
            // Folds the square onto one quarter and measures from the centre of the corner's arc;
            // along the straight sides the negative part is cut to 0. Take the frame, radius 12
            // and rim 3, halfway down its left side. Column 0 has `inside` = 12 - 12.5 = -0.5 and
            // stays clear, column 1 has 0.5 and is opaque, and column 4 has 3.5, past the rim, and
            // is clear again.
            const Vec2 fromCorner = glm::abs(Vec2(x, y) + 0.5f - kHalf) - (kHalf - 1 - shape.radius);
            const float inside = shape.radius - glm::length(glm::max(fromCorner, Vec2(0)));
            const float coverage = Clamp01(inside + 0.5f) * Clamp01(shape.rim - inside + 0.5f);
            pixels.insert(pixels.end(), {255, 255, 255, static_cast<u8>(coverage * 255)});
        }
    }
    return pixels;
}

void AddTexts(Ref<Node> window) {
    const auto put = [&](std::string name, Vec2 at, std::string text, Attributes look) {
        // `insert` leaves keys that are already there, so a look's own `textColor` wins over the
        // ink.
        look.insert({{"text", std::move(text)}, {"textColor", kInk}, {"pivot", "TopLeft"}});
        // `Put` throws for an attribute that none of the named components knows, so a look with a
        // background colour also names `Background`.
        const bool backed = look.contains("backgroundColor");
        return Put(window, std::move(name), at, backed ? "Label Background" : "Label", std::move(look));
    };
    put("Markup", {-330, 520}, "Plain, [009500]enough, [DB0000]lacking[-] again[-], [u][url=shop]a link[/url][-] [x]",
        {});
    put("Outline", {-330, 478}, "Outline", {{"textColor", "FFFFFF"}, {"effect", "Outline"}});
    put("Shadow", {-220, 478}, "Shadow", {{"textColor", kGold}, {"effect", "Shadow"}});
    put("Spaced", {-110, 478}, "Spaced", {{"spacing", "6 0"}, {"font", "Bold"}});
    put("Figure", {60, 484}, "z18,420",
        {{"font", "Figure"}, {"fontSize", "36"}, {"textColor", kGold}, {"effect", "Outline"}});
    // The Chinese sentence says that punctuation does not turn up at the start of a line; its own
    // comma and full stop put that to the test where the text wraps.
    put("Grow", {-330, 425}, "This one keeps its width and grows. 标点符号，不会出现在行首。",
        {{"size", "310 0"}, {"padding", "8 4"}, {"backgroundColor", "FFFBF0"}});
    put("Shrink", {0, 425}, "This one shrinks until all of its text fits in the box.",
        {{"size", "330 48"}, {"align", "Center"}, {"backgroundColor", "FFFBF0"}});
}

void AddPictures(Ref<Node> window) {
    const Ref<Node> strip = Put(window, "Pictures", {0, 270}, "Grid", {{"cell", "110 80"}, {"align", "Center"}});
    const auto put = [&](Attributes look) {
        look.insert({{"size", "72 72"}, {"color", "DB4040"}, {"sprite", "Disc"}});
        return Put(strip, "Picture", {}, "Sprite", std::move(look));
    };
    put({{"sprite", "Frame"}, {"size", "96 56"}});
    put({{"grey", "true"}});
    put({{"fillAmount", "0.7"}});
    put({{"fill", "Vertical"}, {"fillAmount", "0.4"}});
    put({{"sprite", "Ring"}, {"fill", "Ring"}, {"fillAmount", "0.65"}});
    // `Put` takes a position but no rotation, so the tilt of 20 degrees is set on the finished
    // node.
    put({{"sprite", "Box"}, {"alpha", "0.4"}})->SetLocalEulerAngles({0, 0, 20});
}

void AddControls(Ref<Node> window) {
    const Attributes button{{"size", "170 60"}, {"sprite", "Box"}, {"color", kGold}, {"textColor", "5A3A10"}};
    Put(window, "Button", {-245, 175}, "Sprite Label Button", button)->Get<ui::Label>()->SetText("Button");
    const Ref<Node> disabled = Put(window, "Disabled", {-60, 175}, "Sprite Label Button", button);
    disabled->Get<ui::Label>()->SetText("Disabled");
    disabled->Get<ui::Button>()->SetInteractable(false);

    // The mark is 40 wide and the text is padded by 52, which leaves 12 between them.
    Put(window, "Check", {190, 175}, "Sprite Label Toggle",
        {{"size", "260 56"},
         {"sprite", "Ring"},
         {"spriteSize", "40 40"},
         {"spriteAlign", "Left"},
         {"color", kJade},
         {"onSprite", "Disc"},
         {"text", "Check box"},
         {"textColor", kInk},
         {"align", "Left"},
         {"padding", "52 0 0 0"}});
    Put(window, "Field", {-150, 100}, "Sprite Label TextInput",
        {{"size", "360 60"},
         {"sprite", "Box"},
         {"textColor", kInk},
         {"align", "Left"},
         {"padding", "14 0"},
         {"placeholder", "Type here"}});
    Put(window, "Slider", {195, 100}, "Sprite Slider Label",
        {{"size", "270 32"},
         {"sprite", "Box"},
         {"color", "17494A"},
         {"fillSprite", "Box"},
         {"fillColor", "55C05A"},
         {"fillPadding", "3"},
         {"value", "0.6"},
         {"text", "Slide"},
         {"fontSize", "20"}});

    const Ref<Node> tabs = Put(window, "Tabs", {0, 20}, "Grid", {{"cell", "220 64"}, {"align", "Center"}});
    for (const char* name : {"Gear", "Pets", "Pills"}) {
        Put(tabs, name, {}, "Sprite Label Toggle",
            {{"size", "210 60"},
             {"sprite", "Frame"},
             {"onSprite", "Box"},
             {"color", kJade},
             {"text", name},
             {"textColor", kJade},
             {"onTextColor", "FFFFFF"},
             {"group", "1"}});
    }
    // The status label and the handlers come later, so this choice is not reported as a touch.
    tabs->Child(0)->Get<ui::Toggle>()->SetValue(true);
}

void ReportTouches(Ref<Node> window) {
    const ui::View view(window);
    // Captured by value here and in the handlers, because they run after this function has
    // returned.
    const auto report = [view](const std::string& what) { view.Text("Status", what); };
    for (const char* path : {"Button", "Check", "Tabs/Gear", "Tabs/Pets", "Tabs/Pills"}) {
        view.OnClick(path, [report](Ref<Node> clicked) { report("Clicked " + clicked->name()); });
    }
    // Only the rows present now get a handler; a row put in later has to attach its own.
    for (const Ref<Node>& row : window->Find("List/Grid")->children()) {
        ui::View(row).OnClick("Buy", [report, row] { report("Bought " + row->name()); });
    }
    view.OnClick("Markup", [report](Ref<Node> text) {
        // The label is one node, whatever links its text holds, so the link is looked up from
        // where the pointer was. On the sampler's link this reports `Link shop`.
        report("Link " + text->Get<ui::Label>()->GetUrlAtPosition(ui::LastPointerPosition()));
    });
    const Ref<ui::TextInput> field = view.Find<ui::TextInput>("Field");
    field->SetOnChange(window, [report, field] { report("Typed " + field->value()); });
    view.Find<ui::Slider>("Slider")->SetOnChange(window,
                                                 [report](float at) { report(fmt::format("Slid to {:.1f}", at)); });
}

}  // namespace

HostOptions OnVirtualTime(DisplayMode display) {
    // Switched before the options are handed back, so it is in force when a host is built from
    // them.
    sys::Environment::UseVirtualTime(0);
    return {.display = display};
}

void ProvideSamplerSprites() {
    constexpr float kCorner = 12;
    constexpr std::array kShapes{
        Shape{"Box", kCorner, kSpriteSide, true}, Shape{"Frame", kCorner, 3, true},
        Shape{"Disc", 31, kSpriteSide, false},    Shape{"Ring", 31, 9, false},
        Shape{"EmblemPower", 20, 12, false},
    };
    // One texture holds the shapes side by side, 5 * 64 = 320 pixels wide; the disc, at index 2,
    // begins at x = 128.
    const auto page = std::make_shared<gfx::Texture>(kSpriteSide * Count(kShapes), kSpriteSide);
    for (int i = 0; i < Count(kShapes); ++i) {
        const Shape& shape = kShapes[i];
        // A corner's arc ends 1 + 12 = 13 pixels in, so a border of 14 keeps it whole and leaves
        // only straight parts to be stretched.
        const float border = shape.sliced ? kCorner + 2 : 0;
        page->SetPixels(i * kSpriteSide, 0, kSpriteSide, kSpriteSide, PixelsOf(shape));
        ProvideSprite(shape.name,
                      {page, i * kSpriteSide, 0, kSpriteSide, kSpriteSide, {border, border, border, border}});
    }
}

Ref<Node> Put(Ref<Node> parent, std::string name, Vec2 position, std::string_view components, Attributes attributes) {
    NodeSpec spec{.name = std::move(name), .position = Vec3(position, 0)};
    // Shrinks as components claim attributes; what is left has no taker. `attributes` itself stays
    // whole, so two components can both receive the same key.
    Attributes unknown = attributes;
    for (const std::string_view type : SplitWords(components)) {
        ComponentSpec& component = spec.components.emplace_back(std::string(type));
        const ComponentClass* known = ComponentClass::Named(type);
        for (const auto& [key, value] : attributes) {
            if (known == nullptr || known->FindProperty(key) == nullptr) continue;
            component.settings.push_back({key, value});
            unknown.erase(key);
        }
    }
    // A misspelt key surfaces here. Only one is named, the first in the map's sorted order.
    if (!unknown.empty()) throw std::invalid_argument("no component knows " + unknown.begin()->first);
    return Template({spec}).Instantiate(parent);
}

Ref<Node> PutSamplerRow(Ref<Node> list, int number) {
    // Each row has a button `Buy`, so the handlers tell rows apart by this name. Number 3 becomes
    // `Pill 3` at a price of 120.
    const std::string name = fmt::format("Pill {}", number);
    const Ref<Node> row = Put(list, name, {}, "Sprite", {{"size", "660 96"}, {"sprite", "Box"}, {"color", "FFFBF0"}});
    Put(row, "Icon", {-275, 0}, "Sprite Label",
        {{"size", "72 72"}, {"sprite", "Disc"}, {"color", kJade}, {"text", "丹"}});
    Put(row, "Name", {-220, 18}, "Label", {{"pivot", "Left"}, {"text", name}, {"textColor", "9040D0"}});
    Put(row, "Price", {-220, -18}, "Label",
        {{"pivot", "Left"}, {"text", std::to_string(number * 40)}, {"textColor", kInk}});
    Put(row, "Buy", {245, 0}, "Sprite Label Button",
        {{"size", "130 60"}, {"sprite", "Box"}, {"color", kGold}, {"text", "Buy"}, {"textColor", "5A3A10"}});
    return row;
}

Ref<Node> OpenWidgetSampler() {
    ProvideSamplerSprites();
    const Ref<Node> window = Put({}, "Sampler", {}, "Root Background HitArea", {{"backgroundColor", "F8EFD8"}});
    Put(window, "Title", {}, "Label Background Anchor",
        {{"size", "720 90"},
         {"text", "Widget sampler"},
         {"fontSize", "36"},
         {"textColor", "FBE9A8"},
         {"backgroundColor", "17494A"},
         {"anchorTop", "1 0"}});
    AddTexts(window);
    AddPictures(window);
    AddControls(window);

    const Ref<Node> list = Put(window, "List", {0, -295}, "ScrollView", {{"size", "660 540"}});
    // Rows of 96 in cells of 104 leave 8 between them. The 50 cells make 5200 against a view of
    // 540, so there is plenty to scroll.
    const Ref<Node> grid = Put(list, "Grid", {0, 222}, "Grid", {{"cell", "660 104"}, {"direction", "Vertical"}});
    for (int number = 1; number <= kRowCount; ++number) PutSamplerRow(grid, number);

    Put(window, "Status", {0, -603}, "Label", {{"text", "Touch something"}, {"textColor", kInk}});
    ReportTouches(window);
    return window;
}

}  // namespace ombrix
