#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animation_2d.h"
#include "engine/render/render_object.h"

namespace ombrix {

/// A character drawn as a 2D frame animation, or as one still image. It may carry parts (a weapon, wings), which are
/// such objects themselves, share its sorting order and transparency, can follow its frames, and end with it.
class RenderAnimation2DObject final : public RenderObject {
public:
    using PlayCallback = std::function<void(u32 renderObjectID)>;
    /// For each sort type, the part types from back to front.
    using SortLists = std::map<u32, std::vector<u32>>;

    /// False when the animation or image is missing or damaged.
    bool InitAnimation(std::string_view path, bool isSingleImage, i32 layer, bool isEffects);
    /// The layer and the kind count only when this makes the player.
    void SetAnimation(const AnimationData2DPtr& data, RenderLayer layer, bool isEffects);
    /// Stops, and switches to another animation, which is loaded when it is first played.
    void SetResPath(std::string_view path);
    void SetIntervalRate(float rate);
    /// Takes the parts with it. Its frames stay cached: only a change of path gives them back.
    void Destroy() override;

    void Play(u32 action, u32 dir, u32 times, PlayCallback onCompleted = {}, PlayCallback onLoop = {});
    /// Any frame but 0 rewinds.
    void Stop(u32 frame);
    void IsRender(bool isRender);
    void SetColor(u32 color);
    void SetRenderAlpha(float alpha);

    /// Null until there is something to show.
    Animation2D* animation() const { return _anim.get(); }
    u32 curDir() const { return _anim ? _anim->GetCurDir() : 0; }
    /// Of the first animation that it had.
    u32 maxWidth() const { return _defaultAnimData ? _defaultAnimData->width() : 0; }
    u32 maxHeight() const { return _defaultAnimData ? _defaultAnimData->height() : 0; }
    u32 frameWidth() const { return _anim ? _anim->GetAnimationFrameWidth() : 0; }
    u32 frameHeight() const { return _anim ? _anim->GetAnimationFrameHeight() : 0; }
    /// "Monsters/1001.bytes" and action 3 give "Monsters/1001_3.bytes". Empty without a path.
    std::string GetAnimPath(u32 action) const;

    /// False when the frame has an event already.
    bool AddEvent(u32 action, u32 index, Owner target, EventHandler::Function callback, Args args = {});
    void RemoveEvent(u32 action, u32 index);
    void RemoveAllEvent();

    /// Ignored when the type has a part. With `linkage` the part shows this object's frames as they come.
    void AddPart(u32 type, Ref<RenderAnimation2DObject> part, bool linkage);
    Ref<RenderAnimation2DObject> GetPart(u32 type) const { return _parts.Get(type); }
    void RemovePart(u32 type, bool isDestroy);

    /// The master's actions that this object follows as a part; without a list, all.
    void SetLinkageActions(std::optional<std::vector<u32>> actions) { _linkageActions = std::move(actions); }
    const std::optional<std::vector<u32>>& GetLinkageActions() const { return _linkageActions; }
    /// Has the linked parts show a frame.
    void Linkage(u32 action, u32 dir, u32 frame);
    /// Shows a frame of its own.
    void OnLinkage(u32 action, u32 dir, u32 frame);

    /// Unless `isSelf`, the parts move by the same amount.
    void SetRenderLayer(i32 layer, bool isSelf);
    i32 GetRenderLayer() const { return _anim ? _anim->GetLayer() : 0; }
    /// Sorts it by its row of the map, so that lower ones cover those above.
    void UpdateRender(i32 curGridY);
    /// `sortType` is the entry that stands for this object itself in the lists.
    void SetPartSortInfo(u32 sortType, SortLists sorts);
    void SortPart(u32 sortType);

private:
    void CreatePlayer(i32 layer, bool isEffects);
    bool ShowSingleImage();
    /// Gives the player the frames of the path, loading them if need be; false when there are none.
    bool PrepareFrames();
    void ReleaseFrames();
    i32 rowLayer() const;

    std::unique_ptr<Animation2D> _anim;
    AnimationData2DPtr _defaultAnimData;
    AnimationData2DPtr _curAnimData;
    std::string _resPath;
    /// It counts as a user of the path's frames in `AnimationManager`.
    bool _holdsReference = false;
    bool _isSingleImage = false;
    float _intervalRate = 1;
    std::shared_ptr<FrameEvents> _events;

    OrderedMap<u32, Ref<RenderAnimation2DObject>> _parts;
    std::vector<u32> _linkageParts;
    std::optional<std::vector<u32>> _linkageActions;
    u32 _sortType = 0;
    SortLists _sorts;
    /// The row of the map.
    i32 _index = 0;
};

}  // namespace ombrix
