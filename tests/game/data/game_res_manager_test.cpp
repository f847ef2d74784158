/*
 * Checks how the table package is chosen and loaded, and how resources loaded for a panel are
 * given back. The fixture points storage at a temporary folder, and each test supplies a built-in
 * package, a downloaded one, or both. Loading works on a background task and reports through late
 * calls, so LoadDataTable in the fixture waits for the task and runs those calls by hand before it
 * returns the error flags. A good load reports false twice; a failed one reports true once.
 */
#include "game/data/game_res_manager.h"

#include <gmock/gmock.h>

#include "engine/core/late_call.h"
#include "engine/res/res_manager.h"
#include "game/data/data_config_factory.h"
#include "host/assets/assets.h"
#include "host/assets/template.h"
#include "host/render/texture.h"
#include "host/scene/scene.h"
#include "host/system/environment.h"
#include "host/system/files.h"
#include "host/system/worker.h"
#include "pack/tables/table_block.h"
#include "pack/tables/table_packer.h"

namespace ombrix {
namespace {

using testing::ElementsAre;

/// Starts without any built-in or downloaded resource.
class GameRes : public testing::Test {
protected:
    GameRes() {
        Assets::Clear();  // a package that a test before this one built in
        sys::Environment::SetContentFolder(_folder / "content");
        sys::Environment::SetDataFolder(_folder / "data");
        OmbrixStorage::Init("");
    }

    /// A package of one table, whose item 1 has this name, `copies` times.
    static ByteArray ItemPackage(std::string name, int copies = 1) {
        // Each copy carries the same id, so two copies make a table with a duplicate key, which
        // must not load.
        DCItem item;
        item.id = 1;
        item.name = std::move(name);
        pack::TableBlock block;
        for (int i = 0; i < copies; ++i) block.Add(item);
        ByteArray package;
        block.WriteTo(package, "t_item");
        return package;
    }

    // The bytes are copied into the asset, so the caller's package may go away afterwards.
    static void BuildIn(const std::string& path, sys::ByteView bytes) {
        Assets::Provide(path, std::make_shared<BinaryAsset>(sys::Bytes(bytes.begin(), bytes.end())));
    }

    static void Download(const ByteArray& package) {
        OmbrixStorage::SaveBytes(OmbrixStorage::localResPath() + "datacfg.ombrix", package);
    }

    /// The error flag of each callback.
    std::vector<bool> LoadDataTable() {
        // The callback holds a reference to this local list, so the late calls have to run before
        // the function returns.
        std::vector<bool> reports;
        res.LoadDataTable([&](bool hasError) { reports.push_back(hasError); });
        // Joining ends the background work but runs no callback, hence the check that nothing has
        // been reported yet.
        sys::JoinTasks();
        EXPECT_TRUE(reports.empty()) << "reports are late calls";
        OmbrixLateCall::RunAll();
        sys::JoinTasks();  // a load of the built-in tables in place of damaged ones
        OmbrixLateCall::RunAll();
        return reports;
    }

    GameResManager& res = GameResManager::Inst();

private:
    sys::TempFolder _folder;
};

TEST_F(GameRes, TheDownloadedPackageWinsAndMissingTablesAreNoError) {
    BuildIn(pack::kPackageResource, ItemPackage("built in").bytes());
    for (int load = 0; load < 2; ++load) {  // the second would fail had the first unscrambled the asset itself
        ASSERT_THAT(LoadDataTable(), ElementsAre(false, false));
        EXPECT_EQ(DataConfigFactory::GetItem(1)->name, "built in");
    }
    // The built-in package is still there, so the name read back shows which of the two was used.
    Download(ItemPackage("downloaded"));
    ASSERT_THAT(LoadDataTable(), ElementsAre(false, false));
    EXPECT_EQ(DataConfigFactory::GetItem(1)->name, "downloaded");
}

TEST_F(GameRes, AFailedTableLoadIsReportedOnce) {
    // With neither a built-in nor a downloaded package there is nothing to fall back on. That
    // holds for the whole test, so each kind of damage below surfaces as an error.
    EXPECT_THAT(LoadDataTable(), ElementsAre(true)) << "no package";

    // The table data ends the package, so flipping the bits of its last byte damages the
    // compressed block and leaves what comes before it readable.
    ByteArray package = ItemPackage("x");
    package.buffer()[package.length() - 1] ^= 0xFF;
    Download(package);
    EXPECT_THAT(LoadDataTable(), ElementsAre(true)) << "a block that does not inflate";

    package.SetLength(package.length() - 1);
    // The package is now one byte short, on top of the byte flipped before.
    Download(package);
    EXPECT_THAT(LoadDataTable(), ElementsAre(true)) << "a cut package";

    Download(ItemPackage("x", 2));
    EXPECT_THAT(LoadDataTable(), ElementsAre(true)) << "a key twice";
}

TEST_F(GameRes, DownloadedTablesThatDoNotLoadGiveWayToTheBuiltInOnes) {
    BuildIn(pack::kPackageResource, ItemPackage("built in").bytes());
    ByteArray flipped = ItemPackage("x"), cut = ItemPackage("x");
    flipped.buffer()[flipped.length() - 1] ^= 0xFF;
    cut.SetLength(cut.length() - 1);
    // The same damages as in the test above, and an empty file, but this time with a built-in
    // package to fall back on.
    const std::pair<const char*, ByteArray> cases[] = {
        {"a block that does not inflate", flipped},
        {"a cut package", cut},
        {"a key twice", ItemPackage("x", 2)},
        {"an emptied package", ByteArray()},
    };
    for (const auto& [what, package] : cases) {
        // Storage is set up again for each case, and after each one repaired() must name the
        // tables exactly once.
        OmbrixStorage::Init("");
        Download(package);
        // The caller sees the same two reports as for a good load: the failed first attempt is not
        // passed on as an error.
        EXPECT_THAT(LoadDataTable(), ElementsAre(false, false)) << what;
        EXPECT_EQ(DataConfigFactory::GetItem(1)->name, "built in") << what;
        // The damaged file no longer loads from storage, so a later start does not stumble over it
        // again.
        EXPECT_FALSE(OmbrixStorage::LoadRes(OmbrixStorage::kTablesFile)) << what;
        EXPECT_THAT(OmbrixStorage::repaired(), ElementsAre(InstalledFile::Tables)) << what;
    }
}

TEST_F(GameRes, APanelReleasesWhatItLoadedForItself) {
    Assets::Provide("Prefabs/UI/Items/Cell", std::make_shared<Template>(std::vector<NodeSpec>{{.name = "Cell"}}));
    Assets::Provide("UI/Textures/Map", std::make_shared<gfx::Texture>(2, 2));
    // Both nodes come from the same prefab, but only the first is booked to the panel. Releasing
    // the panel must not pull the prefab away from the second.
    const Ref<Node> owned = res.LoadUIComponent("Cell", UIPrefabType::Item, PanelEnum::BagPanel);
    const Ref<Node> unowned = res.LoadUIComponent("Cell", UIPrefabType::Item, PanelEnum::None);
    ASSERT_TRUE(owned && unowned && res.LoadTexture("Map", PanelEnum::BagPanel));
    EXPECT_FALSE(res.LoadUI(""));
    EXPECT_FALSE(res.LoadTexture("Nowhere", PanelEnum::BagPanel));

    res.DestroyUIComponent(PanelEnum::BagPanel);
    // A second release finds nothing left to give back. If it counted the prefab down again, the
    // node that belongs to no panel would lose its resource.
    res.DestroyUIComponent(PanelEnum::BagPanel);
    Scene::Inst().Settle();
    EXPECT_FALSE(owned);
    EXPECT_TRUE(unowned);
    // The texture went with the panel; the one resource left is the prefab that the other node
    // still uses.
    EXPECT_EQ(ResManager::Inst().resourceCount(), 1);

    // No Settle follows, so this node must be gone as soon as the call returns, and the last
    // resource with it.
    res.DestroyObject(unowned, true);
    EXPECT_FALSE(unowned);
    EXPECT_EQ(ResManager::Inst().resourceCount(), 0);
}

}  // namespace
}  // namespace ombrix
