#include "engine/camera/camera_manager.h"
#include "engine/render/life_time_component.h"
#include "engine/render/motion_effects.h"
#include "engine/render/ombrix_2d_ghost.h"
#include "engine/render/ombrix_lightmap.h"
#include "engine/render/ombrix_lod.h"
#include "engine/render/ombrix_shadow.h"
#include "engine/render/ombrix_sequence_sprite.h"
#include "host/assets/template.h"
#include "host/render/mesh_renderer.h"
#include "host/scene/scene.h"
#include "support/engine/engine_fixture.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using EffectsTest = EngineTest;

gfx::TexturePtr NewTexture(int width = 1) {
    return std::make_shared<gfx::Texture>(width, 1);
}

TEST_F(EffectsTest, TheLevelOfDetailFollowsTheDistanceToTheCamera) {
    CameraManager& cameras = CameraManager::Inst();
    cameras.AddCamera(cameras.CreateCamera(1, {}, Node::Create("Eye")->Add<gfx::Camera>()));
    cameras.SetCamera(1);
    const Ref<Node> house = Node::Create("House");
    const Ref<Node> container = Node::Create("Lods", Node::Create("Model", house));
    for (const char* name : {"Lod2", "Lod10", "Lod1"}) Node::Create(name, container)->Add<gfx::MeshRenderer>();
    house->Add<OmbrixLOD>()->lod2Distance = 20;

    for (const auto& [distance, level] : {std::pair(25, "Lod10"), {10, "Lod1"}}) {
        house->SetPosition({0, 0, distance});
        StepFor(100);
        for (const auto& mesh : house->GetAllInChildren<gfx::Renderer>()) {
            EXPECT_EQ(mesh->enabled(), mesh->node().name() == level) << distance;
        }
    }
}

TEST_F(EffectsTest, EachCopyOfATemplateFindsItsLightMapsAmongTheScenes) {
    const gfx::TexturePtr known = NewTexture();
    const gfx::TexturePtr own = NewTexture();
    gfx::Lightmaps() = {{NewTexture()}, {known}};
    const Ref<Node> source = Node::Create("House");
    const auto baked = source->Add<OmbrixLightmap>();
    baked->m_Lightmaps = {own, known};
    baked->SetRendererInfo({{Node::Create("Wall", source)->Add<gfx::MeshRenderer>(), 0, {2, 2, 0.5f, 0}},
                            {Node::Create("Roof", source)->Add<gfx::MeshRenderer>(), 1}});

    const Template stored(*source);
    for (const Ref<Node>& house : {stored.Instantiate(), stored.Instantiate()}) {
        EXPECT_EQ(house->Find<gfx::Renderer>("Wall")->lightmapIndex, 2);
        EXPECT_EQ(house->Find<gfx::Renderer>("Wall")->lightmapScaleOffset, Vec4(2, 2, 0.5f, 0));
        EXPECT_EQ(house->Find<gfx::Renderer>("Roof")->lightmapIndex, 1);
    }
    EXPECT_EQ(gfx::Lightmaps().size(), 3u);
}

TEST_F(EffectsTest, CopiesOfATemplateTakeTheLightMapsSavedOnIt) {
    gfx::Lightmaps() = {{NewTexture()}, {NewTexture()}};
    const Ref<Node> source = Node::Create("Rock");
    const auto face = Node::Create("Face", source)->Add<gfx::MeshRenderer>();
    const auto moss = Node::Create("Moss", source)->Add<gfx::MeshRenderer>();
    face->lightmapIndex = 1;
    face->lightmapScaleOffset = {0.5f, 0.5f, 0, 0.5f};
    source->Add<OmbrixLightmapData>()->SaveLightmap();
    face->lightmapIndex = moss->lightmapIndex = gfx::Renderer::kNoLightmap;  // as the template is stored

    const Ref<Node> rock = Template(*source).Instantiate();
    EXPECT_EQ(rock->Find<gfx::Renderer>("Face")->lightmapIndex, 1);
    EXPECT_EQ(rock->Find<gfx::Renderer>("Face")->lightmapScaleOffset, Vec4(0.5f, 0.5f, 0, 0.5f));
    EXPECT_EQ(rock->Find<gfx::Renderer>("Moss")->lightmapIndex, gfx::Renderer::kNoLightmap);
}

TEST_F(EffectsTest, AnObjectGoesWhenItsLifeTimeIsUp) {
    const Ref<Node> spark = Node::Create("Spark");
    spark->Add<LifeTimeComponent>()->lifeTime = 0.5f;
    const Ref<Node> flash = Node::Create("Flash");
    flash->Add<LifeTimeComponent>();
    Step();
    EXPECT_FALSE(flash);
    StepFor(400);
    EXPECT_TRUE(spark);
    StepFor(200);
    EXPECT_FALSE(spark);
}

TEST_F(EffectsTest, AShadowThatIsNotShownHidesItsProjectorEvenWithoutACamera) {
    const auto shadow = Node::Create("Model")->Add<OmbrixShadow>();
    shadow->projector = Node::Create("Projector")->Add<gfx::Projector>();
    Step();
    shadow->isShow = false;
    Step();
    EXPECT_FALSE(shadow->projector->enabled());
    EXPECT_FALSE(shadow->projector->node().active());
}

TEST_F(EffectsTest, ASequencePlaysItsPassesAndClears) {
    const auto flame = Node::Create("Flame")->Add<OmbrixSequenceSprite>();
    for (const int width : {1, 2, 3}) {
        flame->texAsset.push_back(std::make_shared<BinaryAsset>(NewTexture(width)->EncodePng()));
    }
    flame->isFinishClear = true;
    flame->Play(2);

    std::vector<int> shown;
    for (int frame = 0; frame < 12; ++frame) {
        Step();
        const gfx::TexturePtr picture = flame->Get<ui::Texture>()->texture();
        shown.push_back(picture ? picture->width() : 0);
    }
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    EXPECT_THAT(shown, ElementsAre(1, 2, 3, 1, 2, 3, 0));
    EXPECT_FALSE(flame->play);
}

TEST_F(EffectsTest, ATrailFadesAndGoesWithItsSwitchOrItsOwner) {
    const Ref<Node> runner = Node::Create("Runner");
    runner->Add<gfx::SpriteRenderer>()->flipX = true;
    const auto ghost = runner->Add<Ombrix2DGhost>();
    ghost->survivalTime = 0.3f;
    ghost->open = true;
    StepFor(1200);

    const auto sprites = Scene::Inst().GetAll<gfx::SpriteRenderer>();
    ASSERT_EQ(sprites.size(), 4u);  // the runner, then the trail from its oldest picture on
    EXPECT_TRUE(sprites[1]->flipX);
    EXPECT_LT(sprites[1]->color.a, sprites[2]->color.a);

    ghost->open = false;
    Step();
    EXPECT_FALSE(Scene::Inst().TryFind("2DGhost"));
    ghost->open = true;
    StepFor(200);
    runner->DestroyNow();
    Step();
    EXPECT_FALSE(Scene::Inst().TryFind("2DGhost"));
}

TEST_F(EffectsTest, AnOwnerThatLaysTheTrailPutsEachPictureWhereItSays) {
    const Ref<Node> runner = Node::Create("Runner");
    runner->Add<gfx::SpriteRenderer>();
    const auto ghost = runner->Add<Ombrix2DGhost>();
    ghost->open = ghost->isInitiativeUpdate = true;
    StepFor(500);
    EXPECT_FALSE(Scene::Inst().TryFind("2DGhost"));

    const Ref<Node> track = Node::Create("Track");
    ghost->InitiativeUpdate({}, track);
    EXPECT_EQ(track->childCount(), 0);
    ghost->InitiativeUpdate({1, 2, 0}, track);
    ghost->InitiativeUpdate({3, 2, 0}, track);  // too soon for another
    ASSERT_EQ(track->childCount(), 1);
    EXPECT_EQ(track->Child(0)->localPosition(), Vec3(1, 2, 0));
}

TEST_F(EffectsTest, SpinAndScrollFollowGameTime) {
    const Ref<Node> fall = Node::Create("Waterfall");
    const auto mesh = fall->Add<gfx::MeshRenderer>();
    fall->Add<OmbrixUvControl>()->scrollSpeed = 0.25f;
    fall->Add<OmbrixRotation>();
    StepFor(2000);
    EXPECT_NEAR(fall->localEulerAngles().y, 20, 0.01f);
    EXPECT_EQ(mesh->material()->GetTextureOffset("_MainTex"), Vec2(0, -0.5f));
}

}  // namespace
}  // namespace ombrix
