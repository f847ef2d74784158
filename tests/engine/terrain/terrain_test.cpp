/*
 * Builds map files byte by byte from hex text, has TerrainData parse them, and then draws maps
 * through OmbrixTerrain to see which clips appear. A file is a short prefix followed by a deflated
 * and encrypted body; the body holds a header, one flag byte per cell and a list of object
 * records. The parsing tests need no scene. The drawing tests register a camera with the shared
 * CameraManager and take it out again afterwards.
 */
#include "engine/camera/camera_manager.h"
#include "engine/core/byte_array.h"
#include "engine/core/encrypt_helper.h"
#include "engine/core/guid.h"
#include "engine/terrain/ombrix_terrain.h"
#include "engine/terrain/terrain_data.h"
#include "host/assets/assets.h"
#include "host/render/mesh_renderer.h"
#include "host/system/compression.h"
#include "support/engine/engine_fixture.h"
#include "support/engine/hex.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::Pointee;

// Map 7: 100 x 60 pixels in clips of 256 and cells of 32, so 4 x 2 cells.
const std::string kHeader = "0700 6400 3C00 0001 0001 20 20";
// Numbers wider than a byte are little-endian: 6400 is 100 and 3C00 is 60. Partly covered cells
// count as whole ones, so 100 / 32 gives 4 columns and 60 / 32 gives 2 rows, and eight flags
// follow row by row.
const std::string kGrid = kHeader + "00 01 02 06  00 00 04 00";

/// At cell (1, 0), 2 x 2 cells, with the one argument 5.
std::string Area(u16 id, u8 trapType) {
    // The ID goes out low byte first: 909 is 0x038D and becomes 8D03.
    return fmt::format("00 00 0100 0000 {:02X}{:02X} 0200 0200 {:02X} 01 0500", id & 0xff, id >> 8, trapType);
}

/// At cell (3, 1), with monster 1001 at weight 70.
std::string Monster(u8 group) {
    // The record has no ID of its own, in contrast to an area; a monster gets a generated one when
    // it is read.
    return fmt::format("01 01 0300 0100 {:02X}000000 01 01 E903 4600", group);
}

// The body is compressed first and encrypted afterwards, so a reader has to undo the two in
// reverse order. The 8 passed to EncryptBytes is the length of the prefix written first.
ByteArray FileOf(const std::vector<u8>& body) {
    std::vector<u8> file = FromHex("4B 54 57 5A 00000000");
    std::ranges::copy(sys::Deflate(body), std::back_inserter(file));
    EncryptHelper::EncryptBytes(EncryptHelper::defaultKey(), file, 8);
    return ByteArray(file);
}

bool Read(TerrainData& map, const std::string& body) {
    ByteArray file = FileOf(FromHex(body));
    return map.Init(file);
}

TEST(TerrainData, ReadsTheGridAndIndexesTheObjects) {
    TerrainData map;
    ASSERT_TRUE(
        Read(map, kGrid + Area(909, 5) + Area(908, 6) + Area(904, 5) + Monster(7) + Monster(3) + Monster(7) + "02"));

    EXPECT_EQ(Vec2i(map.totalGridWidth(), map.totalGridHeight()), Vec2i(4, 2));
    EXPECT_EQ(map.GetGridFlag(3, 0), GridFlag::SafeShade);
    // Row 2 is below the two rows of the map, and a cell outside reads as None.
    EXPECT_EQ(map.GetGridFlag(0, 2), GridFlag::None);
    EXPECT_THAT(map.GetTrapIDList(TerrainTrapType::Object), Pointee(ElementsAre(909, 904)));
    EXPECT_EQ(map.GetTrapArea(908), nullptr);
    EXPECT_EQ(map.GetTrapArea(909)->dir(), engine::DirectionType::Down);
    // The area starts at (1, 0) and is 2 x 2, so it covers columns 1 and 2; column 3 is already
    // outside.
    EXPECT_TRUE(map.GetTrapArea(909)->Contain(2, 1));
    EXPECT_FALSE(map.GetTrapArea(909)->Contain(3, 1));
    EXPECT_THAT(map.monsterGroupsIDs(), ElementsAre(3, 7));

    const MonsterObject* monster = map.RandMonsterObject(3);
    EXPECT_EQ(monster->cell(), Vec2i(3, 1));
    EXPECT_THAT(monster->monsterList, ElementsAre(1001));
    EXPECT_THAT(monster->randomList, ElementsAre(70));
    EXPECT_EQ(map.GetTrapArea(monster->id), nullptr);

    i32 index = 0;
    for (i32 draw = 1; draw <= 20; ++draw) {
        // The draw may not repeat the current index. With the two groups 3 and 7 that leaves one
        // choice, so the index must alternate 1, 0, 1, 0 however the random numbers fall.
        map.RandMonsterObjectGroup(index, true);
        EXPECT_EQ(index, draw % 2);
    }
}

TEST(TerrainData, AMonsterDoesNotDisplaceTheAreaThatHasItsID) {
    // Forces a clash: if Build() gives N, reading the area draws N + 1 and the monster gets N + 2,
    // the very ID written into the area's record. The record has 16 bits for it, so N + 2 must fit
    // for the two to meet.
    const auto id = static_cast<u16>(OmbrixGUID<TerrainObject>::Build() + 2);  // the area draws one first
    TerrainData map;
    ASSERT_TRUE(Read(map, kGrid + Area(id, 1) + Monster(0)));

    EXPECT_NE(map.GetTrapArea(id), nullptr);
    EXPECT_NE(map.GetMonsterObject(id), nullptr);
}

TEST(TerrainData, ATypeByteThatLiesYieldsNeitherKind) {
    TerrainData map;
    // The first byte announces an area, the second claims to be a monster. The object is kept
    // under its ID, but both typed lookups must refuse it instead of casting it to a class it does
    // not have.
    ASSERT_TRUE(Read(map, kGrid + "00 01 0100 0000 0900 0200 0200 05 00"));

    EXPECT_NE(map.GetTerrainObject(9), nullptr);
    EXPECT_EQ(map.GetTrapArea(9), nullptr);
    EXPECT_EQ(map.GetMonsterObject(9), nullptr);
}

TEST(TerrainData, ADamagedFileFailsAndKeepsWhatCameBefore) {
    const std::tuple<const char*, std::string, bool> cases[] = {
        {"cut header", "0700 6400", false},
        {"cut grid", kHeader + "00 00", false},
        {"no cell size", "0700 6400 3C00 0001 0001 00 20 0000", false},
        {"no width", "0700 0000 3C00 0001 0001 20 20 00", false},
        {"no clip size", "0700 2000 2000 0000 0001 20 20 00", false},
        {"four billion cells", "0700 FFFF FFFF 0010 0010 01 01 00", false},
        {"cut record", kGrid + Area(9, 5) + "00 00 01", true},
        {"unknown kind", kGrid + Area(9, 5) + "03", true}};
    // Damage up to and including the grid leaves nothing usable. Damage in a later record also
    // makes Init return false, but the grid and the objects already read stay, so the result of
    // Init alone does not tell whether there is a map. The large case asks for 65535 x 65535
    // cells, more than a signed 32-bit count can hold.
    for (const auto& [name, body, usable] : cases) {
        TerrainData map;
        EXPECT_FALSE(Read(map, body)) << name;
        EXPECT_EQ(map.hasGrid(), usable) << name;
        EXPECT_EQ(map.GetTrapArea(9) != nullptr, usable) << name;
    }

    const ByteArray whole = FileOf(FromHex(kGrid));
    // Cuts the file after each byte in turn; even one missing at the very end has to be noticed.
    for (i32 length = 1; length < whole.length(); ++length) {
        ByteArray cut(whole.buffer(), length);
        EXPECT_FALSE(TerrainData().Init(cut)) << length;
    }
}

TEST(TerrainData, TheSpiralWindsClockwiseAndCanSkipBlockedCells) {
    TerrainData map;
    // A 3 x 3 map in which just the centre (1, 1) and the lower left cell (0, 2) are open.
    ASSERT_TRUE(Read(map, "0700 6000 6000 0001 0001 20 20  010101 010001 000101"));
    const auto spiral = [&](i32 index, u16 center, bool ignore) {
        u16 x = center;
        u16 y = center;
        const i32 reached = map.SpiralPoint(index, x, y, ignore);
        return std::tuple<int, int, int>(reached, x, y);
    };

    // Ring k ends at index (2k + 1)² - 1, in its lower left corner: 8, 24 and, for ring 20, 1680
    // at (80, 120). Index 1681 is past the last ring and leaves the point as it was. These points
    // lie far outside the map, so without skipping the map does not matter.
    const std::tuple<int, int, int> steps[] = {{0, 100, 100},  {1, 99, 100},  {2, 99, 99},
                                               {4, 101, 99},   {7, 100, 101}, {9, 98, 101},
                                               {21, 101, 102}, {24, 98, 102}, {1680, 80, 120}};
    for (const auto& step : steps) EXPECT_EQ(spiral(std::get<0>(step), 100, false), step);
    EXPECT_EQ(spiral(1681, 100, false), std::tuple(-1, 100, 100));
    // Indices 1 to 7 around (1, 1) are all blocked, so the search runs on to 8 and returns that
    // index.
    EXPECT_EQ(spiral(1, 1, true), std::tuple(8, 0, 2));
}

class TerrainDrawingTest : public EngineTest {
protected:
    TerrainDrawingTest() {
        camera->SetSize(6.4f);
        CameraManager::Inst().AddCamera(camera);
        CameraManager::Inst().SetCamera(camera);
    }
    ~TerrainDrawingTest() override { CameraManager::Inst().RemoveCamera(camera); }

    /// A map with clips of 256 pixels, all of which have a picture.
    void Draw(u16 width, u16 height) {
        ByteArray body;
        for (const u16 field : {u16{7}, width, height, u16{256}, u16{256}, u16{0xFFFF}}) body.WriteUInt16(field);
        // The 0xFFFF above fills both cell-size bytes with 255, hence the rounding up by 255. A
        // 2000 x 200 map needs 8 x 1 flags, all zero.
        body.WriteBytes(std::vector<u8>((width + 254) / 255 * ((height + 254) / 255)));
        ByteArray file = FileOf({body.bytes().begin(), body.bytes().end()});
        const auto map = std::make_shared<TerrainData>();
        ASSERT_TRUE(map->Init(file));

        const auto picture = std::make_shared<BinaryAsset>(gfx::Texture(2, 2).EncodePng());
        for (int key = 0; key < 1000; ++key) Assets::Provide(fmt::format("Scenes/Textures/7/{}", key), picture);
        holder->Add<OmbrixTerrain>()->Init(map);
    }

    std::vector<std::string> ClipsSeenFrom(Vec2 pixel) {
        // 100 pixels make one unit, and y changes sign because map rows run downwards while the
        // world's y runs upwards.
        camera->SetPosition({pixel.x / 100, pixel.y / -100, -100});
        Step();
        std::vector<std::string> names;
        for (const Ref<Node>& clip : holder->children()) names.push_back(clip->name());
        return names;
    }

    CameraPtr camera =
        CameraManager::Inst().CreateCamera(1, CameraTypes::FreeView, Node::Create("Camera")->Add<gfx::Camera>());
    Ref<Node> holder = Node::Create("Terrain");
};

TEST_F(TerrainDrawingTest, OnlyTheVisibleClipsAreLoadedAndThoseThatStayAreKept) {
    Draw(2000, 200);

    EXPECT_THAT(ClipsSeenFrom({660, 100}), ElementsAre("Clip100", "Clip200", "Clip300"));
    const Ref<Node> staying = holder->Find("Clip300");
    EXPECT_THAT(ClipsSeenFrom({900, 100}), ElementsAre("Clip200", "Clip300", "Clip400"));
    // The reference would be empty had the clip been destroyed and made anew under the same name.
    EXPECT_TRUE(staying);
    // 2000 pixels make eight columns, 0 to 7, named in steps of 100. A camera far beyond the right
    // edge still gets the last three.
    EXPECT_THAT(ClipsSeenFrom({9000, 100}), ElementsAre("Clip500", "Clip600", "Clip700"));
}

TEST_F(TerrainDrawingTest, AViewOfTheFirstClipAloneIsDrawnUprightAndCutToTheMap) {
    Draw(200, 100);
    ASSERT_THAT(ClipsSeenFrom({100, 50}), ElementsAre("Clip0"));

    std::vector<gfx::Quad> quads;
    holder->Find<gfx::MeshRenderer>("Clip0")->BuildQuads(kWhite, quads);
    // The map covers 200 x 100 of the clip's 256 x 256 pixels, so the quad has to be 2 x 1 units
    // and not 2.56 square. The minus sign puts v = 0 at the top.
    for (const gfx::Vertex& corner : quads.front()) {
        EXPECT_NEAR(corner.position.x, corner.uv.x * 2, 1e-4);
        EXPECT_NEAR(corner.position.y, -corner.uv.y, 1e-4);
    }
}

}  // namespace
}  // namespace ombrix
