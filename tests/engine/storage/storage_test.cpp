/*
 * Covers the storage layer on disk: cache files, the remote root, the version record, the naming
 * of update packages and the first copy of resources shipped with the app. Everything happens
 * below the fixture's data folder, so files can be planted or damaged before a call and read back
 * after it. Version numbers carry a kind in their last two digits; the version shown to callers is
 * the number divided by 100.
 */
#include "engine/storage/storage.h"

#include "host/assets/bundle.h"
#include "host/system/environment.h"
#include "support/engine/engine_fixture.h"
#include "support/engine/hex.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class StorageTest : public EngineTest {
protected:
    StorageTest() { sys::Environment::SetContentFolder(dataFolder() / "app"); }

    static void Package(const std::string& name, sys::ByteView content) {
        sys::WriteFile(sys::Environment::packagedFolder() + "/android/" + name, content);
    }

    /// Starts as client version 123 and gives the progress that the copy of the built-in resources reported.
    std::vector<u32> Launch() {
        OmbrixStorage::Init("Android");
        OmbrixStorage::SetVersion(0, 123);
        std::vector<u32> copied;
        bool continued = false;
        // The lambdas hold references to locals of this function. That works because the function
        // does not return normally until the continuation has run, which happens in a later step
        // and not inside the call.
        OmbrixStorage::UncompressAppInnerRes([&] { continued = true; },
                                             [&](StorageStatus, u32 current, u32, u32) { copied.push_back(current); });
        EXPECT_FALSE(continued);
        EXPECT_TRUE(StepUntil([&] { return continued; }));
        return copied;
    }
};

TEST_F(StorageTest, KeepsCacheFilesBelowThePlatformFolder) {
    // The array holds three bytes but has a length of 2, and the length decides what is written.
    OmbrixStorage::SaveCache("notes/a.ombrix", ByteArray(std::vector<u8>{1, 2, 3}, 2));
    EXPECT_EQ(sys::ReadFile(dataFolder() / "Android/cache/notes/a.ombrix"), (sys::Bytes{1, 2}));
    EXPECT_EQ(OmbrixStorage::LoadCache("notes/a.ombrix")->bytesAvailable(), 2);
    OmbrixStorage::DeleteCache("notes");
    EXPECT_FALSE(OmbrixStorage::LoadCache("notes/a.ombrix"));

    // With an empty platform name the platform folder drops out of the path.
    OmbrixStorage::Init("");
    EXPECT_EQ(OmbrixStorage::localResPackagePath(), dataFolder().string() + "/package/");
    EXPECT_TRUE(OmbrixStorage::hasCompleted()) << "until an update begins";
}

TEST_F(StorageTest, NormalisesTheRemoteRoot) {
    // Spaces are trimmed and a closing slash is added if absent. The blank path must come last: it
    // is ignored, so the root set before it stays.
    for (const char* path : {" http://127.0.0.1/res ", "http://127.0.0.1/res/", "  "}) {
        OmbrixStorage::SetRemotePath(path);
        EXPECT_EQ(OmbrixStorage::remoteResPath(), "http://127.0.0.1/res/");
    }
}

TEST_F(StorageTest, AShortVersionRecordLeavesTheRestAtTheAppsVersion) {
    // The record is a row of 64-bit little-endian numbers. The first is 0x03e8 = 1000, shown as
    // 10; the two bytes after it are too few for another number, so the resource version remains
    // the app's 123.
    sys::WriteFile(OmbrixStorage::localResPath() + "version.ombrix", FromHex("e803000000000000 0100"));
    OmbrixStorage::SetVersion(5, 123);
    OmbrixStorage::LoadVersion();
    EXPECT_EQ(OmbrixStorage::dataVersion(), 10u);
    EXPECT_EQ(OmbrixStorage::resVersion(), 123u);
}

TEST_F(StorageTest, AVersionRecordThatCannotBeRightReadsAsNone) {
    const struct {
        const char* hex;
        bool right;
        u64 resVersion;  // as shown, without the kind digits
    } cases[] = {
        {"e803000000000000 0000000000000000 6500000000000000", true, 1},
        {"e803000000000000 0000000000000000 6500000000000000 00", false, 123},  // longer than the three
        {"e803000000000000 0000000000000000 6500000000000080", false, 123},     // beyond the numbering
        {"e803000000000000 0000000000000080 6500000000000000", false, 123},
        // A release of kind 3 is applied as a patch and recorded as it is numbered.
        {"e803000000000000 0000000000000000 bf02000000000000", true, 7},
    };
    // Set once, before the loop. A bad record that follows a good one must therefore bring both
    // versions back to 123 and not leave the 10 and 1 just read. In the good ones 0x65 is 101,
    // shown as 1, and 0x02bf is 703, shown as 7.
    OmbrixStorage::SetVersion(5, 123);
    for (const auto& [hex, right, resVersion] : cases) {
        sys::WriteFile(OmbrixStorage::localResPath() + "version.ombrix", FromHex(hex));
        EXPECT_EQ(OmbrixStorage::LoadVersion(), right) << hex;
        EXPECT_EQ(OmbrixStorage::dataVersion(), right ? 10u : 123u) << hex;
        EXPECT_EQ(OmbrixStorage::resVersion(), resVersion) << hex;
    }
}

TEST_F(StorageTest, TheLastTwoDigitsOfAVersionChooseItsPackages) {
    const struct {
        u64 version;
        u32 patchSize, fullSize;
        const char* name;
    } cases[] = {{700, 1, 0, "700_patch.ombrix"},
                 {701, 0, 1, "701_allres.ombrix"},
                 {702, 1, 2, "702_patch.ombrix"},
                 {703, 1, 0, "703_allres.ombrix"}};
    // The sizes are read in order, and the kind decides how many are taken and for what. 701 takes
    // the first as its full size, while 702 takes 1 for the patch and 2 for the full package. 703
    // has a patch size yet is named allres, and passing true selects the allres name for every
    // kind.
    for (const auto& [version, patchSize, fullSize, name] : cases) {
        ByteArray sizes(FromHex("01000000 02000000"));
        std::pair<u32, u32> read;
        PackageFlag flag = OmbrixStorage::GetResPackageFlag(sizes, version, read.first, read.second);
        EXPECT_EQ(read, std::pair(patchSize, fullSize)) << version;
        EXPECT_EQ(OmbrixStorage::GetResPackageName(version, flag, false), name);
        EXPECT_EQ(OmbrixStorage::GetResPackageName(version, flag, true), std::to_string(version) + "_allres.ombrix");
    }
}

TEST_F(StorageTest, CopiesTheBuiltInResourcesUntilAllHaveArrivedOnce) {
    EXPECT_THAT(Launch(), IsEmpty()) << "no manifest";
    Package("allres", BundleManifest::EncodeBundle({{"11"}, {"22"}}));
    Package("22", sys::AsBytes("second"));

    // File 11 is in the manifest but was not packaged. It still counts as a step of the progress,
    // and 22 is copied regardless, but no version record is written, so the next launch tries
    // again.
    EXPECT_THAT(Launch(), ElementsAre(1, 2));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("android/11] error")));
    EXPECT_TRUE(OmbrixStorage::LoadRes("22") && OmbrixStorage::LoadRes("allres"));
    EXPECT_FALSE(OmbrixStorage::LoadRes("version.ombrix"));

    Package("11", sys::AsBytes("first"));
    // The retry goes through the whole list, including 22, which had already arrived. With nothing
    // missing the record is written: 0x300c is 12300, version 123 with kind 00. The launch after
    // that finds it and copies nothing.
    EXPECT_THAT(Launch(), ElementsAre(1, 2));
    EXPECT_EQ(sys::ReadFile(OmbrixStorage::localResPath() + "version.ombrix"),
              FromHex("0000000000000000 0000000000000000 0c30000000000000"));
    EXPECT_THAT(Launch(), IsEmpty());
}

}  // namespace
}  // namespace ombrix
