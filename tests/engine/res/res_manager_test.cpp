/*
 * Exercises the reference counting of ResManager, the choice between built-in and downloaded
 * resources, and the helpers that pool, clone and destroy nodes. The fixture provides one prefab
 * and one binary resource; a test loads them, gives them back with DestroyRes and reads the
 * counters to see what is still held. The manager, the storage and the asset registry are shared
 * state, so a reference left behind by one test would spoil the counts of the next.
 */
#include "engine/res/res_manager.h"

#include "engine/core/object_pool.h"
#include "engine/core/string_extension.h"
#include "engine/storage/storage.h"
#include "host/assets/assets.h"
#include "host/assets/bundle.h"
#include "host/assets/template.h"
#include "host/render/animation_clip.h"
#include "host/scene/scene.h"
#include "support/engine/engine_fixture.h"

namespace ombrix {
namespace {

using StringExtension::GetHash;
using StringExtension::ToBytes;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

struct Marker : Component {};

// Template takes its picture of the node before DestroyNow, so no live "Fox" stays in the scene
// and the nodes a test sees come from its own loads.
class ResTest : public EngineTest {
protected:
    ResTest() {
        const Ref<Node> model = Node::Create("Fox");
        Node::Create("Tail", model)->Add<Marker>();
        Assets::Provide("Prefabs/Fox", std::make_shared<Template>(*model));
        model->DestroyNow();
        Assets::Provide("BinaryCfgs/Map", std::make_shared<BinaryAsset>(ToBytes("built in")));
    }
    // The manager outlives the test: what a test loads it gives back, so that the next one counts from nothing.
    ~ResTest() override {
        // Some tests, such as the one for the pool, still have copies alive at this point. Ending
        // the scene comes first, since the count is expected to be zero only once those nodes are
        // gone.
        Scene::Inst().Quit();
        EXPECT_EQ(cache.resourceCount(), 0);
    }

    Ref<Node> LoadFox(bool clone) { return cache.LoadRes<Node>(ResType::Prefab, "Fox", clone); }
    std::shared_ptr<BinaryAsset> LoadMap() { return cache.LoadRes<BinaryAsset>(ResType::BinaryCfg, "Map", false); }

    // Writes a bundle under the name by which storage looks it up, the hash of the resource path
    // in decimal. Writing is not enough to make it count: until RegisterBundle is called with the
    // returned key, a load still gives the built-in resource.
    static u32 Download(const std::string& path, std::string_view text) {
        const u32 key = GetHash(path);
        sys::WriteFile(OmbrixStorage::localResPath() + std::to_string(key),
                       Bundle::Encode({{path, std::string(BinaryAsset::kKind), ToBytes(text)}}));
        return key;
    }

    ResManager& cache = ResManager::Inst();
};

TEST_F(ResTest, EachCopyHoldsOneReference) {
    const Ref<Node> first = LoadFox(true);
    const Ref<Node> second = LoadFox(true);
    const Ref<Node> stranger = Node::Create("Stranger");
    ASSERT_NE(first, second);
    cache.DestroyRes(first);
    // A second release of the same copy, or the release of a node the manager never loaded, must
    // not lower the count: two loads less one valid release leave 1.
    cache.DestroyRes(first);
    cache.DestroyRes(stranger, true);
    EXPECT_FALSE(stranger);
    EXPECT_EQ(cache.ToString(), "Total count: 1, Resource Count: 1");

    // The reference is dropped at once, while the node itself lives on for the delay of half a
    // second. Hence the count is 0 although second is still there after one step.
    cache.DestroyRes(second, false, 0.5f);
    EXPECT_EQ(cache.resourceCount(), 0);
    Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    StepFor(600);
    EXPECT_FALSE(second);
}

TEST_F(ResTest, TheSharedObjectGoesWithItsLastReference) {
    const Ref<Node> shared = LoadFox(false);
    EXPECT_EQ(LoadFox(false), shared);
    Assets::Clear();
    cache.DestroyRes(shared, true);
    Step();
    // Two loads gave two references, so the first release leaves the object alive even though it
    // asked for immediate destruction. Clearing the provided assets does not take it away either.
    ASSERT_TRUE(shared);
    cache.DestroyRes(shared, true);
    EXPECT_EQ(cache.resourceCount(), 0);
    EXPECT_FALSE(shared);
}

TEST_F(ResTest, AClipIsSharedByEveryLoadYetEachLoadHoldsAReference) {
    Assets::Provide("Animations/Walk", std::make_shared<gfx::AnimationClip>());
    const auto first = cache.LoadRes<gfx::AnimationClip>(ResType::Animation, "Walk", true);
    const auto second = cache.LoadRes<gfx::AnimationClip>(ResType::Animation, "Walk", true);
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    cache.DestroyRes(first);
    EXPECT_EQ(cache.resourceCount(), 1);
    cache.DestroyRes(second);
    EXPECT_EQ(cache.resourceCount(), 0);
}

TEST_F(ResTest, CopiesThatWereNeverReleasedDoNotPinTheirResource) {
    const Ref<Node> panel = Node::Create("Panel");
    LoadFox(true)->SetParent(panel);
    EXPECT_EQ(cache.LoadRes<BinaryAsset>(ResType::BinaryCfg, "Map", true)->text(), "built in");
    panel->DestroyNow();
    // Neither the fox, which died with its panel, nor the binary copy, which was a temporary, went
    // through DestroyRes. This call finds such references and drops them.
    cache.UnloadUnusedAssets();
    EXPECT_EQ(cache.ToString(), "Total count: 0, Resource Count: 0");
}

TEST_F(ResTest, AMissingOrMistypedResourceTakesNoReference) {
    EXPECT_FALSE(cache.LoadRes<Node>(ResType::Prefab, "Wolf", true));
    EXPECT_FALSE(cache.LoadRes<Node>(ResType::BinaryCfg, "Map", true));
    const auto map = LoadMap();
    // Asking for the wrong type gives null while the resource is not loaded, but throws once it is
    // held under its right type. Neither attempt may count, so the single release below brings the
    // count to 0.
    EXPECT_THROW(cache.LoadRes<Node>(ResType::BinaryCfg, "Map", true), std::bad_cast);
    cache.DestroyRes(map);
    EXPECT_EQ(cache.resourceCount(), 0);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(ResTest, AListedBundleReplacesTheBuiltInResourceAndBringsItsDependencies) {
    const u32 key = Download("BinaryCfgs/Map", "updated");
    const auto old = LoadMap();
    EXPECT_EQ(old->text(), "built in");

    // Of the three dependencies, 0 is skipped silently, the tiles load, and 404 has no file and is
    // reported without stopping the load. That gives a loaded count of 2: the map and its tiles.
    OmbrixStorage::RegisterBundle(key, {0, Download("BinaryCfgs/Tiles", "tiles"), 404});
    EXPECT_EQ(LoadMap(), old) << "what is in use stays";
    cache.DestroyRes(old);
    cache.DestroyRes(old);

    const auto updated = LoadMap();
    EXPECT_EQ(updated->text(), "updated");
    EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("can not load res bundle: 404"), HasSubstr("BinaryCfgs/Map")));
    EXPECT_EQ(OmbrixStorage::Infomation(), "Bundle count: 1, Loaded Count: 2");
    cache.DestroyRes(updated);
    EXPECT_EQ(OmbrixStorage::Infomation(), "Bundle count: 1, Loaded Count: 0");
}

TEST_F(ResTest, ADamagedBundleFallsBackToTheBuiltInResource) {
    const u32 key = GetHash("BinaryCfgs/Map");
    sys::WriteFile(OmbrixStorage::localResPath() + std::to_string(key), ToBytes("rubbish"));
    OmbrixStorage::RegisterBundle(key);
    const auto map = LoadMap();
    EXPECT_EQ(map->text(), "built in");
    cache.DestroyRes(map);
}

TEST_F(ResTest, ThePoolKeepsOneMoreThanItsLimitAndSkipsTheDestroyed) {
    using Pool = OmbrixObjectPool<Marker>;
    Pool::SetQueueMax(1);
    const Ref<Node> foxes[] = {LoadFox(true), LoadFox(true), LoadFox(true)};
    // With a limit of 1 the first two foxes are kept, switched off, and the third is destroyed at
    // the next step.
    for (const Ref<Node>& fox : foxes) Pool::Dealloc(fox);
    Step();
    EXPECT_FALSE(foxes[1]->active());
    EXPECT_FALSE(foxes[2]);

    // Destroying a pooled node from outside leaves a dead entry at the front of the queue. Alloc
    // has to pass over it to foxes[1], and the call after that finds the pool empty and makes a
    // new node from the model.
    foxes[0]->DestroyNow();
    const Ref<Node> model = LoadFox(false);
    const Ref<Node> reused = Pool::Alloc(model, {1, 2, 3}, {});
    EXPECT_EQ(reused, foxes[1]);
    EXPECT_TRUE(reused->active());
    EXPECT_EQ(reused->position(), Vec3(1, 2, 3));
    EXPECT_NE(Pool::Alloc(model, {}, {}), reused);
    cache.DestroyRes(model);
}

TEST_F(ResTest, TheObjectHelpersTakeComponentsAsWellAsNodes) {
    using namespace EngineObjectExtension;
    const Ref<Node> fox = LoadFox(true);
    const Ref<Marker> second = FindObject(fox, "Tail")->Add<Marker>();
    // Cloning a component copies its whole node and returns the counterpart of the one passed in.
    // Tail already had a Marker, so the second one is found at index 1 of the copy.
    const Ref<Marker> copy = Clone(second, fox);
    EXPECT_EQ(copy, fox->Child(1)->GetAll<Marker>().at(1));
    EXPECT_FALSE(FindComponent<Marker>(copy, "Nothing"));

    Show(copy, false);
    // Given a component, Show acts on the node but Destroy removes the component alone: the node
    // is still there afterwards, inactive.
    Destroy(copy, 0.1f);
    StepFor(200);
    EXPECT_FALSE(copy);
    EXPECT_FALSE(fox->Child(1)->active());
}

}  // namespace
}  // namespace ombrix
