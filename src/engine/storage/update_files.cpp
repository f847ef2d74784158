#include "engine/storage/update_files.h"

#include "engine/core/format.h"
#include "engine/storage/storage.h"

namespace ombrix {

Package Package::DataConfig(u64 version, u32 size) {
    return {Kind::DataConfig, version, Format("{0}_datacfg.ombrix", version), size};
}

Package Package::Client(u64 version, u32 size) {
    return {Kind::Client, version, Format("{0}_client.ombrix", version), size};
}

ResRelease ResRelease::Read(ByteArray& bytes, u64 version) {
    ResRelease release{version};
    OmbrixStorage::GetResPackageFlag(bytes, version, release.patchSize, release.fullSize);
    return release;
}

bool ResRelease::hasPatch() const {
    return OmbrixStorage::FlagOf(version) != PackageFlag::Full;
}

bool ResRelease::hasFull() const {
    const PackageFlag flag = OmbrixStorage::FlagOf(version);
    return flag == PackageFlag::Full || flag == PackageFlag::All;
}

Package ResRelease::ToPackage(bool full) const {
    PackageFlag flag{};
    std::string name = OmbrixStorage::GetResPackageName(version, flag, full);
    return {Package::Kind::Resources, version, std::move(name), flag == PackageFlag::Patcher ? patchSize : fullSize};
}

std::string VersionFile::NameOf(u64 version) {
    return Format("{0}_version.ombrix", version);
}

std::optional<VersionFile> VersionFile::Read(ByteArray& bytes) {
    const VersionFile file{
        .dataVersion = bytes.ReadUInt64(),
        .dataSize = bytes.ReadUInt32(),
        .clientVersion = bytes.ReadUInt64(),
        .clientSize = bytes.ReadUInt32(),
        .resources = ResRelease::Read(bytes, bytes.ReadUInt64()),
        .baseVersion = bytes.ReadUInt64(),
    };
    if (bytes.hasError()) return std::nullopt;
    return file;
}

std::string VersionList::NameOf(u64 version) {
    return Format("{0}_versionlist.ombrix", version);
}

std::optional<VersionList> VersionList::Read(ByteArray& bytes, u64 installed) {
    VersionList list;
    while (bytes.bytesAvailable() > 0 && !bytes.hasError()) {
        const u64 version = bytes.ReadUInt64();
        if (version == installed) break;
        list.releases.push_back(ResRelease::Read(bytes, version));
    }
    if (bytes.hasError()) return std::nullopt;
    return list;
}

std::vector<Package> VersionList::Choose(bool hasResources, const std::string& packageFolder) const {
    std::vector<Package> chain;
    u64 bytesToFetch = 0;
    for (const ResRelease& release : releases) {
        const Package& package = chain.emplace_back(release.ToPackage(false));
        bytesToFetch +=
            package.size - std::min(package.size, OmbrixStorage::GetCacheSize(packageFolder + package.name));
    }

    const auto newestFull = std::ranges::find_if(releases, &ResRelease::hasFull);
    if (newestFull != releases.end() && (!hasResources || bytesToFetch > newestFull->fullSize)) {
        chain.erase(chain.begin() + (newestFull - releases.begin()), chain.end());
        chain.push_back(newestFull->ToPackage(true));
    }
    return chain;
}

}  // namespace ombrix
