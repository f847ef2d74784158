/*
 * Reads each input first as a version file and then as a version list, and goes on to use whatever
 * parses, so that faults behind the readers show as well. Only `Choose` has its result checked;
 * the other steps just have to finish.
 */
#include "engine/core/encrypt_helper.h"
#include "pack/release.h"
#include "support/target.h"

namespace ombrix::fuzz {

/// The input is read as a version file, as a version list from the server, and as one that is already inflated.
class VersionTarget : public Target {
    static constexpr u64 kInstalled = 101;

    Corpus Seeds() override {
        const sys::Bytes list = pack::EncodeVersionList({{{400, 10}, {302, 20, 55}, {200, 30}, {kInstalled, 0, 90}}});
        ByteArray inflated(list);
        Require(Open(inflated), "the list that was written opens");
        return {pack::EncodeVersionFile({1, 2, 3, 4, {102, 5, 6}, 7}), list, CopyOf(inflated.bytes())};
    }

    void Run(sys::ByteView input) override {
        ByteArray file(CopyOf(input));
        // Moves past two bytes at the front, so the version file is read from the third byte on.
        file.ReadUInt16();
        if (const auto newest = VersionFile::Read(file)) newest->resources.ToPackage(false);

        ByteArray list(CopyOf(input));
        // `Open` changes the list in place even when it fails, so the raw reading needs a fresh
        // copy. This is how the third seed, which is already inflated, gets to
        // `VersionList::Read`.
        if (!Open(list)) list = ByteArray(CopyOf(input));
        if (const auto releases = VersionList::Read(list, kInstalled)) ChooseFrom(*releases);
    }

    static bool Open(ByteArray& list) {
        EncryptHelper::Decode(list);
        return list.UnCompress();
    }

    static void ChooseFrom(const VersionList& list) {
        for (const bool hasResources : {false, true}) {
            const std::vector<Package> packages = list.Choose(hasResources, "no such folder/");
            // The check works both ways: no releases must give no packages, with or without
            // resources.
            Require(packages.empty() == list.releases.empty(), "newer releases give something to fetch");
        }
    }
};

OMBRIX_FUZZ_TARGET(VersionTarget)

}  // namespace ombrix::fuzz
