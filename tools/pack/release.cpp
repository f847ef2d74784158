/*
 * Encodes the files of a release: resource packages, the version file and the version list.
 * EncodeResourcePackage joins the encoded entries of a folder, while Publish scans a folder of
 * finished packages, derives versions from file names and writes the two files that describe them.
 * Sizes are stored in 32 bits throughout. FindReleases checks each version's ending against the
 * packages present, because WriteRelease uses that ending to decide which sizes to write.
 */
#include "pack/release.h"

#include <map>

#include "engine/core/encrypt_helper.h"
#include "engine/core/string_extension.h"
#include "engine/storage/package_installer.h"
#include "host/system/compression.h"

namespace ombrix::pack {
namespace {

sys::Bytes ToBytes(const ByteArray& bytes) {
    return {bytes.bytes().begin(), bytes.bytes().end()};
}

void Scramble(std::span<u8> bytes) {
    EncryptHelper::EncryptBytes(EncryptHelper::defaultKey(), bytes);
}

ByteArray HeadOf(const PackageEntry& entry) {
    ByteArray head;
    head.WriteString(entry.name);
    head.WriteUInt32(static_cast<u32>(entry.content.size()));
    return head;
}

// Head and content count together, so a long name can make up for a short content.
bool FillsHeadWindow(const PackageEntry& entry) {
    return HeadOf(entry).bytes().size() + entry.content.size() >= PackageInstaller::kHeadWindow;
}

// There is no flag for the sizes that follow; a reader has to tell them from the version. One
// ending in 02 takes 8 + 4 + 4 = 16 bytes, one ending in 00 or 01 takes 12.
void WriteRelease(ByteArray& bytes, const ResRelease& release) {
    bytes.WriteUInt64(release.version);
    if (release.hasPatch()) bytes.WriteUInt32(release.patchSize);
    if (release.hasFull()) bytes.WriteUInt32(release.fullSize);
}

std::vector<sys::Path> FilesIn(const sys::Path& folder) {
    std::vector<sys::Path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // directory_iterator promises no order, so without sorting the same folder could give
    // different packages. Subfolders are left out.
    std::ranges::sort(files);
    return files;
}

/// Sizes by version, newest first.
using PackageSizes = std::map<u64, u32, std::greater<>>;

// "1502_patch.ombrix" gives version 1502. Files with another suffix are skipped, but a matching
// suffix after anything other than a number is an error.
PackageSizes FindPackages(const sys::Path& folder, std::string_view suffix) {
    PackageSizes sizes;
    for (const sys::Path& file : FilesIn(folder)) {
        const std::string name = file.filename().string();
        if (!name.ends_with(suffix)) continue;
        const auto version = StringExtension::TryParse<u64>(name.substr(0, name.size() - suffix.size()));
        const u64 size = std::filesystem::file_size(file);
        if (!version) throw std::runtime_error(fmt::format("{} does not start with a version", name));
        if (size > std::numeric_limits<u32>::max()) throw std::runtime_error(fmt::format("{} is 4 GB or more", name));
        sizes[*version] = static_cast<u32>(size);
    }
    return sizes;
}

VersionList FindReleases(const sys::Path& folder) {
    const PackageSizes patches = FindPackages(folder, "_patch.ombrix");
    const PackageSizes fulls = FindPackages(folder, "_allres.ombrix");
    // Only the keys of this merged map count: insert skips versions that are already there, and
    // the sizes are looked up in the separate maps below.
    PackageSizes versions = patches;
    versions.insert(fulls.begin(), fulls.end());

    VersionList list;
    for (const auto& [version, size] : versions) {
        ResRelease& release = list.releases.emplace_back(ResRelease{version});
        // Version 1502 with just a patch fails here, since its ending promises a full package too.
        if (release.hasPatch() != patches.contains(version) || release.hasFull() != fulls.contains(version)) {
            throw std::runtime_error(fmt::format(
                "version {} must end in 00 for a patch alone, 01 for a full package alone, or 02 for both", version));
        }
        if (release.hasPatch()) release.patchSize = patches.at(version);
        if (release.hasFull()) release.fullSize = fulls.at(version);
    }
    return list;
}

// Version and size are both 0 when there is no such package.
std::pair<u64, u32> Newest(const PackageSizes& sizes) {
    if (sizes.empty()) return {};
    return *sizes.begin();
}

}  // namespace

sys::Bytes EncodeEntry(const PackageEntry& entry) {
    sys::Bytes bytes = ToBytes(HeadOf(entry));
    const size_t headSize = bytes.size();
    // The head has to fit in the window whole, including the size written after the name.
    if (headSize > PackageInstaller::kHeadWindow) throw std::runtime_error("the name is too long: " + entry.name);

    bytes.insert(bytes.end(), entry.content.begin(), entry.content.end());
    // The content is scrambled first on its own and then again together with the head, so it goes
    // through two passes and the head through one. Both the order and the ranges are part of the
    // format.
    Scramble(std::span(bytes).subspan(headSize));
    Scramble(bytes);
    return bytes;
}

sys::Bytes EncodeResourcePackage(std::vector<PackageEntry> entries) {
    // Moves entries shorter than the window to the end and keeps the order otherwise. Such an
    // entry can only stand last, where no other entry follows within its window, so a second one
    // is refused.
    const auto tiny = std::ranges::stable_partition(entries, FillsHeadWindow);
    if (tiny.size() > 1) {
        throw std::runtime_error(fmt::format("{} and {} are both under {} bytes; a package can hold one such file",
                                             tiny[0].name, tiny[1].name, PackageInstaller::kHeadWindow));
    }
    sys::Bytes package;
    for (const PackageEntry& entry : entries) {
        const sys::Bytes encoded = EncodeEntry(entry);
        package.insert(package.end(), encoded.begin(), encoded.end());
    }
    return package;
}

void WriteResourcePackage(const sys::Path& file, const sys::Path& folder) {
    std::vector<PackageEntry> entries;
    for (const sys::Path& source : FilesIn(folder)) {
        std::optional<sys::Bytes> content = sys::ReadFile(source);
        if (!content) throw std::runtime_error(fmt::format("{} cannot be read", source.string()));
        entries.push_back({source.filename().string(), std::move(*content)});
    }
    sys::WriteFile(file, EncodeResourcePackage(std::move(entries)));
}

// The order of the fields is the format. The length in front doesn't count its own two bytes; the
// fields take at most 48, so 16 bits are plenty.
sys::Bytes EncodeVersionFile(const VersionFile& file) {
    ByteArray fields;
    fields.WriteUInt64(file.dataVersion);
    fields.WriteUInt32(file.dataSize);
    fields.WriteUInt64(file.clientVersion);
    fields.WriteUInt32(file.clientSize);
    WriteRelease(fields, file.resources);
    fields.WriteUInt64(file.baseVersion);

    ByteArray bytes;
    bytes.WriteUInt16(static_cast<u16>(fields.length()));
    bytes.WriteBytes(fields);
    return ToBytes(bytes);
}

sys::Bytes EncodeVersionList(const VersionList& list) {
    ByteArray records;
    for (const ResRelease& release : list.releases) WriteRelease(records, release);
    // Compressed before scrambling, since scrambled bytes would hardly shrink; a reader undoes the
    // two in reverse. No record count is stored.
    sys::Bytes bytes = sys::Deflate(records.bytes());
    Scramble(bytes);
    return bytes;
}

void Publish(const sys::Path& folder, u64 version) {
    // Every folder scan comes before the first write, so a badly named package throws while the
    // published files are still untouched.
    const VersionList list = FindReleases(folder);
    VersionFile newest;
    std::tie(newest.dataVersion, newest.dataSize) = Newest(FindPackages(folder, "_datacfg.ombrix"));
    std::tie(newest.clientVersion, newest.clientSize) = Newest(FindPackages(folder, "_client.ombrix"));
    // Releases run from newest to oldest: with 1502, 1402 and 1300, `resources` describes 1502 and
    // `baseVersion` is 1402. With a single release `baseVersion` keeps its default.
    if (!list.releases.empty()) newest.resources = list.releases[0];
    if (list.releases.size() > 1) newest.baseVersion = list.releases[1].version;

    // The list first: clients start asking for it as soon as the version file is there.
    sys::WriteFile(folder / VersionList::NameOf(version), EncodeVersionList(list));
    sys::WriteFile(folder / VersionFile::NameOf(version), EncodeVersionFile(newest));
}

}  // namespace ombrix::pack
