/*
 * Writes each input as a package file into a temporary data folder, installs it, deletes the
 * places where an install may leave something, and fails if anything remains. One leading byte
 * chooses between the two kinds of package. An empty folder at the end of a run is also what the
 * next run starts from.
 */
#include "engine/storage/package_installer.h"
#include "engine/storage/storage.h"
#include "host/system/environment.h"
#include "host/system/zip_archive.h"
#include "pack/release.h"
#include "support/target.h"

namespace ombrix::fuzz {

/// The input is a downloaded resource package or client archive, which is installed into a folder of its own.
class PackageTarget : public Target {
public:
    // `_data` already exists when this body runs, as members are constructed before it.
    PackageTarget() {
        sys::Environment::SetDataFolder(_data.path());
        OmbrixStorage::Init("");
    }

private:
    enum Kind : u8 { kResources, kArchive };

    Corpus Seeds() override {
        const sys::Bytes content(120, 'a');
        Corpus seeds{Prefixed(kResources, pack::EncodeResourcePackage({{"1", content}, {"a/../", content}, {"2", {}}})),
                     Prefixed(kResources, pack::EncodeResourcePackage({{"1", content}, {"a/b", content}, {"2", {}}}))};
        for (const int level : {0, 6}) {
            sys::ZipWriter zip(level);
            zip.AddFolder("bin/", _data.path());
            zip.AddBytes("bin/readme", content);
            seeds.push_back(Prefixed(kArchive, zip.Finish()));
        }
        return seeds;
    }

    void Run(sys::ByteView input) override {
        // Any other first byte means a resource package, so no value of it wastes an input.
        const bool isArchive = TakeByte(input) == kArchive;
        const Package package = isArchive ? Package::Client(1, 0) : ResRelease{100}.ToPackage(false);
        sys::WriteFile(OmbrixStorage::localResPackagePath() + package.name, input);
        // The outcome is ignored, since refusing a damaged package is fine; what counts is which
        // files are left.
        PackageInstaller({}).Install({package});

        // Only the folder of the kind just installed is removed, so files that a package puts into
        // the other kind's folder make the check below fail.
        sys::RemovePath(isArchive ? OmbrixStorage::localClientPath() : OmbrixStorage::localResPath());
        sys::RemovePath(OmbrixStorage::localResPackagePath());
        sys::RemovePath(OmbrixStorage::localCachePath());
        Require(std::filesystem::is_empty(_data.path()), "a package writes only into its own folder");
    }

    sys::TempFolder _data;
};

OMBRIX_FUZZ_TARGET(PackageTarget)

}  // namespace ombrix::fuzz
