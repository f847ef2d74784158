/*
 * Checks the way of a resource from a bundle file to a shared object, and what is refused on that
 * way. The fixture points the content folder at a temporary one, where Install writes bundles of a
 * single asset under the file name that Assets derives from the path. Tests then load by path, or
 * decode bundle bytes directly. Console output is captured in a list, so that a refusal can be
 * checked for its log line as well as its empty result.
 */
#include "host/assets/assets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/assets/atlas.h"
#include "host/assets/bundle.h"
#include "host/assets/payload.h"
#include "host/assets/scene_loader.h"
#include "host/assets/template.h"
#include "host/base/log.h"
#include "host/render/texture.h"
#include "host/scene/scene.h"
#include "host/system/environment.h"
#include "host/system/files.h"

namespace ombrix {
namespace {

using testing::ElementsAre;

sys::Bytes BundleOf(std::string path, std::string_view kind, sys::Bytes payload) {
    return Bundle::Encode({{std::move(path), std::string(kind), std::move(payload)}});
}

sys::Bytes TemplateOf(const std::vector<NodeSpec>& nodes) {
    return ToPayload(nodes);
}

class AssetsTest : public testing::Test {
protected:
    AssetsTest() { sys::Environment::SetContentFolder(content.path()); }
    ~AssetsTest() override {
        // Scene and loaded resources outlive a test, so both are emptied here, or the next test
        // would meet them.
        Scene::Inst().Clear();
        Assets::Clear();
    }

    void Install(const std::string& path, std::string_view kind, sys::Bytes payload) {
        sys::WriteFile(content / Assets::FileOf(path), BundleOf(path, kind, std::move(payload)));
    }

    sys::TempFolder content;
    std::vector<std::string> log;
    // Declared after log and so destroyed before it: the callback cannot write to a list that is
    // gone.
    console::Capture capture{[this](console::Level, std::string_view text) { log.emplace_back(text); }};
};

TEST_F(AssetsTest, SharesAResourceUntilNobodyHoldsIt) {
    Install("Prefabs/Row", Template::kKind, TemplateOf({{.name = "Row"}, {.name = "Cell", .parent = 0}}));
    auto row = Assets::Load<Template>("Prefabs/Row");
    const Ref<Node> stored = row->root();
    const Ref<Node> clone = row->Instantiate();
    // The template is still held by row, so neither this nor the unloading may change which root
    // the next load returns.
    stored->DestroyNow();
    Assets::UnloadUnused();
    EXPECT_EQ(Assets::Load<Template>("Prefabs/Row")->root(), stored);
    // The path exists but holds another kind of asset, so the typed load gives nothing.
    EXPECT_FALSE(Assets::Load<BinaryAsset>("Prefabs/Row"));
    // The two nodes are the clone's Row and Cell.
    EXPECT_EQ(Scene::Inst().nodeCount(), 2);

    // Gives up the last hold on the template: its stored root goes with the unloading, while the
    // clone lives on by itself.
    row.reset();
    Assets::UnloadUnused();
    EXPECT_FALSE(stored);
    EXPECT_TRUE(clone->TryFind("Cell"));
}

TEST_F(AssetsTest, LoadsNothingFromOutsideTheResources) {
    Install("Inside", BinaryAsset::kKind, {1});
    // Installed like the first, so that a refusal cannot be put down to a file nobody wrote.
    Install("../Outside", BinaryAsset::kKind, {1});
    EXPECT_TRUE(Assets::LoadAny("Inside"));
    using namespace std::string_literals;
    // "A/../Inside" would lead back to an existing file and is refused all the same. The s suffix
    // keeps the zero byte in "Inside.res\0", which a plain C string would lose.
    for (const std::string& path : {"../Outside"s, "/Inside"s, "A/../Inside"s, "Inside.res\0"s, ""s, "Absent"s}) {
        EXPECT_FALSE(Assets::LoadAny(path)) << path;
    }
}

TEST_F(AssetsTest, RefusesAndLogsEveryDamagedBundle) {
    const sys::Bytes whole = BundleManifest::EncodeBundle({{"12", {"34", ""}}, {"34", {}}});
    EXPECT_THAT(Bundle::FromBytes(whole)->FirstAsset<BundleManifest>()->entries()[0].dependencies,
                ElementsAre("34", ""));

    // Tries each position twice, once with one bit of that byte flipped and once with the bundle
    // cut off before it; at 0 the cut leaves nothing. Each refusal must log exactly one line,
    // hence twice the size.
    for (std::size_t i = 0; i < whole.size(); ++i) {
        sys::Bytes flipped = whole;
        flipped[i] ^= 0x40;
        EXPECT_FALSE(Bundle::FromBytes(flipped)) << i;
        EXPECT_FALSE(Bundle::FromBytes(std::span(whole).first(i))) << i;
    }
    EXPECT_EQ(log.size(), 2 * whole.size());
}

TEST_F(AssetsTest, RefusesAndLogsSoundBundlesOfSenselessAssets) {
    // The bundles themselves decode, so the refusal must come from the asset inside. Among the
    // templates are one without nodes and one whose node 1 names itself as parent.
    const std::pair<std::string_view, sys::Bytes> senseless[] = {
        {"unheard-of", {}},
        {Template::kKind, {0xFF, 0xFF, 0xFF, 0xFF}},
        {Template::kKind, TemplateOf({})},
        {Template::kKind, TemplateOf({{.name = "A"}, {.name = "B", .parent = 1}})},
        {Template::kKind, TemplateOf({{.name = "A", .components = {{.type = "Unknown"}}}})},
        {gfx::Texture::kKind, sys::Bytes(14)},
    };
    for (const auto& [kind, payload] : senseless)
        EXPECT_FALSE(Bundle::FromBytes(BundleOf("A", kind, payload))->FirstAsset());
    EXPECT_EQ(log.size(), std::size(senseless));
}

TEST_F(AssetsTest, ACopyOfATextureHasPixelsOfItsOwn) {
    gfx::Texture picture(2, 1);
    std::ranges::fill(picture.EditPixels(), 255);
    Install("Picture", gfx::Texture::kKind, picture.EncodePayload());
    const auto shared = Assets::Load<gfx::Texture>("Picture");
    const auto copy = std::static_pointer_cast<gfx::Texture>(shared->Copy());

    // Byte 0 is the red of pixel (0, 0), so the copy's white turns to (0, 1, 1, 1) while the
    // shared pixel stays white.
    copy->EditPixels()[0] = 0;
    EXPECT_NE(copy->id(), shared->id());
    EXPECT_EQ(copy->GetPixel(0, 0), (Color{0, 1, 1, 1}));
    EXPECT_EQ(shared->GetPixel(0, 0), kWhite);
}

/// Of an atlas's pages, only those drawn or read hold their bytes; the others are read again from their files when
/// first wanted, and a page whose file has gone by then shows nothing and says so.
TEST_F(AssetsTest, AnAtlasPageKeepsNothingUntilItsPixelsAreWanted) {
    gfx::Texture page(4, 2);
    std::ranges::fill(page.EditPixels(), 255);
    // One blue pixel in a white page shows that pixels are read from the right place.
    page.SetPixels(3, 1, 1, 1, std::vector<u8>{0, 0, 255, 255});
    for (const char* path : {"Atlases/Shown", "Atlases/Gone"}) Install(path, gfx::Texture::kKind, page.EncodePayload());
    const std::vector<Atlas::Record> records = {
        {.name = "Left", .page = "Atlases/Shown", .width = 2, .height = 2},
        {.name = "Right", .page = "Atlases/Shown", .x = 2, .width = 2, .height = 2},
        {.name = "Lost", .page = "Atlases/Gone", .width = 4, .height = 2}};
    Install("Atlases/Index", Atlas::kKind, ToPayload(records));
    const auto atlas = Assets::Load<Atlas>("Atlases/Index");

    const gfx::TexturePtr shown = atlas->Find("Right")->texture;
    // An entry's texture is the page itself, shared with anyone who loads it by path, and not a
    // cut-out; so its size is 4 by 2 although "Right" is 2 by 2.
    EXPECT_EQ(shown, Assets::Load<gfx::Texture>("Atlases/Shown"));
    EXPECT_EQ(shown->size(), Vec2(4, 2));
    // The size is known before any pixel is in memory; the first GetPixel below brings the bytes
    // in.
    EXPECT_EQ(shown->bytesInMemory(), 0);
    EXPECT_EQ(shown->GetPixel(3, 1), (Color{0, 0, 1, 1}));
    EXPECT_EQ(shown->GetPixel(0, 0), kWhite);
    EXPECT_GT(shown->bytesInMemory(), 0);

    // Removed after the atlas was loaded but before the page's pixels are wanted.
    sys::RemovePath(content / Assets::FileOf("Atlases/Gone"));
    const gfx::TexturePtr lost = atlas->Find("Lost")->texture;
    EXPECT_EQ(lost->GetPixel(3, 1), kClear);
    // The lost page still gives a full buffer of 32 bytes, so code that indexes by size stays in
    // range. Being read twice, it still logs only once.
    EXPECT_EQ(lost->pixels().size(), size_t{4 * 2 * 4});
    EXPECT_THAT(log, ElementsAre(testing::HasSubstr("Atlases/Gone")));
}

TEST_F(AssetsTest, ALoadedSceneReplacesAllButWhatIsKept) {
    const auto bundle = Bundle::FromBytes(BundleOf("Scenes/Town", Template::kKind, TemplateOf({{.name = "Town"}})));
    const Ref<Node> kept = Node::Create("Kept");
    const Ref<Node> passing = Node::Create("Passing");
    kept->KeepAcrossScenes();
    std::vector<std::string> loaded;
    // The listener is tied to the kept node, which is still there when the new scene arrives.
    SceneLoader::OnLoaded(kept, [&](const std::string& name) { loaded.push_back(name); });

    // Asked for first, the missing scene must finish without holding up the next load or reporting
    // itself as loaded.
    const auto missing = SceneLoader::LoadAsync("Nowhere");
    const auto load = SceneLoader::LoadAsync("Town");
    for (int frame = 0; frame < 3; ++frame) Scene::Inst().RunFrame(0.03);
    EXPECT_TRUE(missing->done);
    EXPECT_EQ(load->progress, 1);
    EXPECT_THAT(loaded, ElementsAre("Town"));
    EXPECT_TRUE(kept && !passing && Scene::Inst().TryFind("Town"));
}

}  // namespace
}  // namespace ombrix
