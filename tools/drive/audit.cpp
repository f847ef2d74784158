#include "drive/audit.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <regex>
#include <tuple>

#include "host/assets/atlas.h"
#include "host/render/figure.h"
#include "host/render/screen.h"
#include "host/ui/inspect.h"
#include "host/ui/label.h"
#include "host/ui/markup.h"
#include "host/ui/panel.h"
#include "host/ui/widgets.h"

namespace ombrix::drive {
namespace {

/// The floors of a phone's screen, in screen pixels: text lower than this cannot be read at arm's length, and a
/// control narrower or lower than that is missed by a fingertip.
constexpr float kSmallestTextSize = 20;
constexpr float kSmallestTouchTarget = 56;
/// Rounding in the layout leaves sizes a hair under what the template asked for.
constexpr float kSizeAllowed = 0.5f;
/// Line boxes are higher than their glyphs, so they may touch a little.
const Vec2 kOverlapAllowed{2, 8};
constexpr float kEdgeAllowed = 1;

/// What lies in a clipping panel may be scrolled into view.
bool IsClipped(const Node& node) {
    return std::ranges::any_of(node.GetAllInParents<ui::Panel>(), [](const auto& panel) { return panel->clips(); });
}

bool LeavesScreen(const Node& node, const Rect& rect) {
    const bool inside = rect.x >= -kEdgeAllowed && rect.y >= -kEdgeAllowed &&
                        rect.max().x <= Screen::kWidth + kEdgeAllowed && rect.max().y <= Screen::kHeight + kEdgeAllowed;
    return !inside && !IsClipped(node);
}

/// The surfaces that hold a group of widgets, and how wide their art (`common.svg`) strokes the frame round each, in
/// the surface's own units: whatever stands on one is drawn within its frame, not on it.
struct Surface {
    std::string_view sprite;
    float frame;
};
constexpr std::array kSurfaces{Surface{"Card", 2},  Surface{"Well", 0},   Surface{"Stage", 2},
                               Surface{"Plate", 0}, Surface{"Window", 4}, Surface{"Dialog", 4}};

const Surface* SurfaceOf(const Node& node) {
    const Ref<ui::Sprite> sprite = node.Get<ui::Sprite>();
    if (!sprite || !sprite->enabled()) return nullptr;
    const auto surface = std::ranges::find(kSurfaces, sprite->spriteName(), &Surface::sprite);
    return surface == kSurfaces.end() ? nullptr : &*surface;
}

/// The pictures that may lie on a frame: a glow fades to nothing at its rim, a selection rings the frame it marks,
/// and a red dot sits on the corner of what it marks.
constexpr std::string_view kGlow = "Glow";
constexpr std::array kOverFrames{kGlow, std::string_view("Selection"), std::string_view("RedDot")};

bool MayLieOnAFrame(const Node& node) {
    if (const auto sprite = node.Get<ui::Sprite>();
        sprite && sprite->enabled() && std::ranges::find(kOverFrames, sprite->spriteName()) != kOverFrames.end()) {
        return true;
    }
    const Ref<gfx::CutoutRenderer> figure = node.Get<gfx::CutoutRenderer>();
    const SpriteFrame* glow = TryFindSprite(kGlow);
    if (!figure || !figure->enabled() || !glow) return false;
    const Vec2 corner(glow->x, glow->y);
    return figure->sprite.texture == glow->texture &&
           figure->sprite.area == Rect::FromCorners(corner, corner + glow->size());
}

Rect OnScreen(const Node& node, const Rect& local) {
    return ui::Translate(ui::TransformRect(local, ui::UiMatrix(node)), ui::UiToScreen({0, 0}));
}

/// Where a model's picture on this node lies on the screen: models in a window are drawn in its space.
Rect FigureRect(const Node& node) {
    const Ref<gfx::CutoutRenderer> figure = node.Get<gfx::CutoutRenderer>();
    if (!figure || !figure->enabled() || !figure->sprite) return {};
    std::vector<gfx::Quad> quads;
    figure->BuildQuads(kWhite, quads);
    constexpr float kUprightAllowed = 1e-4f;  // in world units, where the screen is two high
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};
    for (const gfx::Quad& quad : quads) {
        // A tilted picture, as a held weapon is, leaves the corners of its box empty: only upright ones are measured.
        const bool upright = std::abs(quad[0].position.x - quad[1].position.x) < kUprightAllowed &&
                             std::abs(quad[1].position.y - quad[2].position.y) < kUprightAllowed;
        if (!upright) continue;
        for (const gfx::Vertex& corner : quad) {
            low = glm::min(low, Vec2(corner.position));
            high = glm::max(high, Vec2(corner.position));
        }
    }
    if (low.x > high.x) return {};
    const Vec2 min = ui::UiToScreen(low * ui::kPixelsPerUnit);
    const Vec2 max = ui::UiToScreen(high * ui::kPixelsPerUnit);
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

/// Below this contrast, text cannot be read at a glance: the floor for large text, which all ours is, and just under
/// the weakest pairing of the look's own colours (the green of "enough" on a well). A dark caption on a dark button,
/// a pale one on a teal stage or a light card, falls under it.
constexpr float kLeastContrast = 3.0f;
/// A picture at least this wide and high, laid over a window, is a sheet of its own.
constexpr float kSmallestSheet = 200;
/// A picture fainter than this lets what lies below it show through.
constexpr float kFaintest = 0.05f;
/// Where pictures cover less than this of what text stands on, the ground is not known well enough to judge.
constexpr float kLeastCovered = 0.5f;

/// How far into a picture's pixels, along one axis, a position of its drawn span falls: a sliced picture's borders
/// keep their size, shrinking where there is no room for both, and its middle stretches.
float PixelAlong(float position, float start, float length, float scale, float first, float last, float pixels) {
    const float borders = (first + last) * scale;
    const float squeeze = borders > length ? length / borders : 1;
    const float head = first * scale * squeeze;
    const float tail = last * scale * squeeze;
    const float along = position - start;
    if (along < head) return along / (scale * squeeze);
    if (along > length - tail) return pixels - (length - along) / (scale * squeeze);
    const float middle = length - head - tail;
    return first + (middle > 0 ? (along - head) / middle : 0) * (pixels - first - last);
}

/// How opaque a node is drawn: its widgets' alpha under the alpha of every branch above it, as a fade leaves it.
float ShownAlpha(const Node& node) {
    float alpha = 1;
    for (const Node* up = &node; up; up = up->parent() ? &*up->parent() : nullptr) alpha *= ui::AlphaOf(*up);
    return alpha;
}

/// The colour that a picture shows under printed text, averaged over points spread across the text and tinted and
/// greyed as it is drawn; its alpha is how much of the text the picture covers. None where it is not known, as for a
/// placeholder.
std::optional<Color> ShownColorOf(const Node& node, const ui::PictureWidget& widget, const Rect& printed) {
    const gfx::Texture* texture = nullptr;
    Rect area;  // in the texture's pixels, from its top left corner
    SpriteBorder border;
    if (const auto* sprite = dynamic_cast<const ui::Sprite*>(&widget)) {
        const SpriteFrame* frame = TryFindSprite(sprite->spriteName());
        if (!frame || !frame->texture) return std::nullopt;
        texture = frame->texture.get();
        area = {static_cast<float>(frame->x), static_cast<float>(frame->y), frame->size().x, frame->size().y};
        border = frame->border;
    } else if (const auto* shown = dynamic_cast<const ui::Texture*>(&widget); shown && shown->texture()) {
        texture = shown->texture().get();
        area = {0, 0, texture->size().x, texture->size().y};
    } else {
        return std::nullopt;
    }
    const Rect local = widget.pictureRect();
    const Rect drawn = OnScreen(node, local);
    if (local.empty() || drawn.empty()) return std::nullopt;
    const Vec2 scale = drawn.size() / local.size();

    constexpr int kAcross = 8;
    constexpr int kUp = 3;
    Vec3 sum{0};
    float alpha = 0;
    for (int row = 0; row < kUp; ++row) {
        for (int column = 0; column < kAcross; ++column) {
            const Vec2 point = printed.min() + printed.size() * Vec2((column + 0.5f) / kAcross, (row + 0.5f) / kUp);
            if (!drawn.Contains(point)) continue;
            const float x = PixelAlong(point.x, drawn.x, drawn.width, scale.x, border.left, border.right, area.width);
            // Rows are counted from the top, the screen's heights from the bottom.
            const float up =
                PixelAlong(point.y, drawn.y, drawn.height, scale.y, border.bottom, border.top, area.height);
            const Color pixel = texture->GetPixel(static_cast<int>(area.x + std::min(x, area.width - 1)),
                                                  static_cast<int>(area.y + std::max(area.height - up, 0.0f)));
            sum += Vec3(pixel.r, pixel.g, pixel.b) * pixel.a;
            alpha += pixel.a;
        }
    }
    Color color = alpha > 0 ? Color{sum.r / alpha, sum.g / alpha, sum.b / alpha, alpha / (kAcross * kUp)} : kClear;
    color = color * widget.color() * widget.shade();
    color.a *= ShownAlpha(node);
    if (widget.grey()) {
        const float grey = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
        color = Color{grey, grey, grey, color.a};
    }
    return color;
}

/// Hands `take` each picture that the node draws itself under the middle of printed text, the uppermost first, with
/// the colour it shows there (none where that is not known, as for a backdrop behind the text), until `take` says it
/// has seen enough; says whether it has not.
bool PicturesOfNodeAt(const Node& node, const Rect& printed, const auto& take) {
    const Vec2 point = printed.center();
    // What a list clips away is not drawn there.
    for (const Ref<ui::Panel>& panel : node.GetAllInParents<ui::Panel>()) {
        if (panel->enabled() && panel->clips() && !OnScreen(panel->node(), panel->rect()).Contains(point)) return true;
    }
    if (const auto sprite = node.Get<ui::Sprite>();
        sprite && sprite->enabled() && !sprite->spriteName().empty() && sprite->color().a > kFaintest &&
        OnScreen(node, sprite->rect()).Contains(point) && !take(node, ShownColorOf(node, *sprite, printed))) {
        return false;
    }
    if (const auto texture = node.Get<ui::Texture>(); texture && texture->enabled() &&
                                                      OnScreen(node, texture->rect()).Contains(point) &&
                                                      !take(node, ShownColorOf(node, *texture, printed))) {
        return false;
    }
    const auto backdrop = node.Get<ui::Background>();
    return !(backdrop && backdrop->enabled() && OnScreen(node, backdrop->rect()).Contains(point) &&
             !take(node, std::optional<Color>()));
}

/// The same for a whole branch: its children are drawn over the node.
bool PicturesOfBranchAt(const Node& node, const Rect& printed, const auto& take) {
    if (!node.activeInHierarchy() || node.doomed() || !ui::IsShown(node)) return true;
    const auto& children = node.childList();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!PicturesOfBranchAt(**child, printed, take)) return false;
    }
    return PicturesOfNodeAt(node, printed, take);
}

/// The colour that a picture of the whole screen shows under printed text, averaged over points spread across it.
Color SceneColorAt(const gfx::Texture& scene, const Rect& printed) {
    constexpr int kAcross = 8;
    constexpr int kUp = 3;
    const Vec2 scale = scene.size() / Screen::size();
    Vec3 sum{0};
    for (int row = 0; row < kUp; ++row) {
        for (int column = 0; column < kAcross; ++column) {
            const Vec2 point = printed.min() + printed.size() * Vec2((column + 0.5f) / kAcross, (row + 0.5f) / kUp);
            // Rows are counted from the top, the screen's heights from the bottom.
            const Color pixel = scene.GetPixel(static_cast<int>(point.x * scale.x),
                                               static_cast<int>((Screen::kHeight - point.y) * scale.y));
            sum += Vec3(pixel.r, pixel.g, pixel.b);
        }
    }
    sum /= kAcross * kUp;
    return {sum.r, sum.g, sum.b, 1};
}

/// The colours that printed text may stand on: that of the pictures below it, the label's own, its ancestors', and
/// those that branches laid before them draw there, blended as they are drawn. Where they cover it only in part, what
/// shows through is the scene drawn under the windows, as `scene` pictures it; without that picture, it is taken as
/// black and as white, the two extremes between which the field or the map lies, and the text is judged on both.
/// None where too little of it is known. `ground` is set to the picture that shows the most of it.
std::vector<Color> GroundsOf(const Node& label, const Rect& printed, const gfx::Texture* scene, const Node*& ground) {
    Vec3 sum{0};
    float covered = 0;
    float most = 0;
    const auto take = [&](const Node& node, std::optional<Color> color) {
        if (!color) return false;
        const float weight = (1 - covered) * color->a;
        sum += Vec3(color->r, color->g, color->b) * weight;
        covered += weight;
        if (weight > most) std::tie(most, ground) = std::tuple(weight, &node);
        return covered < 1 - kFaintest;
    };
    for (const Node* node = &label;;) {
        if (!PicturesOfNodeAt(*node, printed, take)) break;
        const Ref<Node> parent = node->parent();
        if (!parent) break;
        const auto& siblings = parent->childList();
        bool going = true;
        for (auto before = std::ranges::find(siblings, node); going && before != siblings.begin();) {
            going = PicturesOfBranchAt(**--before, printed, take);
        }
        if (!going) break;
        node = &*parent;
    }
    if (covered < kLeastCovered) return {};
    if (covered >= 1 - kFaintest) return {Color{sum.r / covered, sum.g / covered, sum.b / covered, 1}};
    const auto through = [&](Color below) {
        const Vec3 all = sum + Vec3(below.r, below.g, below.b) * (1 - covered);
        return Color{all.r, all.g, all.b, 1};
    };
    if (scene) return {through(SceneColorAt(*scene, printed))};
    return {through(kBlack), through(kWhite)};
}

/// Whether a picture is as large as a sheet laid over a window: a mask round a tip or a question is, one that puts a
/// row or a setting out of use is not.
bool IsSheetSized(const Node& node) {
    const Rect rect = ui::ScreenRect(node);
    return rect.width >= kSmallestSheet && rect.height >= kSmallestSheet;
}

/// The pictures drawn over printed text, in the order they are drawn: the label's children, and the branches laid
/// after it and after each of its ancestors. None where one of them hides the text or sets it aside.
std::optional<std::vector<Color>> VeilsOver(const Node& label, const Rect& printed) {
    std::vector<Color> veils;
    bool hidden = false;
    const auto take = [&](const Node& node, std::optional<Color> color) {
        // A layer that takes taps, as a mask round a tip does, sets what lies below it aside; a small one, over a
        // setting that only a captain may change, is seen through.
        hidden = (ui::IsHittable(node) && IsSheetSized(node)) || (color && color->a >= 1 - kFaintest);
        if (color && color->a > kFaintest) veils.push_back(*color);
        return !hidden;
    };
    const auto branch = [&](const auto& self, const Node& node) -> void {
        if (hidden || !node.activeInHierarchy() || node.doomed() || !ui::IsShown(node)) return;
        PicturesOfNodeAt(node, printed, take);
        for (const Node* child : node.childList()) self(self, *child);
    };
    for (const Node* child : label.childList()) branch(branch, *child);
    for (const Node* node = &label;;) {
        const Ref<Node> parent = node->parent();
        if (!parent) break;
        const auto& siblings = parent->childList();
        for (auto after = std::next(std::ranges::find(siblings, node)); after != siblings.end(); ++after) {
            branch(branch, **after);
        }
        node = &*parent;
    }
    if (hidden) return std::nullopt;
    return veils;
}

/// A colour as it shows through the veils laid over it.
Color Veiled(Color color, const std::vector<Color>& veils) {
    for (const Color& veil : veils) {
        const auto blend = [&veil](float under, float over) { return under * (1 - veil.a) + over * veil.a; };
        color = {blend(color.r, veil.r), blend(color.g, veil.g), blend(color.b, veil.b), color.a};
    }
    return color;
}

/// How light a colour looks, with its channels weighed as the sRGB standard weighs them.
float Luminance(Color color) {
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

/// From 1, the same lightness, to 21, black on white.
float Contrast(Color one, Color other) {
    const float first = Luminance(one);
    const float second = Luminance(other);
    return (std::max(first, second) + 0.05f) / (std::min(first, second) + 0.05f);
}

/// The first colour in which the label prints a visible character, of those that cannot be told from one of the
/// grounds, both seen through the veils laid over them.
std::optional<Color> FaintInk(const ui::Label& label, const std::vector<Color>& grounds,
                              const std::vector<Color>& veils) {
    const ui::StyledText text = label.markup() ? ui::ParseMarkup(label.text()) : ui::WithoutMarkup(label.text());
    // Faded text shows its ground through it.
    const float opacity = std::clamp(label.color().a * ShownAlpha(label.node()), 0.0f, 1.0f);
    const auto shown = [&](Color ink, Color ground) {
        const auto blend = [opacity](float under, float over) { return under * (1 - opacity) + over * opacity; };
        return Color{blend(ground.r, ink.r), blend(ground.g, ink.g), blend(ground.b, ink.b), 1};
    };
    for (size_t index = 0; index < text.chars.size(); ++index) {
        if (text.chars[index] <= U' ' || text.chars[index] == U'\u3000') continue;
        const std::optional<u32> rgba = text.styles[index].rgba;
        const Color ink = (rgba ? Color::FromRgb(*rgba >> 8) : label.color()) * label.shade();
        for (const Color& ground : grounds) {
            if (Contrast(Veiled(shown(ink, ground), veils), Veiled(ground, veils)) < kLeastContrast) return ink;
        }
    }
    return std::nullopt;
}

/// What a node draws itself, in screen pixels, as far as clipping lets it show: its text and its picture, or the
/// picture of a model.
Rect DrawnRect(const Node& node) {
    Rect drawn;
    const auto join = [&drawn](const Rect& rect) { drawn = drawn.empty() ? rect : drawn.Union(rect); };
    if (const auto label = node.Get<ui::Label>(); label && label->enabled() && !label->plainText().empty()) {
        join(OnScreen(node, label->textRect()));
    }
    // A picture smaller than its widget, as a check box's or a small button's is, is measured where it is drawn.
    if (const auto sprite = node.Get<ui::Sprite>();
        sprite && sprite->enabled() && !sprite->spriteName().empty() && sprite->color().a > 0) {
        join(OnScreen(node, sprite->pictureRect()));
    } else if (const auto texture = node.Get<ui::Texture>(); texture && texture->enabled()) {
        join(OnScreen(node, texture->pictureRect()));
    }
    if (const Rect figure = FigureRect(node); !figure.empty()) join(figure);
    if (drawn.empty()) return {};
    for (const Ref<ui::Panel>& panel : node.GetAllInParents<ui::Panel>()) {
        if (panel->enabled() && panel->clips()) drawn = drawn.Intersection(OnScreen(panel->node(), panel->rect()));
    }
    return drawn.empty() ? Rect{} : drawn;
}

/// How far `inner` reaches past the edges of `outer`, in pixels, at the most.
float Overhang(const Rect& inner, const Rect& outer) {
    return std::max(
        {outer.x - inner.x, inner.max().x - outer.max().x, outer.y - inner.y, inner.max().y - outer.max().y});
}

/// Whether the screen's edge runs through what a label prints.
bool IsCutOff(const Node& node, const ui::Label& label) {
    const Rect printed = ui::TransformRect(label.textRect(), ui::UiMatrix(node));
    return !ui::VisibleTextRect(node).empty() && LeavesScreen(node, ui::Translate(printed, ui::UiToScreen({0, 0})));
}

/// A label that takes taps itself, with no control on its node, is running text: a chat line, whose links are tapped
/// where they stand and whose box is as high as its lines. It is held to the floor of text, not to that of touch.
bool IsRunningText(const Node& node) {
    return node.Get<ui::Label>() && !node.Get<ui::Sprite>() && !node.Get<ui::Button>() && !node.Get<ui::Toggle>() &&
           !node.Get<ui::TextInput>();
}

/// A control put out of use in the game's own way, greyed and taking no clicks, as a pack's "Bought" is once bought
/// up: a player expects nothing of it, so it needs no handler. One that looks live, or still clicks, does.
bool IsPlainlyDisabled(const Node& node) {
    const Ref<ui::Button> button = node.Get<ui::Button>();
    const bool clicks = ui::IsHittable(node) && (!button || (button->enabled() && button->interactable()));
    if (clicks) return false;
    constexpr float kGreyedAtMost = 0.6f;
    const auto greyed = [](const Ref<ui::PictureWidget>& picture) {
        const Color shade = picture->shade();
        return picture->grey() || std::max({shade.r, shade.g, shade.b}) <= kGreyedAtMost;
    };
    const std::vector<Ref<ui::PictureWidget>> pictures = node.GetAllInChildren<ui::PictureWidget>();
    return !pictures.empty() && std::ranges::all_of(pictures, greyed);
}

/// How high the glyphs stand on the screen: the size the label printed at, under every scale above it.
float ShownTextSize(const Node& node, const ui::Label& label) {
    const Rect glyph{0, 0, 0, static_cast<float>(label.printedFontSize())};
    return ui::TransformRect(glyph, ui::UiMatrix(node)).height;
}

class Auditor {
public:
    Auditor(const Node& window, const gfx::Texture* scene) : _scene(scene) {
        Visit(window);
        CheckOverlaps();
    }

    std::vector<std::string> TakeFindings() { return std::move(_findings); }

private:
    struct Text {
        Ref<const Node> node;
        Rect rect;
    };

    /// A surface's picture on the screen, and the inside of its frame.
    struct Edges {
        Rect outer;
        Rect inner;
    };

    void Visit(const Node& node) {
        if (!node.activeInHierarchy() || node.doomed()) return;

        if (ui::IsShown(node)) {
            if (const auto label = node.Get<ui::Label>()) CheckText(node, *label);
            if (ui::IsControl(node)) CheckControl(node);
            if (const Surface* surface = SurfaceOf(node)) CheckSurface(node, *surface);
        }
        for (const Node* child : node.childList()) Visit(*child);
    }

    /// What stands on a surface: its children, or, for a bare surface laid behind its siblings as their backdrop,
    /// the siblings that come after it and reach onto it.
    void CheckSurface(const Node& surface, const Surface& kind) {
        const Rect rect = surface.Get<ui::Sprite>()->rect();
        // A frame keeps its width however far the picture is stretched, unless the picture is smaller than it.
        const float frame = std::min({kind.frame, rect.width / 2, rect.height / 2});
        const Edges border{
            OnScreen(surface, rect),
            OnScreen(surface, {rect.x + frame, rect.y + frame, rect.width - 2 * frame, rect.height - 2 * frame})};
        CheckWithin(surface, border, surface, false);
        const Ref<Node> parent = surface.parent();
        if (!parent || std::ranges::any_of(surface.childList(), [](const Node* child) { return IsStanding(*child); })) {
            return;
        }
        bool after = false;
        _covered = false;
        for (const Node* sibling : parent->childList()) {
            if (after && IsStanding(*sibling)) CheckWithin(surface, border, *sibling, true);
            after = after || sibling == &surface;
        }
        _covered = false;
    }

    static bool IsStanding(const Node& node) {
        if (!node.activeInHierarchy() || node.doomed() || !ui::IsShown(node)) return false;
        // A panel of positive depth is raised over the whole window, as a pointer that guides a tap is.
        const auto raised = node.Get<ui::Panel>();
        return !raised || !raised->enabled() || raised->depth() <= 0;
    }

    /// Everything drawn on a surface stays inside its border, even where a list clips the surface itself.
    void CheckWithin(const Node& surface, const Edges& border, const Node& node, bool self) {
        if (_covered) return;
        if (self) CheckDrawn(surface, border, node);
        for (const Node* child : node.childList()) {
            if (IsStanding(*child)) CheckWithin(surface, border, *child, true);
        }
    }

    void CheckDrawn(const Node& surface, const Edges& border, const Node& node) {
        const Rect drawn = DrawnRect(node);
        if (drawn.empty()) return;
        if (!node.IsWithin(surface)) {
            // What stands beside a backdrop, clear of it, is not on it. A layer laid over the whole of it hides it
            // from all that is drawn later.
            if (drawn.Intersection(border.outer).empty()) return;
            if (Overhang(border.outer, drawn) <= 0) {
                _covered = true;
                return;
            }
        }
        // A mask that catches taps round a tip lies over the whole of the window rather than on it.
        if (Overhang(border.outer, drawn) <= 0) return;
        if (const float out = Overhang(drawn, border.outer); out > kEdgeAllowed) {
            Report(node, fmt::format("runs {:.0f} px out of {}", out, surface.path()));
        } else if (const float on = Overhang(drawn, border.inner); on > kEdgeAllowed && !MayLieOnAFrame(node)) {
            Report(node, fmt::format("lies {:.0f} px on the frame of {}", on, surface.path()));
        }
    }

    void CheckText(const Node& node, const ui::Label& label) {
        static const std::regex placeholder(R"(\{\d+(:[^}]*)?\})");
        const std::string text = label.plainText();
        if (text.empty()) return;

        if (ui::TextOverflows(node)) Report(node, fmt::format("\"{}\" does not fit", text));
        if (const float size = ShownTextSize(node, label); size < kSmallestTextSize - kSizeAllowed) {
            Report(node, fmt::format("\"{}\" is {:.0f} px high, under {:.0f}", text, size, kSmallestTextSize));
        }
        if (IsCutOff(node, label)) Report(node, fmt::format("\"{}\" runs off the screen", text));
        if (std::regex_search(text, placeholder)) Report(node, fmt::format("\"{}\" has a placeholder left", text));
        CheckInk(node, label, text);
        // A chat line opens with a wide blank, as room for the name that is drawn over it.
        if (text.starts_with("\u3000")) return;
        _texts.push_back({node, ui::VisibleTextRect(node)});
    }

    /// Text stands out from what is drawn behind it, unless an outline or a shadow sets it off.
    void CheckInk(const Node& node, const ui::Label& label, const std::string& text) {
        if (label.effect() != ui::TextEffect::None) return;
        const Rect printed = ui::VisibleTextRect(node);
        if (printed.empty()) return;
        const Node* ground = nullptr;
        const std::vector<Color> grounds = GroundsOf(node, printed, _scene, ground);
        if (grounds.empty()) return;
        const std::optional<std::vector<Color>> veils = VeilsOver(node, printed);
        if (!veils) return;
        if (const std::optional<Color> ink = FaintInk(label, grounds, *veils)) {
            const auto byte = [](float channel) { return static_cast<u32>(std::lround(channel * 255)); };
            Report(node, fmt::format("\"{}\" in {:02X}{:02X}{:02X} cannot be read on {}", text, byte(ink->r),
                                     byte(ink->g), byte(ink->b), ground->path()));
        }
    }

    void CheckControl(const Node& node) {
        const Rect rect = ui::ScreenRect(node);
        if (!ui::HasHandler(node) && !IsPlainlyDisabled(node)) {
            Report(node, "does nothing when tapped");
        } else if (std::min(rect.width, rect.height) < kSmallestTouchTarget - kSizeAllowed && !IsRunningText(node)) {
            Report(node, fmt::format("is {:.0f} x {:.0f} px, under {:.0f} to touch", rect.width, rect.height,
                                     kSmallestTouchTarget));
        }
        const bool isBackdrop = rect.width >= Screen::kWidth && rect.height >= Screen::kHeight;
        if (!isBackdrop && LeavesScreen(node, rect)) Report(node, "lies off the screen");
        // A backdrop that closes a tip on a tap dims the screen round it: left where a layout put it, it dimmed and
        // caught only part of the screen, under a tip that hung out of its window.
        const Rect screen{0, 0, static_cast<float>(Screen::kWidth), static_cast<float>(Screen::kHeight)};
        if (const float bare = Overhang(screen, rect); isBackdrop && bare > kEdgeAllowed) {
            Report(node, fmt::format("leaves {:.0f} px of the screen uncovered", bare));
        }
    }

    void CheckOverlaps() {
        for (size_t first = 0; first < _texts.size(); ++first) {
            for (size_t second = first + 1; second < _texts.size(); ++second) {
                const Rect common = _texts[first].rect.Intersection(_texts[second].rect);
                if (common.width <= kOverlapAllowed.x || common.height <= kOverlapAllowed.y) continue;
                if (IsUnderSheet(*_texts[first].node, *_texts[second].node)) continue;
                Report(*_texts[first].node, "overlaps " + _texts[second].node->path());
            }
        }
    }

    /// Whether `upper` belongs to a sheet that has been laid over `lower`: a branch with a large picture of its own
    /// where `lower` prints.
    static bool IsUnderSheet(const Node& lower, const Node& upper) {
        for (Ref<Node> branch = upper.parent(); branch && !lower.IsWithin(*branch); branch = branch->parent()) {
            if (Covers(*branch, lower)) return true;
            for (const Node* child : branch->childList()) {
                if (Covers(*child, lower)) return true;
            }
        }
        return false;
    }

    static bool Covers(const Node& cover, const Node& label) {
        const Rect rect = ui::VisibleRect(cover);
        return cover.Get<ui::Widget>() && !cover.Get<ui::Label>() && rect.width >= kSmallestSheet &&
               rect.height >= kSmallestSheet && rect.Contains(ui::VisibleTextRect(label).center());
    }

    void Report(const Node& node, std::string_view finding) {
        _findings.push_back(fmt::format("{}: {}", node.path(), finding));
    }

    const gfx::Texture* _scene;
    std::vector<Text> _texts;
    std::vector<std::string> _findings;
    bool _covered = false;  // while the siblings of a backdrop are checked: once one has been laid over it
};

}  // namespace

Rect FiguresRect(const Node& branch) {
    // A glow fades to nothing at its rim, so it is no part of the figure's outline.
    Rect all = branch.activeInHierarchy() && !MayLieOnAFrame(branch) ? FigureRect(branch) : Rect{};
    for (const Node* child : branch.childList()) {
        const Rect figures = FiguresRect(*child);
        if (!figures.empty()) all = all.empty() ? figures : all.Union(figures);
    }
    return all;
}

std::vector<std::string> Audit(const Node& window, const gfx::Texture* scene) {
    return Auditor(window, scene).TakeFindings();
}

}  // namespace ombrix::drive
