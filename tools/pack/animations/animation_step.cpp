/*
 * Builds 2D animation files and their images from recipes. Each line of a recipe has its sprites
 * cut from the atlases and pasted into one strip, which is written as the image of every direction
 * the line lists. The places of the frames in the strip are gathered by action in an
 * `AnimationFile`, which is encoded once all lines are through.
 */
#include "pack/animations/animation_step.h"

#include "engine/res/res_settings.h"
#include "host/assets/atlas.h"
#include "host/base/numbers.h"
#include "pack/animations/animation_files.h"
#include "pack/art/bitmap.h"
#include "pack/recipes/recipe.h"

namespace ombrix::pack {
namespace {

/// The last action whose frame codes all fit 16 bits.
constexpr int kLastAction = 64;
// The time of each frame of an action whose first line gives no `times`.
constexpr u16 kDefaultInterval = 100;
/// Clear pixels between frames, so that filtering never reads a neighbour.
constexpr int kGap = 2;

/// The frames of one action in one direction, side by side.
struct Strip {
    gfx::TexturePtr image;
    std::vector<FrameData> places;
};

gfx::TexturePtr PictureOf(const Line& line, const std::string& name) {
    const SpriteFrame* sprite = TryFindSprite(name);
    // `Fail` must not return here, as the sprite is dereferenced next.
    if (!sprite) line.Fail(fmt::format("there is no sprite \"{}\"", name));
    return Cut(*sprite->texture, {sprite->x, sprite->y}, {sprite->width, sprite->height});
}

Strip DrawStrip(const Line& line) {
    const auto names = line.Take<std::vector<std::string>>("frames", {});
    if (names.empty() || names.size() > AnimationData2D::kCodesPerDirection) line.Fail("an action has 1 to 100 frames");
    const Vec2 anchor = line.Take("anchor", Vec2(0.5f, 1));

    Strip strip{std::make_shared<gfx::Texture>(1, 1)};
    int left = 0;
    for (const std::string& name : names) {
        const gfx::TexturePtr picture = PictureOf(line, name);
        const int width = picture->width();
        const int height = picture->height();
        if (left + width > gfx::Texture::kMaxSide) line.Fail("the frames do not fit one image");

        // The image grows frame by frame and ends flush with the last one: frames 30 and 40 pixels
        // wide start at 0 and 32 and make it 72 wide. Its height is that of the tallest frame.
        strip.image->Resize(left + width, std::max(strip.image->height(), height));
        strip.image->SetPixels(left, 0, width, height, picture->pixels());
        // The anchor is a fraction of the frame's size; the default puts the center of a 64 by 80
        // frame at (32, 80).
        const Vec2 center = anchor * picture->size();
        strip.places.push_back({static_cast<u16>(left), 0, static_cast<u16>(width), static_cast<u16>(height),
                                RoundHalfEven<i16>(center.x), RoundHalfEven<i16>(center.y)});
        left += width + kGap;
    }
    return strip;
}

/// The action that a line is about. Its first line settles the number of frames and their times.
AnimationFile::Action& ActionOf(AnimationFile& file, const Line& line, size_t frameCount) {
    const int id = line.Parse<int>(line.words().front(), "an action");
    if (id < 1 || id > kLastAction) line.Fail(fmt::format("actions count from 1 to {}", kLastAction));

    // Several lines may share an action, say for different directions; the later ones find the
    // entry that the first has made. The returned reference holds only until another action is
    // inserted, which may move the vector's elements.
    auto action = std::ranges::find(file.actions, id, &AnimationFile::Action::id);
    if (action == file.actions.end()) {
        auto times = line.Take<std::vector<u16>>("times", {kDefaultInterval});
        // A single time counts for every frame: `80` with three frames becomes 80, 80, 80. A
        // longer list is kept as it is and has to match the frame count below.
        if (times.size() == 1) times = std::vector(frameCount, times.front());
        action = file.actions.insert(action, {static_cast<u8>(id), times});
    }
    if (action->intervals.size() != frameCount) line.Fail("an action needs as many frames as it has times");
    return *action;
}

void WriteBinary(Job& job, const std::string& path, const std::vector<u8>& bytes) {
    job.WriteResource(ResSettings::GetPathByType(ResType::Animation, path), BinaryAsset::kKind, bytes);
}

void PackAnimation(Job& job, const Line& animation) {
    const std::string& path = animation.words().front();
    AnimationFile file{.blocksPerAction = animation.Take("blocksPerAction", false)};
    animation.RejectRest();

    for (const Line& line : animation.children) {
        // Drawn before the action is looked up, because `ActionOf` needs the number of frames.
        const Strip strip = DrawStrip(line);
        const std::vector<u8> image = strip.image->EncodePng();
        AnimationFile::Action& action = ActionOf(file, line, strip.places.size());
        for (const u32 dir : line.Take<std::vector<u32>>("directions", {1, 2, 3, 4, 5})) {
            if (dir < 1 || dir > AnimationData2D::kLastDrawnDirection) line.Fail("only directions 1 to 5 are drawn");
            WriteBinary(job, AnimationData2D::ImagePath(path, action.id, dir), image);
            for (u32 index = 0; index < strip.places.size(); ++index) {
                action.frames.push_back({AnimationData2D::FrameCode(action.id, dir, index), strip.places[index]});
            }
        }
        // Has to follow the last `Take` of the line: `frames` and `anchor` are taken in
        // `DrawStrip`, `times` in `ActionOf` and `directions` in the loop above.
        line.RejectRest();
    }
    WriteBinary(job, path, file.Encode());
}

}  // namespace

void PackAnimations(Job& job) {
    for (const Line& animation : ReadRecipes(job, "animations", ".anim")) {
        job.Attempt([&] { PackAnimation(job, animation); });
    }
}

}  // namespace ombrix::pack
