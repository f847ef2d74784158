#pragma once

#include <optional>
#include <string_view>

#include "game/types/battle_enums.h"
#include "game/types/player_enums.h"
#include "game/view/ui/node_ref.h"
#include "host/base/types.h"

namespace ombrix {

/// How a holder stands; what is left out stays as it is.
struct HolderPose {
    std::optional<float> scale{};
    std::optional<float> y{};
    std::optional<float> yaw{};  // in degrees; it also clears any tilt
};

/// What a figure of the main player tries on; -1 is the look that they have chosen.
struct TriedLooks {
    i32 weaponID = -1;
    i32 clothID = -1;
    i32 shenHunID = 0;
};

/// The one model or effect on show under a holder. Each `Show` replaces the last and gives the new model, or nothing
/// where the tables or the resources have none. The model goes with its holder.
///
///     _preview = ModelPreview(view("ModelShow"));
///     _preview.ShowMonster(petID);
class ModelPreview {
public:
    ModelPreview() = default;
    explicit ModelPreview(NodeRef holder) : _holder(holder) {}

    Ref<Node> holder() const { return _holder; }
    Ref<Node> model() const { return _model; }
    /// Poses the holder. A model takes its size from the holder when it is made, so do this first.
    void Place(const HolderPose& pose) const;

    /// A monster, pet or companion.
    Ref<Node> ShowMonster(u32 monsterID);
    /// A look of a growth line, by its resource name. Auras are tilted and pulse.
    Ref<Node> ShowLook(std::string_view res, ModelType kind);
    Ref<Node> ShowItem(u32 itemID);
    /// The main player in the looks that they have chosen.
    Ref<Node> ShowMainPlayer(TriedLooks looks = {});
    Ref<Node> ShowEffect(std::string_view name, float scale);
    /// Takes over a model that was made under the holder in some other way.
    Ref<Node> Show(Ref<Node> model);
    void Clear();

    /// Sizes the model in UI pixels, times the scale that its template asks for in previews.
    void ApplyShowScale() const;

private:
    Ref<Node> _holder;
    Ref<Node> _model;
};

/// How far each corner of a list's clip rectangle moves from the corners of its view, in the list's pixels. Lists move
/// them to keep a model clear of their frame or to let a head stand out above the top.
struct ClipShift {
    Vec2 lowerLeft{0, 0};
    Vec2 upperRight{0, 0};
};

/// The part of a scroll view that shows, in world units, with its corners moved by `shift`; empty without a view.
Rect ScrollViewClipRect(NodeRef scrollView, ClipShift shift = {});
/// Clips a model in one of a scroll view's rows to that rectangle, so that it scrolls out of sight with its row.
void ClipToScrollView(Ref<Node> model, NodeRef scrollView, ClipShift shift = {});

}  // namespace ombrix
