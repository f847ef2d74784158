/*
 * Runs the client's updater against a local web server and checks what ends up installed,
 * recorded, logged or deleted. A test fills `_served` with packages, calls `Publish` to describe
 * them in a version file and a version list, and calls `Start`, which performs one update and
 * gathers its errors and download size. The data folder carries over from one start to the next,
 * so a test can build on an earlier install. `KilledUpdateTest` runs the same start in a child
 * process and kills it, and `DamagedFileTest` boots the full client on files that it has spoiled.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "app/client.h"
#include "engine/network/breakpoint_resume.h"
#include "engine/storage/package_installer.h"
#include "engine/storage/storage.h"
#include "game/types/app_version.h"
#include "game/view/ui/ui_manager.h"
#include "host/assets/bundle.h"
#include "host/system/compression.h"
#include "host/system/digest.h"
#include "host/system/environment.h"
#include "host/system/zip_archive.h"
#include "host/ui/label.h"
#include "pack/release.h"
#include "pack/tables/table_packer.h"
#include "sandbox/web_server.h"
#include "support/engine/engine_fixture.h"
#include "support/engine/hex.h"

namespace ombrix {
namespace {

using pack::PackageEntry;
using testing::ElementsAre;
using testing::HasSubstr;

// The published files are named after this number and `Start` hands it to the client, so both
// sides have to use the same one.
constexpr u64 kPublished = 7;

sys::Bytes Filled(char letter, size_t size = 200) {
    return sys::Bytes(size, letter);
}

// Each item is a bundle's name, followed by the names of the bundles it depends on. The entry
// travels inside a resource package like a bundle does.
PackageEntry Manifest(const std::vector<BundleManifest::Entry>& bundles = {}) {
    return {"allres", BundleManifest::EncodeBundle(bundles)};
}

// Packs a table of a single row. Packing has to give the same bytes on each call, since a test
// compares the installed file with a second result of this function.
sys::Bytes Tables() {
    const ByteArray tables =
        pack::PackTables(std::vector<pack::TableSource>{{"language", "language", "id\ttextCn\n1\tHello"}});
    return {tables.bytes().begin(), tables.bytes().end()};
}

// `name` goes into the archive as it is, so a test can also pass one that climbs out of the target
// folder.
sys::Bytes Archive(const std::string& name) {
    sys::ZipWriter zip(6);
    zip.AddBytes(name, Filled('z'));
    return zip.Finish();
}

/// The update against the sandbox's resource server, over HTTP.
class UpdateTest : public EngineTest {
protected:
    void Serve(const std::string& name, const sys::Bytes& content) { sys::WriteFile(_served / name, content); }
    void ServePackage(const std::string& name, std::vector<PackageEntry> entries) {
        Serve(name, pack::EncodeResourcePackage(std::move(entries)));
    }
    // Describes the files that `_served` holds at this moment. A test that wants the description
    // and the content to disagree calls `Serve` again afterwards.
    void Publish() { pack::Publish(_served.path(), kPublished); }

    /// One start of the client; false when its update does not complete.
    bool Start(u32 retries = 0) {
        // The server lives only as long as this start. It has to exist before the remote path is
        // set, because the path is built from its root.
        const sandbox::WebServer server({.resourceFolder = _served.path()});
        OmbrixStorage::Init("Android");
        OmbrixStorage::SetRemotePath(server.root() + "qvra/res/android");
        OmbrixStorage::SetVersion(kPublished, _appVersion);
        OmbrixStorage::SetRetryCount(retries);
        // Both results are reset, so after a call they tell about that start alone, its retries
        // included.
        _errors.clear();
        _downloadTotal = 0;

        bool completed = false;
        OmbrixStorage::UpdateRes([&] { completed = true; },
                                 [this](StorageStatus, const std::string& text) { _errors.push_back(text); },
                                 [this](StorageStatus step, u32 current, u32 total, u32) {
                                     EXPECT_LE(current, total);
                                     _onProgress();
                                     // The total stays 0 when no download is reported, which the
                                     // tests read as "nothing was fetched".
                                     if (step == StorageStatus::DownloadResource) _downloadTotal = total;
                                 });
        // False also when the update has failed for good, since `completed` is then never set and
        // the limit runs out.
        return StepUntil([&] { return completed; }, 3000);
    }

    /// Has a release of two bundles installed as version 101.
    void InstallFirstRelease() {
        // The sizes differ, 200 and 5000 bytes, and the manifest names both bundles. Tests that
        // start from here build on version 101 with no tables and no client archive.
        ServePackage("101_allres.ombrix", {{"1", Filled('a')}, {"2", Filled('b', 5000)}, Manifest({{"1"}, {"2"}})});
        Publish();
        ASSERT_TRUE(Start());
    }

    static std::string Downloaded(const std::string& name) { return OmbrixStorage::localResPackagePath() + name; }
    // Gives no value when the file is missing, so `EXPECT_FALSE(Installed(name))` means "not
    // installed"; an empty file would still count as installed.
    static std::optional<sys::Bytes> Installed(const std::string& name) {
        return sys::ReadFile(OmbrixStorage::localResPath() + name);
    }
    /// The recorded versions of the tables, the client and the resources.
    static std::vector<u64> Record() {
        ByteArray record = OmbrixStorage::LoadRes(OmbrixStorage::kVersionFile).value_or(ByteArray());
        // The elements of a braced list are evaluated from left to right, so the three reads
        // follow the order of the numbers in the file.
        return {record.ReadUInt64(), record.ReadUInt64(), record.ReadUInt64()};
    }

    sys::TempFolder _served;
    /// The client's own version; its packages are above it, so by default 0.
    u64 _appVersion = 0;
    std::vector<std::string> _errors;
    u32 _downloadTotal = 0;
    // Called on each progress report. The default does nothing but has to be there, because
    // calling an empty `std::function` throws.
    std::function<void()> _onProgress = [] {};
};

TEST_F(UpdateTest, AFirstStartInstallsAllThreeKindsEvenUnderOneVersionAndTheNextFetchesNothing) {
    // Random bytes do not compress, so this bundle stays large however it is packed.
    const sys::Bytes large = sys::SecureRandomBytes(2'500'000);
    Serve("101_datacfg.ombrix", Tables());
    Serve("101_client.ombrix", Archive("bin/readme"));
    // Three names are listed, but only "1" and "2" count as bundles: the bundle count at the end
    // of the test is 2. Only "1" has content here, and "2" is just named as its dependency.
    ServePackage("101_allres.ombrix", {{"1", large}, Manifest({{"1", {"2"}}, {"2"}, {"not a key"}})});
    Publish();

    ASSERT_TRUE(Start());
    EXPECT_EQ(Installed("datacfg.ombrix"), Tables());
    EXPECT_TRUE(Installed("1") == large);
    EXPECT_EQ(sys::ReadFile(OmbrixStorage::localClientPath() + "bin/readme"), Filled('z'));
    EXPECT_THAT(Record(), ElementsAre(101, 101, 101));
    // The folder of downloaded packages goes away once everything in it is installed.
    EXPECT_FALSE(sys::FolderExists(OmbrixStorage::localResPackagePath()));

    ASSERT_TRUE(Start());
    EXPECT_EQ(_downloadTotal, 0u);
    EXPECT_EQ(OmbrixStorage::Infomation(), "Bundle count: 2, Loaded Count: 0");
}

TEST_F(UpdateTest, APatchChainIsAppliedOldestFirstAndOnePatchNeedsNoList) {
    InstallFirstRelease();
    // Both patches carry "1", so the 'e' of version 300 survives only if 200 is applied before it.
    // "3" is in the older patch alone and shows that this one is not skipped. Its place in the
    // manifest comes from 300, as 200 has none.
    ServePackage("200_patch.ombrix", {{"1", Filled('c')}, {"3", Filled('d')}});
    ServePackage("300_patch.ombrix", {{"1", Filled('e')}, Manifest({{"1"}, {"2"}, {"3"}})});
    Publish();
    ASSERT_TRUE(Start());
    EXPECT_EQ(Installed("1"), Filled('e'));
    EXPECT_EQ(Installed("3"), Filled('d'));
    EXPECT_TRUE(OmbrixStorage::Contains(3u, false));

    ServePackage("400_patch.ombrix", {{"2", Filled('f')}});
    Publish();
    // With the list gone, only the version file is left to lead the client from 300 to 400. That
    // is enough for a single patch.
    sys::RemovePath(_served / VersionList::NameOf(kPublished));
    ASSERT_TRUE(Start());
    EXPECT_THAT(Record(), ElementsAre(0, 0, 400));
}

TEST_F(UpdateTest, AFullPackageReplacesTheOlderPatchesOnlyWhenItIsLessToFetch) {
    const auto choose = [](u32 fullSize, bool hasResources) {
        // Each item is a version, the size of its patch and, for 302, the size of its full
        // package. The list runs from newest to oldest, and so does the choice made from it.
        const VersionList list{{{400, 10}, {302, 20, fullSize}, {200, 30}}};
        std::vector<std::string> names;
        for (const Package& package : list.Choose(hasResources, "")) names.push_back(package.name);
        return names;
    };
    // The patches add up to 10 + 20 + 30 = 60. A full package of 60 does not replace them, one of
    // 59 does; it then stands in for 302 and 200, while the patch 400 is still applied on top.
    EXPECT_THAT(choose(60, true), ElementsAre("400_patch.ombrix", "302_patch.ombrix", "200_patch.ombrix"));
    EXPECT_THAT(choose(59, true), ElementsAre("400_patch.ombrix", "302_allres.ombrix"));
    // With no resources installed the patches have nothing to build on, so the full package is
    // taken even at 900.
    EXPECT_THAT(choose(900, false), ElementsAre("400_patch.ombrix", "302_allres.ombrix"));
}

TEST_F(UpdateTest, TablesAndArchivesAreFetchedOnlyWhenNewerThanWhatTheAppHasAndWhatIsInstalled) {
    InstallFirstRelease();
    Serve("300_datacfg.ombrix", Tables());
    Serve("300_client.ombrix", Archive("bin/readme"));
    Publish();
    const auto hasArchive = [] { return sys::FileExists(OmbrixStorage::localClientPath() + "bin/readme"); };

    // An app of version 3 is as new as the archive 300 and needs only the tables. (Its built-in resources, copied
    // first, raise the resources' version to its own.)
    _appVersion = 3;
    ASSERT_TRUE(Start());
    EXPECT_THAT(Record(), ElementsAre(300, 0, 300));
    EXPECT_FALSE(hasArchive());

    // Tables as new as those published, and an app newer than the archive: nothing to fetch.
    _appVersion = 4;
    ASSERT_TRUE(Start());
    EXPECT_EQ(_downloadTotal, 0u);
    EXPECT_FALSE(hasArchive());

    // Version 2 stands for 200, which is below the archive 300, so the archive is now wanted. The
    // tables 300 are already installed. The resources stay at 400, the version that the start as
    // app 4 gave them: an older app does not lower it.
    _appVersion = 2;
    ASSERT_TRUE(Start());
    EXPECT_THAT(Record(), ElementsAre(300, 300, 400));
    EXPECT_TRUE(hasArchive());
    ASSERT_TRUE(Start());
    EXPECT_EQ(_downloadTotal, 0u) << "the installed archive is as new as the published one";
}

TEST_F(UpdateTest, AnInterruptedDownloadGoesOnFromWhereItStopped) {
    sys::Bytes package = pack::EncodeResourcePackage({{"1", Filled('a', 5000)}, Manifest()});
    Serve("101_allres.ombrix", package);
    Publish();
    // The etag is the quoted MD5 of the package as served, so it has to be computed before the
    // byte is changed below.
    const BreakpointResume resume{.modify = "yesterday", .etag = '"' + sys::Md5Hex(package) + '"'};
    package[500] = 'X';  // Only a download that keeps these bytes can show this one.

    // The first round holds 3000 bytes and leaves the rest to fetch. The second holds the whole
    // package, so the total comes to 0 and the start has only to install it.
    for (const size_t held : {size_t{3000}, package.size()}) {
        // Forgets the install of the round before; with 101 still recorded, the client would have
        // no reason to want the package.
        sys::RemovePath(OmbrixStorage::localResPath());
        sys::WriteFile(BreakpointResume::PartialPath(Downloaded("101_allres.ombrix")), std::span(package).first(held));
        resume.Save(Downloaded("101_allres.ombrix"));
        ASSERT_TRUE(Start()) << held;
        EXPECT_EQ(std::ranges::count(*Installed("1"), 'X'), 1) << held;
        EXPECT_EQ(_downloadTotal, package.size() - held);
    }
}

TEST_F(UpdateTest, AMalformedPatchIsDeletedAndKeepsTheLaterOnesWaiting) {
    InstallFirstRelease();
    ServePackage("300_patch.ombrix", {{"3", Filled('d')}});

    const sys::Bytes good = pack::EncodeEntry({"1", Filled('c')});
    // Takes `head` by value, so the bytes are appended to a copy and `good` stays as it is for the
    // other cases.
    const auto joined = [&](sys::Bytes head, sys::ByteView tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    // The first three cases break the layout of the package; the last two are well formed but have
    // names that point outside the resource folder. Each leaves the record at 101, so the cases do
    // not depend on their order.
    const std::map<std::string, sys::Bytes> cases{
        {"cut short", {good.begin(), good.end() - 1}},
        {"bytes after the end", joined(good, Filled('?', 3))},
        {"content within the head window", joined(pack::EncodeEntry({"1", Filled('c', 5)}), good)},
        {"climbing name", pack::EncodeEntry({"../escaped", Filled('c')})},
        {"absolute name", pack::EncodeEntry({"/escaped", Filled('c')})},
    };
    for (const auto& [what, package] : cases) {
        SCOPED_TRACE(what);
        Serve("200_patch.ombrix", package);
        Publish();
        EXPECT_FALSE(Start());
        EXPECT_THAT(_errors, ElementsAre("OmbrixStorage: package [" + Downloaded("200_patch.ombrix") + "] load error",
                                         "OmbrixStorage: verify uncompress error[2]"));
        EXPECT_THAT(Record(), ElementsAre(0, 0, 101));
        // Version 300 builds on 200, so its bundle "3" must not appear while 200 is refused. The
        // bad file itself is removed, which lets the next start fetch a new one.
        EXPECT_FALSE(sys::FileExists(Downloaded("200_patch.ombrix")) || Installed("../escaped") || Installed("3"));
    }
}

TEST_F(UpdateTest, BadTablesAndBadArchivesAreDeletedAndTheGameStartsWithoutThem) {
    InstallFirstRelease();
    sys::Bytes tables = Tables();
    // One byte short is enough to make the tables unusable.
    tables.pop_back();
    Serve("200_datacfg.ombrix", tables);
    for (const sys::Bytes& archive : {Filled('?'), Archive("../escaped")}) {
        Serve("200_client.ombrix", archive);
        Publish();
        // Bad resources stop an update, but bad tables or a bad archive do not: the start
        // completes, and their recorded versions stay 0. So the second round fetches the tables
        // again.
        ASSERT_TRUE(Start());
        EXPECT_EQ(TakeErrors().size(), 2u);
        EXPECT_THAT(Record(), ElementsAre(0, 0, 101));
        EXPECT_FALSE(Installed("datacfg.ombrix") || Installed("../escaped"));
        EXPECT_FALSE(sys::FolderExists(OmbrixStorage::localResPackagePath()));
    }
}

TEST_F(UpdateTest, AKillDuringUnpackingLeavesWhatTheNextStartCanFinish) {
    // The order of the entries matters: "1", with 200 bytes, fits under the file limit of 4096 set
    // below, while "2", with 9000, crosses it.
    const sys::Bytes full = pack::EncodeResourcePackage({{"1", Filled('a')}, {"2", Filled('b', 9000)}, Manifest()});
    Serve("101_allres.ombrix", full);
    Publish();
    // Moves the package from the server to where the client keeps its downloads. The next start
    // therefore finds it complete and cannot fetch it again.
    sys::RenameFile(_served / "101_allres.ombrix", Downloaded("101_allres.ombrix"));

    // The system kills a process that writes past its limit: here, in the middle of the second entry.
    const auto unpackUntilKilled = [] {
        const rlimit noDump{0, 0}, smallFiles{4096, 4096};
        setrlimit(RLIMIT_CORE, &noDump);
        setrlimit(RLIMIT_FSIZE, &smallFiles);
        // The default action ends the process. Were the signal ignored, the write would merely
        // fail and the process would live on.
        std::signal(SIGXFSZ, SIG_DFL);
        PackageInstaller({}).Install({ResRelease{101}.ToPackage(true)});
    };
    // The statement runs in a child process, so the limits do not touch the tests that follow.
    EXPECT_EXIT(unpackUntilKilled(), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(Installed("1"), Filled('a'));
    // A half-written bundle must not show under its final name, or a later start could take it for
    // complete.
    EXPECT_FALSE(Installed("2"));

    ASSERT_TRUE(Start());
    EXPECT_EQ(Installed("2"), Filled('b', 9000));
    EXPECT_THAT(Record(), ElementsAre(0, 0, 101));
}

/// Each start is a process of its own, which can be killed.
class KilledUpdateTest : public UpdateTest {
protected:
    using Delay = std::chrono::microseconds;

    /// Whether the update completed; it has not when it is killed, `delay` after it began.
    bool StartProcess(std::optional<Delay> delay = std::nullopt) {
        // The child works on a copy of the fixture's memory but on the same folders. The web
        // server is started inside `Start`, so it dies with the child.
        const pid_t child = fork();
        if (child == 0) {
            // The countdown begins at the first progress report and not at the fork.
            // `std::exchange` empties `delay`, so later reports do not start another one.
            _onProgress = [&delay] {
                if (delay) KillThisProcessAfter(*std::exchange(delay, std::nullopt));
            };
            // `_Exit` skips destructors and exit handlers; otherwise the child would delete the
            // temporary folders that the parent still needs.
            std::_Exit(Start() && _errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // Only two ends are accepted: success, or a death by SIGKILL when one was asked for. A
        // crash or a failed update fails the test instead of counting as a kill.
        EXPECT_TRUE(status == 0 || (delay && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) << status;
        return status == 0;
    }

    static void KillThisProcessAfter(Delay delay) {
        // Detached, because the update may finish first, and the process then ends without waiting
        // for the delay.
        std::thread([delay] {
            std::this_thread::sleep_for(delay);
            raise(SIGKILL);
        }).detach();
    }

    /// Empties the data folder, and gives the digest of each file that was there but the log.
    std::map<std::string, std::string> TakeFiles() {
        // Goes first, so that the files in the cache folder are not in the result.
        sys::RemovePath(OmbrixStorage::localCachePath());
        std::map<std::string, std::string> files;
        for (const auto& file : std::filesystem::recursive_directory_iterator(dataFolder())) {
            if (file.is_regular_file()) files[file.path()] = sys::Md5Hex(sys::ReadFile(file).value());
        }
        sys::RemovePath(dataFolder() / "Android");
        return files;
    }
};

TEST_F(KilledUpdateTest, WhateverTheMomentTheNextStartEndsWithTheSameFiles) {
    const auto bundles = [](int count) {
        std::vector<PackageEntry> entries{Manifest({{"1"}})};
        // Each call makes new random content. Bundles 1 to 20 are thus in all three packages with
        // different bytes, and a patch that is lost or applied out of order changes a digest.
        for (int key = 1; key <= count; ++key) entries.push_back({std::to_string(key), sys::SecureRandomBytes(3000)});
        return entries;
    };
    Serve("101_datacfg.ombrix", Tables());
    Serve("101_client.ombrix", Archive("bin/readme"));
    ServePackage("101_allres.ombrix", bundles(100));
    ServePackage("200_patch.ombrix", bundles(40));
    ServePackage("300_patch.ombrix", bundles(20));
    Publish();
    ASSERT_TRUE(StartProcess());
    const auto undisturbed = TakeFiles();
    // 100 bundles, the manifest, the tables, the file from the archive and the version record make
    // 104; the patches only replace bundles that are already there.
    ASSERT_EQ(undisturbed.size(), 104u);

    // A kill that comes too late does not count. It narrows the range of delays, and each that hits widens it, so
    // the range follows the update's length on any machine.
    std::mt19937 random(GTEST_FLAG_GET(random_seed));
    Delay range = std::chrono::seconds(1);
    for (int kills = 0; kills < 50;) {
        // At least 0 and below `range`. The range never falls under one microsecond, because a
        // miss sets it to `delay` + 1, so the remainder is defined.
        const Delay delay(random() % range.count());
        if (StartProcess(delay)) {
            range = delay + Delay(1);
        } else {
            ++kills;
            // A range of 10000 microseconds grows to 10000 + 1000 + 100 = 11100. The fixed part
            // lets a very small range grow as well, where a tenth would round down to 0.
            range += range / 10 + Delay(100);
            ASSERT_TRUE(StartProcess());
        }
        ASSERT_THAT(TakeFiles(), testing::ContainerEq(undisturbed)) << "after " << kills << " kills";
    }
}

TEST_F(UpdateTest, APackageThatAKillLeftAfterItsInstallIsDeleted) {
    InstallFirstRelease();
    // Puts the package back among the downloads while the record already says 101, as if the
    // client had died between installing it and deleting it.
    sys::RenameFile(_served / "101_allres.ombrix", Downloaded("101_allres.ombrix"));
    ASSERT_TRUE(Start());
    EXPECT_FALSE(sys::FolderExists(OmbrixStorage::localResPackagePath()));
}

TEST_F(UpdateTest, AFolderThatCannotBeWrittenIsNamedInTheLog) {
    ServePackage("101_allres.ombrix", {Manifest()});
    Publish();
    for (const std::string folder : {"res", "package"}) {
        const sys::Path obstacle = dataFolder() / "Android" / folder;
        sys::RemovePath(obstacle);
        // A plain file where the folder belongs makes its creation fail whatever rights the user
        // has.
        sys::WriteFile(obstacle, {});
        EXPECT_FALSE(Start());
        EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("cannot create " + obstacle.string())));
        sys::RemovePath(obstacle);
    }
}

TEST_F(UpdateTest, ABadVersionFileOrListIsAnErrorThatStartsOverUpToTheLimit) {
    ServePackage("101_allres.ombrix", {Manifest()});
    ServePackage("200_patch.ombrix", {Manifest()});
    sys::Bytes cutList = sys::Deflate(FromHex("c8 00 00 00 00 00 00 00 01"));
    // Compressed first and then encrypted in place, so the client can undo both steps and fails
    // only on the length of what it finds. The list filled with '?' already fails at the
    // uncompressing.
    EncryptHelper::EncryptBytes(OmbrixStorage::EncryptKey(), cutList);

    const std::string file = VersionFile::NameOf(kPublished), list = VersionList::NameOf(kPublished);
    // The first version file announces 9 bytes and holds 2; the second has the announced size, but
    // that is too little for its content. The last list is well formed and has no packages in it.
    const std::tuple<std::string, sys::Bytes, std::string> cases[] = {
        {file, FromHex("09 00 01 02"), "version file data size[2 != 9] error"},
        {file, FromHex("02 00 01 02"), "version file data error: too short"},
        {list, Filled('?'), "version list file data error: can not uncompress"},
        {list, cutList, "version list file data error: too short"},
        {list, pack::EncodeVersionList({}), "can not found download version from version list"},
    };
    for (const auto& [name, content, error] : cases) {
        // Restores what the case before has spoiled, so only the file named by this case is bad.
        Publish();
        Serve(name, content);
        // Two retries make three attempts, and each has to report the same error.
        EXPECT_FALSE(Start(2));
        EXPECT_EQ(_errors, std::vector(3, "OmbrixStorage: " + error));
    }
}

TEST_F(UpdateTest, APackageOfTheWrongSizeIsFetchedAgainAfterARestart) {
    Serve("101_datacfg.ombrix", Tables());
    ServePackage("101_allres.ombrix", {Manifest()});
    Publish();
    // The published size is still that of the real tables, so these 3 bytes do not match it. The
    // frame hook puts the tables back after the first error, in time for the one retry.
    Serve("101_datacfg.ombrix", Filled('?', 3));
    OnGameFrame([this] {
        if (!_errors.empty()) Serve("101_datacfg.ombrix", Tables());
    });
    ASSERT_TRUE(Start(1));
    EXPECT_THAT(_errors, ElementsAre(HasSubstr("resource[101_datacfg.ombrix] size[3 != ")));
    EXPECT_THAT(Record(), ElementsAre(101, 0, 101));
}

TEST_F(UpdateTest, ARestartInTheFrameOfTheLastDownloadStillInstallsEverything) {
    InstallFirstRelease();
    ServePackage("200_patch.ombrix", {{"1", Filled('c')}});
    Publish();
    // What a restart no longer wants can still arrive, when the server has published anew in between.
    OnGameFrame([this] {
        // Reports a file that nobody asked for as soon as the real patch has arrived, which causes
        // the restart. The test for errors keeps this to one time; a second would exceed the
        // single retry.
        if (_errors.empty() && sys::FileExists(Downloaded("200_patch.ombrix"))) {
            OmbrixStorage::OnComplete("150_patch.ombrix", ByteArray());
        }
    });
    ASSERT_TRUE(Start(1));
    EXPECT_THAT(_errors, ElementsAre(HasSubstr("can not found in downloading list")));
    EXPECT_EQ(Installed("1"), Filled('c'));
    EXPECT_THAT(Record(), ElementsAre(0, 0, 200));
}

TEST_F(UpdateTest, ABadManifestIsRejectedWhole) {
    // In turn: no manifest at all, a bundle listed twice, a dependency that is not listed, and two
    // bundles that depend on each other.
    const std::pair<PackageEntry, std::string> cases[] = {
        {{"1", Filled('a')}, "can not found package manifest["},
        {Manifest({{"1", {"2"}}, {"1", {"3"}}}), "error bundle hash code: 1"},
        {Manifest({{"1", {"", "x"}}}), "error depend hash code: x"},
        {Manifest({{"1", {"2"}}, {"2", {"3"}}, {"3", {"2"}}}), "error depend hash code: "},
    };
    for (const auto& [entry, error] : cases) {
        // Removes the installed files and the record, so that version 101 is fetched anew in each
        // case.
        sys::RemovePath(OmbrixStorage::localResPath());
        ServePackage("101_allres.ombrix", {entry});
        Publish();
        EXPECT_FALSE(Start());
        EXPECT_THAT(_errors, ElementsAre(HasSubstr(error)));
        // Not even a correct part of a rejected manifest may be taken over.
        EXPECT_FALSE(OmbrixStorage::Contains(1u, false));
    }
}

/// How a file in the data folder is spoiled.
enum class Damage { Overwritten, FlippedByte, Cut, Emptied, Deleted };

/// The whole client, on virtual time, against the sandbox's resource server, which has a release of tables and
/// resources above those built into the app. Between starts a file of its data folder is spoiled.
class DamagedFileTest : public testing::Test {
protected:
    // An app's own files count as its version times 100, so both numbers lie one app version above
    // them: for an app of version 3 they would be 400 and 401. They differ, so the record shows
    // which is which.
    static constexpr u64 kTables = kAppVersion * 100 + 100;
    static constexpr u64 kResources = kAppVersion * 100 + 101;
    static constexpr std::string_view kKey = "a key";

    DamagedFileTest() {
        sys::Environment::UseVirtualTime(1'767'780'000'000);
        sys::SetLockstep(true);
        // The client reads the key from the environment and the server gets the same one below;
        // both have to agree.
        setenv("OMBRIX_SIGN_KEY", kKey.data(), true);

        const sys::Path builtIn =
            sys::Path(sys::Environment::contentFolder()) / "resources/DataCfgs/datacfg.ombrix.res";
        // Publishes the app's own tables under a newer number, so the client gets real game data
        // whether it uses the fetched or the built-in file.
        const auto tables = Bundle::FromFile(builtIn)->FirstAsset<BinaryAsset>();
        sys::WriteFile(_served / (std::to_string(kTables) + "_datacfg.ombrix"), tables->bytes());
        sys::WriteFile(_served / (std::to_string(kResources) + "_allres.ombrix"),
                       pack::EncodeResourcePackage({{"1", Filled('a')}, Manifest({{"1"}})}));
        pack::Publish(_served.path(), kPublished);
        // Comes after `Publish`, because the server looks for the newest release when it starts.
        _web.emplace(sandbox::WebOptions{.signKey = std::string(kKey), .resourceFolder = _served.path()});
    }

    /// Whether a start of the client reaches the login screen. Keeps what the loading screen's tip said last.
    bool Start() {
        // The client is destroyed when this function returns, so each start loads everything from
        // the data folder again.
        std::optional<app::Client> client(
            std::in_place, app::Options{.dataFolder = _data.path(), .webRoot = _web->root()}, HostOptions());
        return client->host().StepUntil(
            [this] {
                const Ref<Node> loading = UIManager::Inst().GetPanelObject(PanelEnum::LoadingPanel);
                // The loading panel or its label may not be there in a given frame; `_tip` then
                // keeps its last text.
                if (const auto tip = loading ? loading->TryFind<ui::Label>("Panel/Tip") : Ref<ui::Label>()) {
                    _tip = tip->text();
                }
                return HasPanelOpened(PanelEnum::LoginPanel);
            },
            30'000);
    }

    static void Spoil(const sys::Path& file, Damage damage) {
        sys::Bytes bytes = sys::ReadFile(file).value();
        // Leaves room for the 4 bytes that are kept at either end, and makes the cut remove at
        // least 8 bytes: 24 becomes 16.
        ASSERT_GE(bytes.size(), 24u);
        switch (damage) {
            case Damage::Overwritten: std::fill(bytes.begin() + 4, bytes.end() - 4, u8{0xA5}); break;
            case Damage::FlippedByte: bytes[bytes.size() / 2 + 1] ^= 0x80; break;  // in the record, the client's, high
            case Damage::Cut: bytes.resize(bytes.size() * 2 / 3); break;
            case Damage::Emptied: bytes.clear(); break;
            // Returns at once, since the write below would create the file again. That is what
            // sets a deleted file apart from an emptied one.
            case Damage::Deleted: sys::RemovePath(file); return;
        }
        sys::WriteFile(file, bytes);
    }

    sys::Path Res(std::string_view name) const { return _data / "Android/res" / name; }
    /// The recorded versions of the tables, the client and the resources.
    std::vector<u64> Record() const {
        ByteArray record(sys::ReadFile(Res(OmbrixStorage::kVersionFile)).value_or(sys::Bytes()));
        return {record.ReadUInt64(), record.ReadUInt64(), record.ReadUInt64()};
    }

    sys::TempFolder _served, _data;
    /// Names the newest release when it starts.
    std::optional<sandbox::WebServer> _web;
    std::string _tip;
    // Fails the test on a line of level `Fault`: damaged files have to be handled without one.
    console::Capture _console{
        [](console::Level level, std::string_view line) { EXPECT_NE(level, console::Level::Fault) << line; }};
};

TEST_F(DamagedFileTest, EachDamagedInstalledFileIsDroppedAndTheNextStartReachesTheLogin) {
    ASSERT_TRUE(Start());
    // The tip of an undisturbed start. A case that expects it again is one where the repair
    // happens without a notice.
    const std::string tip = _tip;
    const std::vector<u64> installed{kTables, 0, kResources};
    ASSERT_EQ(Record(), installed);
    // Each case starts from a copy of this first install, so no damage carries over into the next.
    sys::TempFolder snapshot;
    std::filesystem::copy(_data.path(), snapshot.path(), std::filesystem::copy_options::recursive);

    using enum Damage;
    const std::string record(OmbrixStorage::kVersionFile), manifest(OmbrixStorage::kManifestFile);
    const std::string tables(OmbrixStorage::kTablesFile);
    const std::string rebuilt = "The record of updates was damaged and is rebuilt.";
    const std::string reinstalled = "The resource list was damaged, so the resources are installed again.";
    const std::string ownTables = "The game data was damaged, so the built-in data is used for now.";
    // The tables' version goes back to 0, which makes the next start fetch them. Deleted tables
    // differ: they are fetched in the same start, without a notice.
    const std::vector<u64> withoutTables{0, 0, kResources};
    // The file, what is done to it, the tip of the start that follows and the record after it.
    const std::tuple<std::string, Damage, std::string, std::vector<u64>> cases[] = {
        {record, Overwritten, rebuilt, installed},
        {record, FlippedByte, rebuilt, installed},
        {record, Cut, rebuilt, installed},
        {record, Emptied, rebuilt, installed},
        {record, Deleted, tip, installed},
        {manifest, Overwritten, reinstalled, installed},
        {manifest, FlippedByte, reinstalled, installed},
        {manifest, Cut, reinstalled, installed},
        {manifest, Emptied, reinstalled, installed},
        {manifest, Deleted, reinstalled, installed},
        {tables, Overwritten, ownTables, withoutTables},
        {tables, FlippedByte, ownTables, withoutTables},
        {tables, Cut, ownTables, withoutTables},
        {tables, Emptied, ownTables, withoutTables},
        {tables, Deleted, tip, installed},
    };
    for (const auto& [file, damage, notice, after] : cases) {
        SCOPED_TRACE(file + " " + std::to_string(static_cast<int>(damage)));
        sys::RemovePath(_data.path());
        std::filesystem::copy(snapshot.path(), _data.path(), std::filesystem::copy_options::recursive);
        Spoil(Res(file), damage);

        ASSERT_TRUE(Start());
        EXPECT_EQ(_tip, notice);
        EXPECT_EQ(Record(), after);
        // Only the cases that fell back to the built-in tables need a second start to get back to
        // the full record.
        if (after == installed) continue;
        ASSERT_TRUE(Start()) << "fetches the tables again";
        EXPECT_EQ(_tip, tip);
        EXPECT_EQ(Record(), installed);
    }
}

}  // namespace
}  // namespace ombrix
