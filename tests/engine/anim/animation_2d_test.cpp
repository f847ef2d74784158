/*
 * Feeds small hand-written animation files to the 2D animation code and checks what is read, what
 * is shown and which callbacks run. The fixture provides two animations and a still image as
 * assets, makes objects through the render manager and removes them again, since the managers are
 * shared by all tests. Each frame has its own x in the image, so the x of the sprite on show tells
 * which action and frame is playing. `Film` collects these numbers over ticks of 60 ms, and most
 * playback tests compare such a row with the expected one.
 */
#include "engine/anim/animation_manager.h"
#include "engine/core/byte_array.h"
#include "engine/core/encrypt_helper.h"
#include "engine/render/render_animation_2d_object.h"
#include "engine/render/render_manager.h"
#include "host/assets/assets.h"
#include "support/engine/engine_fixture.h"
#include "support/engine/hex.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// Action 1 has three frames and action 2 two, in direction 3; each frame lies at x = 10 x action + index.
const std::string kAction1 = "01 03 0000 6400 c800 ";
const std::string kAction2 = "02 02 6400 6400 ";
const std::string kFrames1 =
    "1405 0a00 0a00 4000 4000 2000 3000 1505 0b00 0000 5000 1000 0000 0000 1605 0c00 0000 1000 4800 0000 0000 ";
const std::string kFrames2 = "fc08 1400 0000 1000 1000 0000 0000 fd08 1500 0000 1000 1000 0000 0000 ";
// The two layouts hold the same frames. This one lists both actions and then all 3 + 2 = 5 frames;
// the other puts the frames of each action right behind it.
const std::string kOneBlock = "00 00 02 " + kAction1 + kAction2 + "0500 " + kFrames1 + kFrames2;
const std::string kBlocksPerAction =
    "01 00 02 " + kAction1 + "00 " + kAction2 + "02 0300 " + kFrames1 + "0200 " + kFrames2;

std::vector<u8> FileOf(const std::string& body) {
    // Four bytes go in front of the body and `EncryptBytes` is given the same 4, so the two must
    // change together.
    std::vector<u8> file = FromHex("00000000 " + body);
    EncryptHelper::EncryptBytes(EncryptHelper::defaultKey(), file, 4);
    return file;
}

class Animation2DTest : public EngineTest {
protected:
    Animation2DTest() {
        const auto image = std::make_shared<BinaryAsset>(gfx::Texture(128, 128).EncodePng());
        for (const std::string path : {"Animations/Hero", "Animations/Sword"}) {
            Assets::Provide(path, std::make_shared<BinaryAsset>(FileOf(kOneBlock)));
            // Only direction 3 has strips. Direction 7 is played from them as well, with the
            // sprite flipped.
            for (const char* strip : {"_1_3_anim", "_2_3_anim"}) Assets::Provide(path + strip, image->Copy());
        }
        Assets::Provide("BinaryCfgs/UI/SingleImages/Tree", image);
        StepFor(1000);
    }

    // The managers outlive the test, so the test removes what it made, and the frames go with their users.
    ~Animation2DTest() override {
        for (const Ref<RenderAnimation2DObject>& made : _made) RenderManager::Inst().RemoveRenderObject(made);
        AnimationManager::Inst().ClearAllAnim2DDatas();
    }

    // Remembers the object so that the destructor can remove it. Objects made in another way must
    // be removed by the test itself.
    Ref<RenderAnimation2DObject> Make(std::string_view path = "Hero", i32 layer = 1000) {
        return _made.emplace_back(RenderManager::Inst().CreateRenderAnimation2DObject(path, layer, false));
    }
    static gfx::SpriteRenderer& RendererOf(const Ref<RenderAnimation2DObject>& object) {
        return *object->referGameObj()->Get<gfx::SpriteRenderer>();
    }
    // For example, 12 is frame 2 of action 1, and 20 is frame 0 of action 2.
    static int Shown(const Ref<RenderAnimation2DObject>& object) { return RendererOf(object).sprite.area.x; }

    /// What is on show now and after each of that many ticks.
    std::vector<int> Film(const Ref<RenderAnimation2DObject>& object, int ticks) {
        // The first entry is taken before any tick, so the row is one longer than `ticks`.
        std::vector<int> shown{Shown(object)};
        while (ticks-- > 0) {
            Step(60);
            shown.push_back(Shown(object));
        }
        return shown;
    }

private:
    std::vector<Ref<RenderAnimation2DObject>> _made;
};

TEST_F(Animation2DTest, BothLayoutsGiveTheSameFrames) {
    for (const std::string& body : {kOneBlock, kBlocksPerAction}) {
        const auto data = AnimationData2D::Read(ByteArray(FileOf(body)), "Hero");
        ASSERT_TRUE(data);
        EXPECT_EQ(Vec2i(data->width(), data->height()), Vec2i(80, 72));
        // Reading the file alone loads no strip; that is left until frames are needed.
        EXPECT_FALSE(data->HasLoaded(1, 3));

        const auto first = data->GetFrame(1, 3, 0);
        EXPECT_EQ(first->interval, 100u);
        EXPECT_EQ(first->tex.area, (Rect{10, 10, 64, 64}));
        EXPECT_EQ(first->tex.pivot, Vec2(0.5f, 0.25f));
        EXPECT_EQ(data->GetFrame(1, 3, 2)->interval, 200u);
        EXPECT_EQ(data->GetFrame(2, 3, 1)->x, 21);
        EXPECT_EQ(data->GetDefaultFrame(), first);
        // An index past the end, a direction without a strip and an unknown action each give null.
        EXPECT_FALSE(data->GetFrame(1, 3, 3) || data->GetFrame(1, 2, 0) || data->GetFrame(9, 3, 0));
    }
}

TEST_F(Animation2DTest, ADamagedFileIsALoggedFailure) {
    std::vector<std::vector<u8>> damaged = {
        FileOf("00 00 02 " + kAction1 + kAction1 + "0000"),                          // an action twice
        FileOf("00 00 01 " + kAction1 + "0200 " + kFrames2),                         // frames of no action
        FileOf("00 00 01 01 01 0000 0300 " + kFrames1),                              // more frames than times
        FileOf("00 00 02 " + kAction1 + kAction2 + "ffff " + kFrames1 + kFrames2)};  // a count beyond the file
    const std::vector<u8> whole = FileOf(kBlocksPerAction);
    // Adds every shorter beginning of a good file, from no bytes up to all but the last. The loop
    // stops before the whole file, which would read well.
    for (auto end = whole.begin(); end != whole.end(); ++end) damaged.emplace_back(whole.begin(), end);
    for (const auto& file : damaged) {
        EXPECT_FALSE(AnimationData2D::Read(ByteArray(file), "Hero")) << Hex(file);
        // One damaged file must log exactly one error, and taking it here keeps the count right
        // for the next file.
        EXPECT_THAT(TakeErrors(), SizeIs(1));
    }

    // This file reads without complaint. Only asking for its frame fails, because the frame
    // reaches beyond the 128 x 128 image.
    const auto oversized =
        AnimationData2D::Read(ByteArray(FileOf("00 00 01 01 01 0000 0100 1405" + std::string(24, 'f'))), "Hero");
    EXPECT_FALSE(oversized->GetFrame(1, 3, 0));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("outside its image")));
}

TEST_F(Animation2DTest, PlaysFramesEventsLoopsAndCompletionInOrder) {
    const auto hero = Make();
    std::vector<std::string> heard;
    hero->AddEvent(1, 2, {}, [&](const Args& args) { heard.push_back(args.Get<std::string>(0)); }, {"step"});
    // The place is already taken by the event above, so this one is refused and its callback must
    // never run.
    EXPECT_FALSE(hero->AddEvent(1, 2, {}, [](const Args&) { ADD_FAILURE(); }));
    // Two passes are asked for. The loop callback runs after each, the last included, and the
    // completion callback follows it.
    hero->Play(
        1, 7, 2, [&](u32 id) { heard.push_back(id == hero->id() ? "done" : "?"); },
        [&](u32) { heard.push_back("loop"); });

    EXPECT_TRUE(RendererOf(hero).flipX);
    // A frame changes on the first tick that reaches its interval, and the time left over is
    // dropped: the 200 ms frame stays for four ticks, which is 240 ms. After the second pass the
    // last frame stays on show.
    EXPECT_THAT(Film(hero, 16), ElementsAre(10, 11, 11, 12, 12, 12, 12, 10, 10, 11, 11, 12, 12, 12, 12, 12, 12));
    EXPECT_THAT(heard, ElementsAre("step", "loop", "step", "loop", "done"));
    EXPECT_EQ(hero->frameWidth(), 0u);
}

TEST_F(Animation2DTest, RedirectsResumesAndChangesSpeed) {
    const auto hero = Make();
    // The intervals shrink from 100 and 200 ms to 25 and 50, less than a tick of 60 ms. Even so, a
    // tick moves on by one frame only.
    hero->SetIntervalRate(0.25f);
    hero->Play(1, 3, 0);
    EXPECT_THAT(Film(hero, 4), ElementsAre(10, 11, 12, 10, 11));
    // The same action in another direction goes on from frame 11 instead of starting over; only
    // the flip changes.
    hero->Play(1, 7, 0);
    hero->Play(9, 3, 1);  // no such action
    EXPECT_THAT(Film(hero, 1), ElementsAre(11, 12));
    EXPECT_TRUE(RendererOf(hero).flipX);

    hero->Stop(0);
    // A stopped object holds its frame. Playing the same action again resumes from 12, while the
    // other action below starts at its first frame, 20.
    EXPECT_THAT(Film(hero, 1), ElementsAre(12, 12));
    hero->Play(1, 3, 0);
    EXPECT_THAT(Film(hero, 1), ElementsAre(12, 10));
    hero->Play(2, 3, 0);
    EXPECT_THAT(Film(hero, 2), ElementsAre(20, 21, 20));
}

TEST_F(Animation2DTest, ACallbackMayRemoveTheObjectWithItsParts) {
    const auto hero = Make();
    const auto sword = Make("Sword");
    hero->AddPart(1, sword, true);
    // The loop callback comes before completion, so removing the object there must also cancel the
    // completion callback. The sword is a part of the hero and goes with it.
    hero->Play(
        2, 3, 1, [](u32) { ADD_FAILURE(); }, [](u32 id) { RenderManager::Inst().RemoveRenderObject(id); });
    EXPECT_TRUE(StepUntil([&] { return !hero; }));  // its frames load on a worker
    Step();
    EXPECT_FALSE(hero || sword);
    EXPECT_EQ(RenderManager::Inst().GetRenderObjectCount(), 0u);
}

TEST_F(Animation2DTest, PartsShareOrderTransparencyAndChosenFrames) {
    enum : u32 { kSelf, kWeapon, kWing, kGem };
    const auto hero = Make();
    const auto sword = Make("Sword", 1002);
    const auto gem = Make("Sword", 1003);
    hero->AddPart(kWeapon, sword, true);
    hero->AddPart(kWeapon, gem, false);
    EXPECT_FALSE(gem->referGameObj()->parent());
    sword->AddPart(kGem, gem, false);
    const auto layers = [&] {
        return std::vector{hero->GetRenderLayer(), sword->GetRenderLayer(), gem->GetRenderLayer()};
    };

    hero->UpdateRender(7);
    // Each object keeps its own layer and adds ten times the given 7: 1000, 1002 and 1003 become
    // 1070, 1072 and 1073.
    EXPECT_THAT(layers(), ElementsAre(1070, 1072, 1073));
    // No wing was added, so it takes up no place: the weapon gets 1070 and the hero 1071. The gem
    // belongs to the sword and stays one above it, at 1071.
    hero->SetPartSortInfo(kSelf, {{5, {kWing, kWeapon, kSelf}}});
    hero->SortPart(5);
    EXPECT_THAT(layers(), ElementsAre(1071, 1070, 1071));
    hero->SetRenderAlpha(0.5f);
    // The alpha passes through two levels here, from the hero to its sword and on to the sword's
    // gem.
    EXPECT_EQ(RendererOf(gem).material()->color().a, 0.5f);

    // The sword now shows only while the hero plays action 2; during action 1 its sprite is empty.
    sword->SetLinkageActions(std::vector<u32>{2});
    hero->Play(1, 3, 0);
    Step(60);
    EXPECT_FALSE(RendererOf(sword).sprite);
    hero->Play(2, 3, 0);
    Step(60);
    EXPECT_EQ(Shown(sword), 21);
}

TEST_F(Animation2DTest, FramesAreSharedAndOutlastTheirLastUserByTenMinutes) {
    const auto hero = Make();
    const auto twin = Make();
    const AnimationData2DPtr data = hero->animation()->GetAnimationData();
    // Both objects use the same path and so the same data, which counts them as its two users.
    EXPECT_EQ(data->referCount, 2);

    for (const char* path : {" Sword ", "Hero", "Sword"}) twin->SetResPath(path);  // never played, so never counted
    EXPECT_EQ(data->referCount, 1);
    hero->SetResPath("Sword");
    Step(AnimationManager::kUnusedLifetime - 1);
    EXPECT_EQ(AnimationManager::Inst().GetAnimationData2D("Hero"), data);
    // The two steps add up to 999 ms more than the lifetime, with a lookup in between, and the
    // frames are still there.
    Step(1000);
    EXPECT_EQ(data->GetFrameCount(1), 3u);

    data->Clear();
    Step(AnimationManager::kUnusedLifetime);
    EXPECT_FALSE(AnimationManager::Inst().GetAnimationData2D("Hero"));
    EXPECT_EQ(data->GetFrameCount(1), 0u);
}

TEST_F(Animation2DTest, AStillImageIgnoresPlayAndAMissingResourceFails) {
    const auto tree = RenderManager::Inst().CreateRenderAnimation2DObject(Node::Create("Tree"));
    EXPECT_FALSE(tree->InitAnimation("Monsters/1001.bytes", false, 0, false));
    // The number goes in front of the extension, and the path is known although its resource
    // failed to load.
    EXPECT_EQ(tree->GetAnimPath(3), "Monsters/1001_3.bytes");
    EXPECT_TRUE(tree->InitAnimation("Tree", true, 0, false));
    tree->Play(1, 3, 0);
    // The whole image stays on show, as a still has no actions to play.
    EXPECT_EQ(RendererOf(tree).sprite.area, (Rect{0, 0, 128, 128}));
    // Not made by `Make`, so the destructor knows nothing of it.
    RenderManager::Inst().RemoveRenderObject(tree);
}

}  // namespace
}  // namespace ombrix
