/*
 * Checks the path search on small grids drawn as text, and the naming of directions between two
 * points. Paths leave out the start and end with the target; an empty path means that there is no
 * walk. By default a path lists the cells where the direction changes, and the full list is given
 * on request.
 */
#include "engine/terrain/path_finder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ombrix {
namespace {

/// A grid drawn as text: '#' is blocked, 's' is shaded.
class Grid {
public:
    Grid(std::initializer_list<std::string_view> rows) {
        for (const std::string_view row : rows) {
            // Cells are stored row by row, so all rows must be as long as the first, whose length
            // is taken as the width.
            for (const char cell : row) _flags.push_back(cell == '#' ? 1 : cell == 's' ? 2 : 0);
        }
        EXPECT_TRUE(_finder.Init(rows.begin()->size(), rows.size(), _flags));
    }

    GridPath Find(Vec2i from, Vec2i to, bool isFullList = false, u8 ignoreBlock = 0) {
        return _finder.FindPath(from.x, from.y, to.x, to.y, 32, 32, ignoreBlock, isFullList);
    }

private:
    std::vector<u8> _flags;
    PathFinder _finder;
};

TEST(PathFinder, GivesTheTurningPointsOrEveryCell) {
    Grid grid{".s.##", "###.#", "####."};

    // The shaded cell can be walked. The step from (2, 0) to (3, 1) passes diagonally between two
    // blocked cells, which is allowed, and (3, 1) is left out as it lies on the same diagonal.
    EXPECT_EQ(grid.Find({0, 0}, {4, 2}), (GridPath{{2, 0}, {4, 2}}));
    EXPECT_EQ(grid.Find({0, 0}, {4, 2}, true), (GridPath{{1, 0}, {2, 0}, {3, 1}, {4, 2}}));
    EXPECT_EQ(grid.Find({4, 2}, {0, 0}), (GridPath{{2, 0}, {0, 0}}));
}

TEST(PathFinder, TakesTheCheaperWayRoundAWall) {
    Grid grid{"..#..", "..#..", "..#..", ".....", "....."};

    // Cutting both corners below the wall takes six steps, against eight with straight moves
    // alone.
    EXPECT_EQ(grid.Find({1, 0}, {3, 0}, true), (GridPath{{1, 1}, {1, 2}, {2, 3}, {3, 2}, {3, 1}, {3, 0}}));
}

TEST(PathFinder, FindsNothingWhereThereIsNoWalk) {
    Grid grid{"..#.", "..#."};

    // In turn: already there, target off the grid, start off the grid, target blocked, target
    // walled off, and a finder without a grid.
    EXPECT_THAT(grid.Find({0, 0}, {0, 0}), testing::IsEmpty());
    EXPECT_THAT(grid.Find({0, 0}, {4, 0}), testing::IsEmpty());
    EXPECT_THAT(grid.Find({0, 2}, {1, 0}), testing::IsEmpty());
    EXPECT_THAT(grid.Find({0, 0}, {2, 0}), testing::IsEmpty());
    EXPECT_THAT(grid.Find({0, 0}, {3, 0}), testing::IsEmpty());
    EXPECT_THAT(PathFinder().FindPath(0, 0, 1, 0, 32, 32, 0, false), testing::IsEmpty());
}

TEST(PathFinder, LeavesABlockedStartAndCrossesBlocksWhenAsked) {
    Grid grid{"..#."};

    EXPECT_EQ(grid.Find({2, 0}, {0, 0}), (GridPath{{0, 0}}));
    EXPECT_EQ(grid.Find({0, 0}, {3, 0}, false, 1), (GridPath{{3, 0}}));
}

TEST(PathFinder, NamesDirectionsInEightEqualSectors) {
    using enum engine::DirectionType;
    // Sectors are 45 degrees wide and centred on the axes, with y growing downwards. The border
    // lies at 22.5 degrees, a slope of about 0.414, so (100, 41) is still Right and (100, 42) is
    // RightDown.
    const std::pair<Vec2i, engine::DirectionType> cases[] = {
        {{0, 0}, None},         {{0, -5}, Up},      {{-5, 0}, Left},    {{100, 41}, Right}, {{100, 42}, RightDown},
        {{-42, 100}, LeftDown}, {{-41, 100}, Down}, {{5, -5}, RightUp}, {{-5, -5}, LeftUp}};
    for (const auto& [to, expected] : cases)
        EXPECT_EQ(PathFinder::Dir(0, 0, to.x, to.y), expected) << to.x << ' ' << to.y;
}

}  // namespace
}  // namespace ombrix
