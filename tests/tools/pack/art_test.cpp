#include <set>

#include "host/assets/atlas.h"
#include "host/render/texture.h"
#include "pack_fixture.h"

namespace ombrix::pack {
namespace {

/// `count` square sprites of that side for an art file, named with the prefix.
std::string Symbols(std::string_view prefix, int count, int side) {
    std::string symbols;
    for (int index = 0; index < count; ++index) {
        symbols += fmt::format(R"(<symbol id="{0}{1}" width="{2}" height="{2}"><rect width="{2}" height="{2}" )"
                               R"(fill="#808080"/></symbol>)",
                               prefix, index, side);
    }
    return symbols;
}

std::string Sheet(std::string_view symbols) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg">{}</svg>)", symbols);
}

/// The atlas page that a sprite lies on, by its number.
int PageOf(const std::string& sprite) {
    const SpriteFrame* frame = TryFindSprite(sprite);
    EXPECT_NE(frame, nullptr) << sprite;
    const std::string& path = frame ? frame->texture->path() : "";
    return path.starts_with("Atlases/Page") ? std::stoi(path.substr(12)) : -1;
}

// A screen uses its own file's sprites and the shared ones: each file's sprites lie together, on as few pages as they
// fill, after the shared ones, whatever their names and sizes would order them by.
TEST_F(PackTest, EachArtFilesSpritesShareTheirOwnPagesAfterTheSharedOnes) {
    // Four sprites of 500 fill a page of 1024. By size and then by name, the thunder's large sprites would come before
    // the blossoms and its small ones after them.
    Write("art/blossoms.svg", Sheet(Symbols("Petal", 8, 500)));
    Write("art/thunder.svg", Sheet(Symbols("Spark", 4, 300) + Symbols("Bolt", 4, 500)));
    ASSERT_EQ(Pack(), "");

    const auto pages = [](std::initializer_list<std::string_view> prefixes, int count) {
        std::set<int> found;
        for (const std::string_view prefix : prefixes) {
            for (int index = 0; index < count; ++index) found.insert(PageOf(fmt::format("{}{}", prefix, index)));
        }
        return found;
    };
    int lastShared = -1;
    for (const auto& [name, frame] : Assets::Load<Atlas>(std::string(Atlas::kMainPath))->frames()) {
        const bool mine = name.starts_with("Petal") || name.starts_with("Spark") || name.starts_with("Bolt");
        if (!mine) lastShared = std::max(lastShared, PageOf(name));
    }
    const std::set<int> blossoms = pages({"Petal"}, 8);
    const std::set<int> thunder = pages({"Spark", "Bolt"}, 4);

    EXPECT_LE(lastShared, *blossoms.begin());
    EXPECT_LE(blossoms.size(), 3u) << "two pages' worth, and the rest of the last shared page";
    EXPECT_LE(*blossoms.rbegin(), *thunder.begin());
    EXPECT_LE(thunder.size(), 3u);
}

}  // namespace
}  // namespace ombrix::pack
