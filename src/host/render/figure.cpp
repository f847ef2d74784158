#include "host/render/figure.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace ombrix::gfx {
namespace {

/// A model that faces almost straight up or down keeps the side it had, so that it does not flicker.
constexpr float kSidewaysToTurn = 0.15f;
constexpr Quat kHalfTurn(0, 0, 1, 0);

/// A figure to face, with the moment it started running, so that the order of a pass needs no figure read.
struct Queued {
    u64 since;
    Ref<Figure> figure;
};

const auto startedLater = [](const Queued& a, const Queued& b) { return a.since > b.since; };

/// The figures to face at the next pass, each once.
std::vector<Queued>& Waiting() {
    static auto* const waiting = new std::vector<Queued>;  // never freed: figures may outlive other statics
    return *waiting;
}

/// The figures left in the running pass: a heap that gives out first the one that started running first.
std::vector<Queued>& Facing() {
    static auto* const facing = new std::vector<Queued>;  // storage kept for the next frames
    return *facing;
}

/// While the pass turns a figure, when that one started running; 0 between passes.
u64 facingSince = 0;

/// When the figure that started running last did so.
u64 startedSoFar = 0;

/// While the pass turns a figure, that one; empty between passes.
Ref<Figure> facingNow;

/// Counts the times that a figure was made, went or moved in the hierarchy: the only events that change which figures
/// face again after a turn. An answer found at another count is not used. (It would take four billion changes to come
/// round to an old count.) This holds because every figure of a branch that moves hears of it, and because an answer
/// counts figures shown or not, running or not, as `Node::Get` finds them: showing and hiding change no answer.
u32 figureChanges = 1;

/// The figures that a turn of a node made face: none or one (a node with more is not kept). Half a cache line.
struct TurnAnswer {
    u32 changes = 0;
    u32 node = 0;  // its id; ids are never 0 and never reused
    Ref<Figure> figure;
};

/// How many figures exist, running or not.
std::size_t figureCount = 0;

/// The answers of the last turns, with room for eight a figure up to 16,384 figures, so that few of the turning nodes
/// share a place with another; one that does replaces the other's answer.
TurnAnswer& AnswerFor(u32 node) {
    constexpr int kLeastBits = 13;
    constexpr int kMostBits = 17;
    constexpr std::size_t kPlacesPerFigure = 8;
    static int bits = kLeastBits;
    static auto* const answers = new std::vector<TurnAnswer>(std::size_t{1} << bits);  // never freed, as above
    if (bits < kMostBits && answers->size() < figureCount * kPlacesPerFigure) {
        // Grown, never shrunk. The answers only save work, so those of the smaller table are dropped.
        bits = std::clamp(static_cast<int>(std::bit_width(figureCount * kPlacesPerFigure - 1)), kLeastBits, kMostBits);
        answers->assign(std::size_t{1} << bits, {});
    }
    // Ids come in steps of whatever a unit makes, so they are spread by a multiplicative hash rather than taken as is.
    constexpr u32 kGoldenRatio = 2'654'435'769U;
    return (*answers)[(node * kGoldenRatio) >> (32 - bits)];
}

}  // namespace

OMBRIX_COMPONENT(Figure);
OMBRIX_COMPONENT(CutoutRenderer);

void Figure::Describe(ClassBuilder<Figure> type) {
    type.Property("sortingOrder", &Figure::sortingOrder);
}

void Figure::FaceAll() {
    // In the order in which they started running, as one that stands right on the node of another may follow it.
    std::vector<Queued>& facing = Facing();
    facing.swap(Waiting());
    std::ranges::make_heap(facing, startedLater);
    while (!facing.empty()) {
        std::ranges::pop_heap(facing, startedLater);
        const Ref<Figure> figure = facing.back().figure;
        facing.pop_back();
        if (!figure) continue;
        figure->_waiting = false;
        if (!figure->running()) continue;
        facingSince = figure->_since;
        facingNow = figure;
        figure->Face();
    }
    facingSince = 0;
    facingNow = {};
}

Figure::Figure() {
    ++figureCount;
}

Figure::Figure(const Figure& other)
    : Component(other),
      sortingOrder(other.sortingOrder),
      _mirrored(other._mirrored),
      _carrierKnown(other._carrierKnown),
      _hasCarrier(other._hasCarrier),
      _carrier(other._carrier) {
    ++figureCount;
}

Figure::~Figure() {
    --figureCount;
    ++figureChanges;  // in case the node has another figure, which is found from now on
}

void Figure::OnCreate() {
    ++figureChanges;
}

void Figure::OnEnable() {
    Node::SetTurnListener(&Figure::OnTurned);
    _since = ++startedSoFar;
    _carrierKnown = false;
    FaceSoon();
    // One added above figures that were already shown carries them now; those further down already had a carrier.
    for (const Node* child : node().childList()) CarryFirstBelow(*child);
}

void Figure::OnDestroy() {
    // Counted before the node lets go of this figure. An answer found in between may still name it, but such an answer
    // holds one figure at most, and its handle is empty once this one is gone.
    ++figureChanges;
    // What this one carried stands on its own now, or on another carrier; running or not, it carried them.
    for (const Node* child : node().childList()) FaceSoonBelow(*child);
}

void Figure::OnParentChanged() {
    ++figureChanges;
    _carrierKnown = false;
    FaceSoon();
}

void Figure::Face() {
    const Ref<Node> model = node().parent();
    if (!model) return;

    Quat facing = glm::conjugate(model->localRotation());
    if (!IsCarried()) {
        const Quat turn = model->rotation();
        const float sideways = (turn * Vec3(0, 0, 1)).x;
        if (std::abs(sideways) > kSidewaysToTurn) _mirrored = sideways > 0;
        facing = glm::conjugate(turn) * (_mirrored ? kHalfTurn : Quat());
    }
    if (facing != node().localRotation()) node().SetLocalRotation(facing);
}

bool Figure::IsCarried() {
    if (!_carrierKnown || (_hasCarrier && !_carrier)) {
        const Ref<Node> model = node().parent();
        _carrier = model ? model->GetInParents<Figure>() : Ref<Figure>();
        _hasCarrier = static_cast<bool>(_carrier);
        _carrierKnown = true;
        FollowTurns();
    }
    return _hasCarrier;
}

void Figure::FollowTurns() {
    node().WatchTurns();
    const Ref<Node> model = node().parent();
    if (!model) return;
    model->WatchTurns();
    if (_hasCarrier) return;
    for (Ref<Node> above = model->parent(); above; above = above->parent()) above->WatchTurns();
}

void Figure::FaceSoon() {
    if (std::exchange(_waiting, true)) return;
    Waiting().push_back({_since, *this});
}

void Figure::OnTurned(Node& turned) {
    if (facingSince == 0) return FaceSoonAfterTurnOf(turned);

    // The pass turned a figure's node, by which only a figure right on it faces (those further down face by their own
    // models). One that started running later than the turned one follows in this pass, an earlier one at the next.
    if (Figure* const turning = facingNow.get();
        turning && &turning->node() == &turned && !turning->HasFigureRightBelow())
        return;
    for (const Node* child : turned.childList()) {
        const Ref<Figure> figure = child->Get<Figure>();
        if (!figure) continue;
        if (figure->_since < facingSince) {
            figure->FaceSoon();
        } else if (!std::exchange(figure->_waiting, true)) {
            Facing().push_back({figure->_since, figure});
            std::ranges::push_heap(Facing(), startedLater);
        }
    }
}

void Figure::FaceSoonAfterTurnOf(const Node& turned) {
    TurnAnswer& kept = AnswerFor(turned.id());
    if (kept.node == turned.id() && kept.changes == figureChanges) {
        if (kept.figure) kept.figure->FaceSoon();
        return;
    }

    Ref<Figure> faced = turned.Get<Figure>();
    int count = 0;
    if (faced) {
        faced->FaceSoon();
        ++count;
    }
    for (const Node* child : turned.childList()) count += FaceSoonUncarried(*child, faced);
    if (count <= 1) kept = {figureChanges, turned.id(), count == 1 ? faced : Ref<Figure>()};
}

bool Figure::HasFigureRightBelow() {
    if (_belowChecked != figureChanges) {
        _figureRightBelow = std::ranges::any_of(
            node().childList(), [](const Node* child) { return static_cast<bool>(child->Get<Figure>()); });
        _belowChecked = figureChanges;
    }
    return _figureRightBelow;
}

int Figure::FaceSoonUncarried(const Node& node, Ref<Figure>& faced) {
    if (Ref<Figure> figure = node.Get<Figure>()) {
        figure->FaceSoon();
        faced = std::move(figure);
        return 1;
    }
    int count = 0;
    for (const Node* child : node.childList()) count += FaceSoonUncarried(*child, faced);
    return count;
}

void Figure::CarryFirstBelow(const Node& node) {
    if (const Ref<Figure> figure = node.Get<Figure>()) {
        figure->_carrierKnown = false;
        if (figure->running()) figure->FaceSoon();
        return;
    }
    for (const Node* child : node.childList()) CarryFirstBelow(*child);
}

void Figure::FaceSoonBelow(const Node& node) {
    if (const Ref<Figure> figure = node.Get<Figure>()) figure->FaceSoon();
    for (const Node* child : node.childList()) FaceSoonBelow(*child);
}

void CutoutRenderer::Describe(ClassBuilder<CutoutRenderer> type) {
    Renderer::Describe(type);
    type.Property("sprite", &CutoutRenderer::sprite)
        .Property("height", &CutoutRenderer::height)
        .Property("pivot", &CutoutRenderer::pivot)
        .Property("flipX", &CutoutRenderer::flipX)
        .Property("castsShadow", &CutoutRenderer::castsShadow);
}

const Texture* CutoutRenderer::BuildQuads(Color tint, std::vector<Quad>& quads) const {
    if (!sprite) return nullptr;

    const float width = height * sprite.area.width / sprite.area.height;
    const Vec2 size(flipX ? -width : width, height);
    quads.push_back(MakeQuad(-pivot * size, (1.0f - pivot) * size, sprite.uv(), tint));
    TransformQuad(quads.back(), node().worldMatrix());
    return sprite.texture.get();
}

}  // namespace ombrix::gfx
