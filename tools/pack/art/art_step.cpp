#include "pack/art/art_step.h"

#include "host/assets/payload.h"
#include "pack/art/bitmap.h"
#include "pack/art/gallery.h"

namespace ombrix::pack {
namespace {

constexpr std::string_view kFolder = "art";
constexpr std::string_view kSharedPrefix = "art/common";
constexpr std::string_view kSharedTopic = "common";
/// Small enough that a screen's pages are a small part of all, large enough for few draw calls.
constexpr int kPageSide = 1024;
constexpr int kRim = 1;

/// The shared files come first: the others build on their pictures, and the first picture of a name stays.
std::vector<std::string> SourcesInOrder(Job& job, std::string_view extension) {
    std::vector<std::string> files = job.Sources(kFolder, extension);
    std::ranges::stable_partition(files, [](const std::string& file) { return file.starts_with(kSharedPrefix); });
    return files;
}

std::string PagePath(std::size_t index) {
    return fmt::format("Atlases/Page{}", index);
}

struct Spot {
    std::size_t page = 0;
    Vec2i corner;
};

/// Fills pages row by row.
class Shelves {
public:
    Spot Put(const gfx::Texture& picture) {
        const Vec2i size = Vec2i(picture.size()) + 2 * kRim;
        if (_cursor.x + size.x > kPageSide) _cursor = {0, _usedHeight};
        if (_pages.empty() || _cursor.y + size.y > kPageSide) {
            _pages.push_back(std::make_shared<gfx::Texture>(kPageSide, kPageSide));
            _cursor = {0, 0};
            _usedHeight = 0;
        }
        const Spot spot{_pages.size() - 1, _cursor + kRim};
        PasteWithRim(*_pages.back(), picture, spot.corner);
        _cursor.x += size.x;
        _usedHeight = std::max(_usedHeight, _cursor.y + size.y);
        return spot;
    }

    void Write(Job& job) {
        if (!_pages.empty()) _pages.back()->Resize(kPageSide, _usedHeight);
        for (std::size_t i = 0; i < _pages.size(); ++i) {
            job.WriteResource(PagePath(i), gfx::Texture::kKind, _pages[i]->EncodePayload());
        }
    }

private:
    std::vector<gfx::TexturePtr> _pages;
    Vec2i _cursor{0};
    int _usedHeight = 0;
};

struct NamedPicture {
    std::string name;
    Picture picture;
};

void WriteAtlas(Job& job, std::vector<NamedPicture> sprites) {
    // A feature's sprites together, the shared ones first, so that a screen needs few pages on the device; in each,
    // frames first, so that the theme shares a page, then by height, which wastes little of a row.
    std::ranges::stable_sort(sprites, std::less(), [](const NamedPicture& sprite) {
        const Picture& picture = sprite.picture;
        return std::tuple(picture.topic != kSharedTopic, picture.topic, !SpriteFrame{.border = picture.border}.sliced(),
                          -picture.bitmap->height());
    });

    Shelves shelves;
    std::map<const gfx::Texture*, Spot> spots;
    std::vector<Atlas::Record> records;
    for (const auto& [name, picture] : sprites) {
        const gfx::Texture& bitmap = *picture.bitmap;
        if (std::max(bitmap.width(), bitmap.height()) + 2 * kRim > kPageSide) {
            throw PackError(kFolder, 0, fmt::format("{} is too large for a sprite; make it a texture", name));
        }
        if (!spots.contains(&bitmap)) spots[&bitmap] = shelves.Put(bitmap);
        const auto& [page, corner] = spots[&bitmap];
        records.push_back({name, PagePath(page), corner.x, corner.y, bitmap.width(), bitmap.height(), picture.border});
    }
    shelves.Write(job);
    job.WriteResource(std::string(Atlas::kMainPath), Atlas::kKind, ToPayload(records));
}

void Bake(Job& job) {
    Gallery gallery;
    for (const std::string& file : SourcesInOrder(job, ".svg")) {
        job.Attempt([&] { ReadSvgSheet(file, job.ReadText(file), gallery); });
    }
    for (const std::string& file : SourcesInOrder(job, ".emoji")) {
        job.Attempt([&] { ReadEmojiList(file, job.ReadText(file), gallery); });
    }

    std::vector<NamedPicture> sprites;
    for (const auto& [name, picture] : gallery.pictures()) {
        if (name.find('/') == std::string::npos) {
            sprites.push_back({name, picture});
        } else {
            job.WriteResource(name, gfx::Texture::kKind, picture.bitmap->EncodePayload());
        }
    }
    WriteAtlas(job, std::move(sprites));
}

}  // namespace

void PackArt(Job& job) {
    job.Cached("art", [&job] { Bake(job); });
}

}  // namespace ombrix::pack
