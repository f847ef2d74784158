#include "engine/core/byte_array.h"
#include "engine/core/encrypt_helper.h"
#include "engine/terrain/terrain_data.h"
#include "host/system/compression.h"
#include "support/target.h"

namespace ombrix::fuzz {

/// The input is a whole map file or, since no mutation survives inflating, a body that is then packed into one.
class MapTarget : public Target {
    enum Form : u8 { kBody, kFile };

    Corpus Seeds() override {
        const sys::Bytes body{
            1, 0, 128, 0, 96, 0, 64, 0, 64, 0, 32, 32,                // 4 x 3 cells
            0, 0, 1,   0, 0,  2, 1,  0, 0,  0, 0,  0,                 // their flags
            0, 0, 0,   0, 0,  0, 1,  0, 2,  0, 2,  0,  1,   1, 5, 0,  // an area
            1, 1, 3,   0, 2,  0, 7,  0, 0,  0, 1,  1,  101, 0, 9, 0,  // a lair
        };
        return {Prefixed(kBody, body), Prefixed(kFile, FileOf(body))};
    }

    void Run(sys::ByteView input) override {
        const bool isFile = TakeByte(input) == kFile;
        ByteArray file(isFile ? CopyOf(input) : FileOf(input));
        TerrainData map;
        map.Init(file);
        if (map.hasGrid()) Walk(map);
    }

    static sys::Bytes FileOf(sys::ByteView body) {
        sys::Bytes file = CopyOf(sys::AsBytes(TerrainData::kSignature));
        file.resize(TerrainData::kBodyOffset);
        std::ranges::copy(sys::Deflate(body, 0), std::back_inserter(file));
        EncryptHelper::EncryptBytes(EncryptHelper::defaultKey(), file, TerrainData::kBodyOffset);
        return file;
    }

    /// From the corner to each object, wherever the file has put it.
    static void Walk(TerrainData& map) {
        const auto visit = [&map](u16 x, u16 y) {
            i32 ring = 1;
            map.SpiralPoint(ring, x, y, true);
            for (const bool isFullList : {false, true}) map.FindPath(0, 0, x, y, 0, isFullList);
        };
        visit(map.totalGridWidth() - 1, map.totalGridHeight() - 1);
        for (const u32 group : map.monsterGroupsIDs()) {
            if (const MonsterObject* lair = map.RandMonsterObject(group)) visit(lair->x, lair->y);
        }
        if (const TerrainData::IDSet* areas = map.GetTrapPool(TerrainObjectType::TrapArea)) {
            for (const u32 area : *areas) {
                if (u16 x = 0, y = 0; map.RandTrapPoint(area, x, y)) visit(x, y);
            }
        }
    }
};

OMBRIX_FUZZ_TARGET(MapTarget)

}  // namespace ombrix::fuzz
