/*
 * Draws small scenes and reads single pixels back to check batching, textures, cameras, draw
 * order, materials, windows, image effects and figures. Most tests share the Stage fixture's host
 * and camera: they place nodes, and ColorAt or Screenshot then draws a frame and reads it. World
 * and screen meet at 100 pixels to the unit on a screen of 720 by 1280, which is where most sample
 * points come from. FigureTest covers figures that turn towards the camera, which happens during
 * drawing, so a frame must be drawn before a rotation is read.
 */
#include "host/assets/rasterizer.h"
#include "host/assets/template.h"
#include "host/render/image_effect.h"
#include "host/render/mesh_renderer.h"
#include "host/render/screen.h"
#include "host/render/stage.h"
#include "host/ui/root.h"

namespace ombrix::gfx {
namespace {

using DrawingTest = Stage;

/// Red and green above, blue and white below.
TexturePtr Quarters() {
    auto texture = std::make_shared<Texture>(2, 2);
    texture->SetPixels(0, 0, 2, 2, std::vector<u8>{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});
    // Point filtering keeps the four colours pure right up to their borders; blending would mix
    // them at the sample points.
    texture->SetFilterMode(FilterMode::Point);
    return texture;
}

Quad SquareAt(float x) {
    return MakeQuad({x, 0}, {x + 1, 1}, {}, {});
}

TEST(DrawListTest, RunsShareABatchUnlessSomethingBetweenCoversThem) {
    const DrawState cards{std::make_shared<Texture>(1, 1)};
    const DrawState glyphs{std::make_shared<Texture>(1, 1)};
    DrawList list;
    // The order matters: the card at 2 lies between the glyphs at 0 and 4 without touching either.
    // A check against one box around all the glyphs would take it as covered and start a needless
    // batch.
    for (const float x : {0.0f, 4.0f, 2.0f}) {
        list.Add(cards, SquareAt(x));
        list.Add(glyphs, SquareAt(x));
    }
    ASSERT_EQ(list.drawCallCount(), 2);
    EXPECT_EQ(list.batches()[0].state, cards);

    // This card spans 2.5 to 3.5 and overlaps the glyph from 2 to 3, so it has to be drawn after
    // the glyphs and cannot join the first batch.
    list.Add(cards, SquareAt(2.5f));
    EXPECT_EQ(list.drawCallCount(), 3);
}

TEST(TextureTest, APngComesBackAndDamagedBytesChangeNothing) {
    std::vector<u8> png = Quarters()->EncodePng();
    Texture texture(1, 1);
    ASSERT_TRUE(texture.LoadImage(png));
    EXPECT_EQ(texture.GetPixel(0, 1), kBlue);

    png.resize(png.size() / 2);
    // A refused load leaves the texture as it was, which the width of 2 shows afterwards.
    EXPECT_FALSE(texture.LoadImage(png));
    EXPECT_FALSE(texture.LoadImage({}));
    EXPECT_EQ(texture.width(), 2);
}

/// The size comes from the file's header; the pixels, from the whole file when they are first read. A file that is cut
/// short is refused at once, and one whose picture turns out damaged gives a transparent picture of its size.
TEST(TextureTest, AnImageFileIsSizedByItsHeaderAndDecodedWhenRead) {
    constexpr int kWidth = 24;
    constexpr int kHeight = 40;
    Texture halves(kWidth, kHeight);
    std::vector<u8> rows;
    for (int pixel = 0; pixel < kWidth * kHeight; ++pixel) {
        // The first half of the rows, the upper one, is red and the rest blue, so swapped rows or
        // channels would show.
        const u8 top = pixel < kWidth * kHeight / 2 ? 255 : 0;
        rows.insert(rows.end(), {top, 0, u8(255 - top), 255});
    }
    halves.SetPixels(0, 0, kWidth, kHeight, rows);

    for (std::vector<u8> file : {halves.EncodePng(), EncodeJpeg(halves, 95)}) {
        Texture texture(1, 1);
        ASSERT_TRUE(texture.LoadImage(file));
        EXPECT_EQ(texture.size(), Vec2(kWidth, kHeight));
        // The samples lie in rows 10 and 30, away from the seam at row 20, and are compared
        // loosely because JPEG does not keep colours exactly.
        EXPECT_THAT(texture.GetPixel(kWidth / 2, kHeight / 4), Looks(kRed));
        EXPECT_THAT(texture.GetPixel(kWidth / 2, kHeight * 3 / 4), Looks(kBlue));

        const std::vector<u8> whole = file;
        // In a PNG the signature and header chunk take 33 bytes, so 30 bytes end inside the header
        // and no size can be relied on.
        for (const size_t kept : {size_t{0}, size_t{3}, size_t{30}}) {
            file.assign(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(kept));
            EXPECT_FALSE(texture.LoadImage(file)) << kept;
        }
        EXPECT_EQ(texture.width(), kWidth);
    }

    std::vector<u8> damaged = halves.EncodePng();
    // The first 40 bytes keep the PNG's header and the last 20 its closing chunk, so the file
    // looks complete and has a size; only the picture data between them is ruined.
    std::fill(damaged.begin() + 40, damaged.end() - 20, u8{0x5A});
    Texture texture(1, 1);
    ASSERT_TRUE(texture.LoadImage(damaged));
    EXPECT_EQ(texture.GetPixel(kWidth / 2, kHeight / 4), kClear);
    // Even the failed picture has its full buffer, 24 * 40 * 4 = 3840 bytes, so callers can index
    // it by the reported size.
    EXPECT_EQ(texture.pixels().size(), size_t{kWidth} * kHeight * 4);
}

constexpr int kPictureSide = 256;
constexpr size_t kPictureBytes = size_t{kPictureSide} * kPictureSide * 4;

/// Rows of a picture of that side in one colour.
std::vector<u8> Rows(int count, Color color) {
    std::vector<u8> pixels;
    for (int pixel = 0; pixel < kPictureSide * count; ++pixel) {
        pixels.insert(pixels.end(), {u8(color.r * 255), u8(color.g * 255), u8(color.b * 255), u8(color.a * 255)});
    }
    return pixels;
}

/// What a new host shows of the picture, which fills the height of the screen at five of the screen's rows to one of
/// its own: its row 20 near the top, its row 236 near the bottom. A change between two frames goes up alone.
std::pair<Color, Color> OnScreen(const TexturePtr& picture, const std::function<void()>& change = {}) {
    // Each call makes a new host, so nothing uploaded for an earlier one can be reused.
    Host host(OnVirtualTime(DisplayMode::Offscreen));
    const Ref<Camera> camera = Node::Create("Camera")->Add<Camera>();
    camera->node().SetPosition({0, 0, -100});
    // The view is 12.8 units high, and so is the picture: 256 rows at 20 to the unit. Its row 20
    // therefore covers screen rows 100 to 104, and row 236 covers 1180 to 1184.
    camera->orthographicSize = 6.4f;
    Node::Create("Picture")->Add<SpriteRenderer>()->sprite = {
        picture, {0, 0, kPictureSide, kPictureSide}, {0.5f, 0.5f}, 20};
    // This first frame has to come before the change, so that the device already holds the picture
    // and the change reaches it as an update.
    TexturePtr screen = host.Screenshot();
    if (change) {
        change();
        screen = host.Screenshot();
    }
    return {screen->GetPixel(360, 102), screen->GetPixel(360, 1180)};
}

/// A packed picture, or one from a PNG file, keeps only those bytes once the device has it, and brings the pixels back
/// for a device that lost them, as each new host's has, and for whatever reads them; once changed, it keeps them.
TEST(TextureTest, APackedPictureLeavesItsPixelsToTheDeviceUntilItChanges) {
    Texture green(kPictureSide, kPictureSide);
    green.SetPixels(0, 0, kPictureSide, kPictureSide, Rows(kPictureSide, kGreen));
    for (const TexturePtr& picture :
         {Texture::Decode(green.EncodePayload()), Texture::FromImageFile(green.EncodePng())}) {
        SCOPED_TRACE(picture->bytesInMemory());
        EXPECT_THAT(OnScreen(picture).second, Looks(kGreen));
        // An eighth of the 262,144 bytes of pixels is 32,768, which the packed bytes of a
        // one-coloured picture stay well below.
        EXPECT_LT(picture->bytesInMemory(), kPictureBytes / 8);
        EXPECT_THAT(OnScreen(picture).second, Looks(kGreen));
        EXPECT_LT(picture->bytesInMemory(), kPictureBytes / 8);
        // Reading a pixel has to unpack the picture again, as its pixels were dropped after the
        // upload.
        EXPECT_EQ(picture->GetPixel(kPictureSide - 1, kPictureSide - 1), kGreen);

        const auto [top, bottom] =
            OnScreen(picture, [&] { picture->SetPixels(0, 15, kPictureSide, 11, Rows(11, kRed)); });
        EXPECT_THAT(top, Looks(kRed));
        EXPECT_THAT(bottom, Looks(kGreen));
        // The packed bytes no longer match the picture, so the pixels must now stay in memory:
        // they are the only copy a new device can be given.
        EXPECT_EQ(picture->bytesInMemory(), kPictureBytes);

        const auto [topAgain, bottomAgain] = OnScreen(picture);
        EXPECT_THAT(topAgain, Looks(kRed));
        EXPECT_THAT(bottomAgain, Looks(kGreen));
        EXPECT_EQ(picture->bytesInMemory(), kPictureBytes);
    }
}

TEST_F(DrawingTest, ScreenAndWorldPointsAgreeForBothProjections) {
    // From the middle at (360, 640), 1 unit right and 2 down give (460, 440); the third value is
    // the distance in front of the camera.
    EXPECT_THAT(camera->WorldToScreenPoint({1, -2, 0}), IsNear(Vec3(460, 440, 100)));

    camera->orthographic = false;
    camera->node().SetEulerAngles({10, -5, 0});
    const Vec3 point(-3, -8, 2);
    const Vec3 screen = camera->WorldToScreenPoint(point);
    EXPECT_THAT(camera->ScreenToWorldPoint(screen), IsNear(point));
    const Ray ray = camera->ScreenPointToRay(screen);
    EXPECT_THAT(glm::normalize(point - ray.origin), IsNear(ray.direction));

    PutSquare(point, kRed);
    // Screen points count y from the bottom and pixel rows count from the top, hence 1279 - y.
    EXPECT_THAT(host.Screenshot()->GetPixel(int(screen.x), 1279 - int(screen.y)), Looks(kRed));
}

TEST_F(DrawingTest, OrderIsQueueThenSortingOrderThenDepthThenHeight) {
    const auto low = PutSquare({0, -0.2f, 0}, kRed);
    const auto high = PutSquare({0, 0.2f, 0}, kGreen);
    // The squares overlap at the origin. With all else equal the lower one is drawn last and
    // covers the other, and both still fit in one draw call.
    EXPECT_THAT(ColorAt({}), Looks(kRed));
    EXPECT_EQ(host.drawStats().drawCalls, 1);

    // Each step from here gives one square an advantage that outranks the one before: nearer beats
    // lower, sorting order beats nearer, and render queue beats sorting order.
    high->node().SetLocalZ(-1);
    EXPECT_THAT(ColorAt({}), Looks(kGreen));
    low->sortingOrder = 1;
    EXPECT_THAT(ColorAt({}), Looks(kRed));
    high->material()->SetRenderQueue(kTransparentQueue + 1);
    EXPECT_THAT(ColorAt({}), Looks(kGreen));
    // On the UI layer the green square drops out of this camera's picture, which uncovers the red
    // one.
    high->node().SetLayer(kUiLayer);
    EXPECT_THAT(ColorAt({}), Looks(kRed));
}

TEST_F(DrawingTest, AMaterialFadesAndClipsOnlyItsOwnRenderer) {
    const auto original = PutSquare({}, kWhite);
    original->material()->SetFloat("_Alpha", 0.5f);
    // The copy is taken between the changes: it has the alpha of 0.5 set before, but must not pick
    // up the clipping and the tint set on the original afterwards.
    const Ref<Node> copy = original->node().Clone();
    copy->SetLocalX(2);
    original->material()->SetVector("_ClipRect", {0, 0, 1, 1});
    original->material()->SetColor("_TintColor", kRed);

    EXPECT_THAT(ColorAt({0.2f, 0.2f}), Looks(Color{0.5f, 0, 0}));
    // This point is on the square but outside the clip rectangle. The copy shows at the same
    // height below, so the clipping did not reach it.
    EXPECT_THAT(ColorAt({0.2f, -0.2f}), Looks(kBlack));
    EXPECT_THAT(ColorAt({2, -0.2f}), Looks(Color{0.5f, 0.5f, 0.5f}));
}

TEST_F(DrawingTest, MeshesAreUprightAndFollowTheirTextureAndLightMap) {
    const auto ground = Node::Create("Ground")->Add<MeshRenderer>();
    const TexturePtr texture = Quarters();
    ground->material()->SetMainTexture(texture);
    EXPECT_THAT(ColorAt({-0.25f, 0.25f}), Looks(kRed));
    EXPECT_THAT(ColorAt({-0.25f, -0.25f}), Looks(kBlue));

    texture->SetPixels(0, 1, 1, 1, std::vector<u8>{255, 255, 0, 255});
    // Half a texture down, the upper left of the mesh now shows the lower left quarter, just
    // repainted from blue to yellow. Both the late pixel change and the offset must take effect.
    ground->material()->SetTextureOffset("_MainTex", {0, -0.5f});
    EXPECT_THAT(ColorAt({-0.25f, 0.25f}), Looks(Color{1, 1, 0}));

    Lightmaps() = {{Quarters()}};
    ground->lightmapIndex = 0;
    // The light map multiplies: yellow times its red quarter gives red. It must not follow the
    // main texture's offset, as its blue quarter would turn yellow to black.
    EXPECT_THAT(ColorAt({-0.25f, 0.25f}), Looks(kRed));
}

TEST_F(DrawingTest, AStillSceneIsNotRedrawnAndWhatIsOutOfViewIsNotDrawn) {
    const auto seen = PutSquare({}, kRed);
    const auto unseen = PutSquare({50, 0, 0}, kRed);
    host.Step();
    const u64 redraws = host.drawStats().redraws;
    EXPECT_EQ(host.drawStats().quads, 1);

    // A move that stays out of view must not cause a redraw.
    unseen->node().SetLocalY(3);
    host.StepFor(200);
    EXPECT_EQ(host.drawStats().redraws, redraws);

    // The order counts: the pixel edit goes to the texture that the change before it put in, and
    // the square is destroyed last because earlier changes still use it.
    const std::function<void()> changes[] = {
        [&] { seen->color = kBlue; },
        [&] { seen->sprite.texture = Quarters(); },
        [&] { seen->sprite.texture->EditPixels()[0] = 7; },
        [&] { camera->node().SetLocalX(1); },
        [&] { camera->backgroundColor = kGreen; },
        [&] { seen->node().Destroy(); },
    };
    for (const auto& change : changes) {
        change();
        // Several frames may pass here, yet the total allows one redraw for each change, so a
        // change must neither be overlooked nor drawn twice.
        host.StepFor(50);
    }
    EXPECT_EQ(host.drawStats().redraws, redraws + std::size(changes));
}

TEST_F(DrawingTest, RenderersInAPanelAreAboveItClippedByItAndBelowTheNextWindow) {
    ProvideSamplerSprites();
    Camera::CreateForUi();
    const Ref<Node> window = ui::Root::CreateWindow("Window");
    const Ref<Node> view = Put(window, "View", {}, "ScrollView", {{"size", "200 200"}});
    // The holder comes before the card in the view, so the red square above the card cannot be
    // owed to the order of the two.
    const Ref<Node> holder = Node::Create("Holder", view);
    Put(view, "Card", {}, "Sprite", {{"sprite", "Box"}, {"size", "180 180"}, {"color", "0000FF"}});
    const auto model = PutSquare({100, 0, 0}, kRed, holder);
    model->node().SetLocalScale(100);
    model->node().SetLayer(0);

    // The square covers 50 to 150 pixels right of the middle and the view ends at 100. So 70
    // pixels out it is seen above the card, and 130 pixels out it is cut off.
    EXPECT_THAT(ColorAt({0.7f, 0}), Looks(kRed));
    EXPECT_THAT(ColorAt({1.3f, 0}), Looks(kBlack));

    Put(ui::Root::CreateWindow("Dialog", 1), "Card", {}, "Sprite",
        {{"sprite", "Box"}, {"size", "400 400"}, {"color", "00FF00"}});
    EXPECT_THAT(ColorAt({0.7f, 0}), Looks(kGreen));
}

TEST_F(DrawingTest, APictureOfTheSceneLeavesTheWindowsOutAndTheNextScreenshotHasThemBack) {
    ProvideSamplerSprites();
    Camera::CreateForUi();
    PutSquare({0, 0, 0}, kRed);
    Put(ui::Root::CreateWindow("Window"), "Card", {}, "Sprite",
        {{"sprite", "Box"}, {"size", "400 400"}, {"color", "0000FF"}});
    const Vec2i middle = Screen::size() / 2.0f;

    // The square and the card both cover the middle. The scene picture is taken first, to show
    // that leaving the windows out does not last into the following screenshot.
    EXPECT_THAT(host.SceneScreenshot()->GetPixel(middle.x, middle.y), Looks(kRed));
    EXPECT_THAT(host.Screenshot()->GetPixel(middle.x, middle.y), Looks(kBlue));
}

TEST_F(DrawingTest, AProjectorCastsWhatACameraRenderedOnDemand) {
    Node::Create("Ground")->Add<MeshRenderer>()->node().SetLocalScale(6);
    PutSquare({1, 1, 0}, kRed)->node().SetLayer(8);
    // The main camera now skips the red square on layer 8, so whatever appears at its place on the
    // ground comes from the projector.
    camera->cullingMask = MaskOf(0);

    const auto light = camera->node().Clone()->Get<Camera>();
    // The copied camera is disabled and draws only when Render is called, which needs the target,
    // the mask and the clear background to be set beforehand.
    light->SetEnabled(false);
    light->cullingMask = MaskOf(8);
    light->backgroundColor = kClear;
    light->targetTexture = std::make_shared<RenderTexture>(128, 128);
    light->Render();
    const MaterialPtr material = Node::Create("Projector")->Add<Projector>()->material;
    // Read from right to left: a world point goes into the camera's space and then to texture
    // coordinates, so each spot on the ground finds what the camera saw there.
    material->SetMatrix("ShadowMatrix", light->textureProjectionMatrix() * light->worldToCameraMatrix());
    material->SetTexture("_ShadowTex", light->targetTexture);

    EXPECT_THAT(ColorAt({1, 1}), Looks(Color{0.6f, 0.6f, 0.6f}));
    EXPECT_THAT(ColorAt({1, -1}), Looks(kWhite));
}

/// Runs every pass of a shader on a small copy, then its last pass on the picture.
class PassesEffect : public Component, public ImageEffect {
public:
    MaterialPtr material;

    void Apply(const RenderTexturePtr& source, const RenderTexturePtr& destination) override {
        const int lastPass = material->shader().passCount - 1;
        // Starting from the source lets the first pass read the full picture, and a shader with a
        // single pass then uses the source itself as the small copy.
        RenderTexturePtr small = source;
        for (int pass = 0; pass < lastPass; ++pass) {
            const auto next = RenderTexture::GetTemporary(90, 160, PixelFormat::Rgb565);
            // The exchange hands over the previous result as the source and keeps the new target
            // in `small`, so each pass reads what the one before it wrote.
            Blit(std::exchange(small, next), next, material, pass);
        }
        // The small copy is set under two names because the same effect runs different shaders.
        material->SetTexture("_Bloom", small);
        material->SetTexture("_BlurTex", small);
        Blit(source, destination, material, lastPass);
    }
};

TEST_F(DrawingTest, ImageEffectsReworkThePictureWhileTheyRun) {
    PutSquare({0, 4, 0}, kWhite);
    const auto effect = camera->node().Add<PassesEffect>();
    for (const char* name : {"OmbrixBloom", "OmbrixRadialBlur"}) {
        SCOPED_TRACE(name);
        effect->material = std::make_shared<Material>(Shader::Find(std::string("Ombrix Shader System/Unlit/") + name));
        effect->material->SetColor("_ColorMix", kWhite);
        effect->material->SetVector("_Parameter", {2, 0, 2, 0.3f});
        effect->material->SetFloat("_SampleDist", 0.2f);
        effect->material->SetFloat("_SampleStrength", 2);

        effect->SetEnabled(true);
        // The square ends at y 4.5, so light at 4.6 can only come from the effect. The mirrored
        // point below must stay black, which would reveal a picture turned upside down.
        EXPECT_GT(ColorAt({0, 4.6f}).r, 0.1f);
        EXPECT_THAT(ColorAt({0, -4.6f}), Looks(kBlack));
        effect->SetEnabled(false);
        EXPECT_THAT(ColorAt({0, 4.6f}), Looks(kBlack));
    }
}

class FigureTest : public Stage {
protected:
    /// A model with one square part, `x` in front of its middle.
    static Ref<Node> PutModel(Color color, float x, Ref<Node> parent = {}) {
        const Ref<Node> model = Node::Create("Model", parent);
        // The figure sits on a child of the model, so drawing can turn it against the model's
        // rotation without changing the model itself.
        const Ref<Node> figure = Node::Create("Figure", model)->Add<Figure>().node();
        const auto part = Node::Create("Part", figure)->Add<CutoutRenderer>();
        part->sprite = WhiteSquare();
        part->color = color;
        part->node().SetLocalX(-x);
        return model;
    }
};

TEST_F(FigureTest, StaysUprightAndMirrorsWithWhatItCarries) {
    const Ref<Node> hero = PutModel(kRed, 1);
    hero->SetLocalEulerAngles({-45, 0, 0});
    hero->Rotate({0, 1, 0}, 180);
    PutModel(kGreen, 1, hero->Find("Figure/Part"))->SetLocalEulerAngles({0, 180, 0});
    // Tilted by 45 degrees, a height of 1 would shrink to about 0.71, so the part reaches 0.95
    // only if it stands upright.
    EXPECT_THAT(ColorAt({-1, 0.95f}), Looks(kRed));
    // The carried model has a half turn of its own, yet it shows further out on the same side: it
    // takes its side from the carrier.
    EXPECT_THAT(ColorAt({-2, 0.95f}), Looks(kGreen));

    hero->Rotate({0, 1, 0}, -90);
    EXPECT_THAT(ColorAt({1, 0.95f}), Looks(kRed));
    EXPECT_THAT(ColorAt({2, 0.95f}), Looks(kGreen));
}

TEST_F(FigureTest, FacesByItselfOnceNothingCarriesItAndWithItsCarrierAgain) {
    const Ref<Node> hero = PutModel(kRed, 1);
    const Ref<Node> hand = hero->Find("Figure/Part");
    const Ref<Node> sword = PutModel(kGreen, 1, hand);
    sword->SetLocalEulerAngles({0, 90, 0});
    const Ref<Node> blade = sword->Find("Figure");
    const auto faced = [&] {
        host.Screenshot();  // drawing turns the figures
        return blade->localRotation();
    };
    // A carried figure undoes its own model's turn. The two rotations cancel out, and it keeps the
    // facing of the hand that holds it.
    const Quat carried = glm::conjugate(sword->localRotation());

    EXPECT_EQ(faced(), carried);
    sword->SetParent({});
    EXPECT_NE(faced(), carried) << "turned sideways on its own, it is mirrored";
    sword->SetParent(hand);
    EXPECT_EQ(faced(), carried);
}

TEST_F(FigureTest, FollowsATurnOfAnythingAboveItsModelAndUndoesATurnOfItsOwn) {
    const Ref<Node> stand = Node::Create("Stand");
    const Ref<Node> figure = PutModel(kRed, 1, stand)->Find("Figure");
    const auto facesTheCamera = [&] {
        host.Screenshot();  // drawing turns the figures
        return figure->rotation() * Vec3(0, 0, 1);
    };
    EXPECT_THAT(facesTheCamera(), IsNear(Vec3(0, 0, 1)));

    stand->Rotate({0, 1, 0}, 170);  // turned to the right, so the picture is mirrored
    EXPECT_THAT(facesTheCamera(), IsNear(Vec3(0, 0, -1)));
    // A rotation set on the figure by hand lasts only until the next frame, when drawing turns it
    // back to the camera.
    figure->SetLocalEulerAngles({0, 40, 0});
    EXPECT_THAT(facesTheCamera(), IsNear(Vec3(0, 0, -1)));
}

TEST_F(FigureTest, ThousandsOfModelsEachFaceAfterEveryTurn) {
    std::vector<Ref<Node>> models;
    const auto putModels = [&](int count) {
        for (int i = 0; i < count; ++i) models.push_back(PutModel(kRed, 1));
    };
    const auto facing = [&](Vec3 way) {
        host.Screenshot();  // drawing turns the figures
        return std::ranges::count_if(models, [&](const Ref<Node>& model) {
            return glm::distance(model->Find("Figure")->rotation() * Vec3(0, 0, 1), way) < 1e-3f;
        });
    };
    putModels(900);
    EXPECT_EQ(facing(Vec3(0, 0, 1)), std::ssize(models));

    for (int turn = 0; turn < 4; ++turn) {  // the later turns find the answers of the earlier ones
        // Past 1,024 figures, the next turn of a node drops the answers kept so far to make room for more.
        if (turn == 2) putModels(600);
        // Added before the third turn, the later models start at 0 degrees while the first ones
        // stand at 340. After it they are at 170 and 150, so both groups are mirrored, and one
        // more turn brings both back.
        for (const Ref<Node>& model : models) model->Rotate({0, 1, 0}, 170);
        const Vec3 way = turn % 2 == 0 ? Vec3(0, 0, -1) : Vec3(0, 0, 1);  // mirrored while turned to the right
        EXPECT_EQ(facing(way), std::ssize(models)) << "after turn " << turn;
    }
}

TEST_F(FigureTest, ACopyMadeBeforeTheFirstFrameFacesTheCameraToo) {
    const Ref<Node> hero = PutModel(kRed, 1);
    hero->Rotate({0, 1, 0}, 90);  // the original waits for its first turn when it is copied
    const Template stored(*hero);
    // Both copies are made while the list is built, before the loop draws its first frame, so each
    // must bring along that it still waits for a turn.
    for (const Ref<Node>& copy : {hero->Clone(), stored.Instantiate()}) {
        host.Screenshot();  // drawing turns the figures
        EXPECT_THAT(copy->Find("Figure")->rotation() * Vec3(0, 0, 1), IsNear(Vec3(0, 0, -1)));
    }
}

TEST_F(FigureTest, FacesByItselfOnceItsCarrierIsRemovedRunningOrNot) {
    for (const bool carrierRuns : {true, false}) {
        SCOPED_TRACE(carrierRuns ? "running carrier" : "disabled carrier");
        const Ref<Node> hero = PutModel(kRed, 1);
        const Ref<Node> sword = PutModel(kGreen, 1, hero->Find("Figure/Part"));
        sword->SetLocalEulerAngles({0, 90, 0});
        const Ref<Node> blade = sword->Find("Figure");
        const auto carrier = hero->Find<Figure>("Figure");
        // A disabled figure still counts as a carrier, so the check after the first frame expects
        // the same in both rounds.
        carrier->SetEnabled(carrierRuns);
        host.Screenshot();  // drawing turns the figures
        EXPECT_EQ(blade->localRotation(), glm::conjugate(sword->localRotation()));

        // Only the figure component goes; its node stays above the sword, which must notice by the
        // next frame that nothing carries it now.
        carrier->RemoveNow();
        host.Screenshot();
        EXPECT_THAT(blade->rotation() * Vec3(0, 0, 1), IsNear(Vec3(0, 0, -1))) << "turned sideways, so mirrored";
        hero->DestroyNow();
    }
}

TEST_F(FigureTest, IsCarriedByAFigureThatStartsAboveItOnceItIsShown) {
    const Ref<Node> mount = Node::Create("Mount");
    const Ref<Node> saddle = Node::Create("Saddle", mount);
    const Ref<Node> sword = PutModel(kGreen, 1, saddle);
    sword->SetLocalEulerAngles({0, 90, 0});
    const Ref<Node> blade = sword->Find("Figure");
    const auto carried = [&] {
        host.Screenshot();  // drawing turns the figures
        return blade->localRotation() == glm::conjugate(sword->localRotation());
    };
    EXPECT_FALSE(carried()) << "turned sideways on its own, it is mirrored";

    // The figure arrives above the sword after a frame was already drawn, so the answer found
    // then, that nothing carries it, has to be dropped.
    saddle->Add<Figure>();
    EXPECT_TRUE(carried());
    mount->Rotate({0, 1, 0}, 120);
    EXPECT_TRUE(carried());
}

TEST_F(FigureTest, AFigureRightOnTheNodeOfAnotherFollowsItsTurnsInTheOrderTheyStartedIn) {
    for (const bool outerRestarted : {false, true}) {
        SCOPED_TRACE(outerRestarted ? "the outer one started last" : "the outer one started first");
        const Ref<Node> hero = PutModel(kRed, 1);
        const Ref<Figure> outer = hero->Find<Figure>("Figure");
        const Ref<Node> inner = Node::Create("Inner", outer.node())->Add<Figure>().node();
        if (outerRestarted) {
            // Switching it off and on puts the outer figure behind the inner one in the order of
            // starting.
            outer->SetEnabled(false);
            outer->SetEnabled(true);
        }
        const auto follows = [&] {
            host.Screenshot();  // drawing turns the figures
            return inner->localRotation() == glm::conjugate(outer->node().localRotation());
        };
        EXPECT_TRUE(follows());

        // If the inner figure is turned first, it undoes the outer one's old rotation and lags by
        // one frame; the second call draws again and catches up.
        hero->Rotate({0, 1, 0}, 90);
        EXPECT_EQ(follows(), !outerRestarted) << "one that started first is turned before the other turns";
        EXPECT_TRUE(follows());

        outer->SetEnabled(false);
        hero->Rotate({0, 1, 0}, 90);
        EXPECT_TRUE(follows());
        outer->SetEnabled(true);  // the outer one now started last and turns on its own
        // This result is not checked, because the inner figure may lag in the first frame after
        // the restart.
        follows();
        EXPECT_TRUE(follows());
        hero->DestroyNow();
    }
}

TEST_F(FigureTest, FollowsTheTurnsOfANodeAfterFiguresCameOrWentBelowIt) {
    const Ref<Node> stand = Node::Create("Stand");
    const Ref<Node> first = PutModel(kRed, 1, stand)->Find("Figure");
    const Ref<Node> moved = PutModel(kGreen, 1);
    // Between 60 degrees to the right (mirrored) and as far to the left, where a figure that missed the turn shows.
    const auto turnStand = [&](float degrees) {
        stand->Rotate({0, 1, 0}, degrees);
        host.Screenshot();  // drawing turns the figures
    };
    const auto facing = [](const Ref<Node>& figure) { return figure->rotation() * Vec3(0, 0, 1); };
    host.Screenshot();
    turnStand(60);  // one figure followed it

    const Ref<Node> added = PutModel(kBlue, 1, stand);
    // This frame gives the new figure its first turn. Without it, the next check could pass on
    // that alone and would not show whether the figure follows the stand.
    host.Screenshot();
    turnStand(-120);
    EXPECT_THAT(facing(added->Find("Figure")), IsNear(Vec3(0, 0, 1))) << "a figure that was added below";
    EXPECT_THAT(facing(first), IsNear(Vec3(0, 0, 1)));

    added->DestroyNow();
    host.Screenshot();
    turnStand(120);  // one figure again
    // The figure already faced the camera elsewhere, so it must be picked up as a follower through
    // its new parent, not through starting.
    moved->SetParent(stand);
    host.Screenshot();
    turnStand(-120);
    EXPECT_THAT(facing(moved->Find("Figure")), IsNear(Vec3(0, 0, 1))) << "a figure that was moved below";

    // A figure right on a child of another one's node follows the turns of that node, also one that came later.
    turnStand(120);
    const Ref<Node> inner = Node::Create("Inner", first)->Add<Figure>().node();
    host.Screenshot();
    turnStand(-120);
    EXPECT_EQ(inner->localRotation(), glm::conjugate(first->localRotation()));

    // One that a removed figure carried follows them by itself.
    moved->DestroyNow();
    const Ref<Node> sword = PutModel(kGreen, 1, first->Find("Part"))->Find("Figure");
    host.Screenshot();
    turnStand(120);
    first->Get<Figure>()->RemoveNow();
    host.Screenshot();
    turnStand(-120);
    // Either side is accepted here. A figure that missed the turn of 120 degrees would have a z of
    // about 0.5 in size, far outside the tolerance.
    EXPECT_NEAR(std::abs(facing(sword).z), 1, 0.01f) << "a figure that was carried";
}

TEST_F(FigureTest, IsSortedAsOneThingAndThrowsAShadowOnTheGround) {
    camera->backgroundColor = kWhite;
    const Ref<Node> front = PutModel(kRed, 0);
    const Ref<Node> back = PutModel(kGreen, 0);
    back->SetLocalPosition({-0.5f, 0.3f, 0});
    PutModel(kBlue, 0, back->Find("Figure/Part"))->Find<Figure>("Figure")->sortingOrder = 1;
    // The blue model has the higher sorting order, but it counts only within the figure that
    // carries it. That figure stands higher up and so behind the red one, which covers both here;
    // at -0.8, clear of red, blue lies above green.
    EXPECT_THAT(ColorAt({-0.2f, 0.5f}), Looks(kRed));
    EXPECT_THAT(ColorAt({-0.8f, 0.5f}), Looks(kBlue));

    const auto shadow = std::make_shared<Material>(Shader::Find("Ombrix Shader System/Shadow/PlaneShdow"));
    shadow->SetColor("_ShadowCol", kBlack.WithAlpha(0.5f));
    shadow->SetVector("_LightDir", {0.3f, 0.1f, 0.8f, 1});
    // The second material draws the same part once more as its shadow, so the renderer keeps its
    // own picture as well.
    front->GetInChildren<CutoutRenderer>()->AddSharedMaterial(shadow);
    // Black at half strength over the white background gives 0.5. Higher up at the same x the
    // shadow has ended, and on the part itself the red covers it.
    EXPECT_THAT(ColorAt({0.65f, 0.25f}), Looks(Color{0.5f, 0.5f, 0.5f}));
    EXPECT_THAT(ColorAt({0.65f, 0.6f}), Looks(kWhite));
    EXPECT_THAT(ColorAt({0.3f, 0.2f}), Looks(kRed));
}

}  // namespace
}  // namespace ombrix::gfx
