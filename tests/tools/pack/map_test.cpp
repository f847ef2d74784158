/*
 * Packs a small map written as text and reads the result back through the engine's own loaders, so
 * that the packer and the client must agree on the grid. PackMap writes the source, runs the map
 * step alone and returns its errors; Packed fetches what was written through Assets, which the
 * fixture has pointed at the output folder.
 */
#include "engine/core/byte_array.h"
#include "engine/terrain/terrain_data.h"
#include "host/render/texture.h"
#include "pack/maps/map_step.h"
#include "pack_fixture.h"

namespace ombrix::pack {
namespace {

class MapPackTest : public PackTest {
protected:
    /// A green map of 10 x 5 cells whose contents start on line 2. Gives the errors.
    std::string PackMap(std::string_view contents) {
        Write("maps/a.map", fmt::format("<Map id='7' size='320 160' fill='00FF00'>\n{}</Map>", contents));
        Job job(sources.path(), output.path());
        PackMaps(job);
        return fmt::format("{}", fmt::join(job.errors(), "\n"));
    }

    static const std::vector<u8>& Packed(std::string_view path) { return Assets::Load<BinaryAsset>(path)->bytes(); }
};

TEST_F(MapPackTest, WhatIsDrawnIsWhatTheClientWalksOn) {
    ASSERT_EQ(PackMap(R"(
        <Area id="3" type="Exit" at="48 48" size="96 32" args="5 1 2"/>
        <Ground name="water" cells="Block" fill="0000FF"><Box at="288 80" size="64 160"/></Ground>
        <Prop name="Tree" size="100" footing="0.2" shades="true"><circle cx="50" cy="50" r="40"/></Prop>
        <Put prop="Tree" at="176 112"/>)"),
              "");

    ByteArray file(Packed("BinaryCfgs/Scene/7.ombrix"));
    TerrainData map;
    ASSERT_TRUE(map.Init(file));
    // A cell is 32 units wide. The water is centred on x 288 and 64 wide, so it covers 256 to 320,
    // columns 8 and 9, and column 7 stays free.
    EXPECT_EQ(map.GetGridFlag(7, 0), GridFlag::None);
    EXPECT_EQ(map.GetGridFlag(8, 0), GridFlag::Block);
    // The tree stands at 176 112, which is cell 5 3. Its foot blocks that cell, and the crown only
    // shades the one above.
    EXPECT_EQ(map.GetGridFlag(5, 3), GridFlag::Block);
    EXPECT_EQ(map.GetGridFlag(5, 2), GridFlag::Shade);
    // The area is placed by its centre: 48 - 96 / 2 = 0 and 48 - 32 / 2 = 32, so it starts in
    // column 0 of row 1.
    EXPECT_EQ(map.GetTrapArea(3)->cell(), Vec2i(0, 1));
    EXPECT_THAT(map.GetTrapArea(3)->args, testing::ElementsAre(5, 1, 2));

    const gfx::TexturePtr edge = gfx::Texture::FromImageFile(Packed("Scenes/Textures/7/100"));
    EXPECT_EQ(edge->size(), Vec2(64, 160));
    EXPECT_GT(edge->GetPixel(32, 80).b, 0.9f);
}

TEST_F(MapPackTest, MistakesAreReportedWithTheirLine) {
    // The wall covers x 128 to 192 over the full height and cuts the birth place off from the
    // object. The object at 300 16 lies in the cell whose corner is 288 0.
    const std::pair<const char*, const char*> cases[] = {
        {"<Put prop='Tree' at='1 1'/>", "a.map:2: there is no prop \"Tree\""},
        {"<Area id='1' type='Nest' at='1 1'/>", "a.map:2: type cannot be \"Nest\""},
        {"<Ground name='wall' cells='Block' fill='000000'><Box at='160 80' size='64 160'/></Ground>"
         "<Area id='1' type='Birth' at='16 16'/>\n<Area id='2' type='Object' at='300 16'/>",
         "a.map:3: nobody can walk to 288 0"}};
    for (const auto& [contents, error] : cases) EXPECT_THAT(PackMap(contents), testing::HasSubstr(error));
}

}  // namespace
}  // namespace ombrix::pack
