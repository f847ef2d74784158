#include "host/assets/atlas.h"

#include <vector>

#include "host/assets/assets.h"
#include "host/assets/payload.h"
#include "host/base/log.h"

namespace ombrix {
namespace {

Atlas& ProvidedSprites() {
    static Atlas& atlas = *new Atlas;
    return atlas;
}

/// Once loaded it stays for good, since widgets keep pointers to its frames. Content that is cleared and loaded anew
/// brings its own index, which is loaded then; the earlier ones stay too.
const Atlas* MainAtlas() {
    static auto& atlases = *new std::vector<std::shared_ptr<Atlas>>;
    static u32 loadedAt = 0;
    if (atlases.empty() || loadedAt != Assets::clearCount()) {
        if (std::shared_ptr<Atlas> atlas = Assets::Load<Atlas>(Atlas::kMainPath)) {
            atlases.push_back(std::move(atlas));
            loadedAt = Assets::clearCount();
        }
    }
    return atlases.empty() ? nullptr : atlases.back().get();
}

}  // namespace

Vec4 SpriteFrame::uv() const {
    const Vec2 page = texture->size();
    return Vec4(x, y, x + width, y + height) / Vec4(page, page);
}

OMBRIX_ASSET_KIND(Atlas);

std::shared_ptr<Atlas> Atlas::Decode(std::span<const u8> payload) {
    auto atlas = std::make_shared<Atlas>();
    for (Record& record : FromPayload<std::vector<Record>>(payload)) {
        gfx::TexturePtr page = Assets::Load<gfx::Texture>(record.page);
        if (!page) throw DamagedAsset(fmt::format("its page {} is missing", record.page));
        // A screen shows a few of the pages: the others keep nothing in memory until they are first drawn, when
        // their files are read again.
        page->LeavePackedBytesTo(
            [path = record.page] { return std::dynamic_pointer_cast<const gfx::Texture>(Assets::ReadAgain(path)); });
        atlas->Add(std::move(record.name),
                   {std::move(page), record.x, record.y, record.width, record.height, record.border});
    }
    return atlas;
}

const SpriteFrame* Atlas::Find(std::string_view name) const {
    const auto found = _frames.find(name);
    return found == _frames.end() ? nullptr : &found->second;
}

void Atlas::Add(std::string name, SpriteFrame frame) {
    _frames.insert_or_assign(std::move(name), std::move(frame));
}

const SpriteFrame* TryFindSprite(std::string_view name) {
    if (name.empty()) return nullptr;
    if (const SpriteFrame* provided = ProvidedSprites().Find(name)) return provided;
    const Atlas* atlas = MainAtlas();
    return atlas != nullptr ? atlas->Find(name) : nullptr;
}

const SpriteFrame* FindSprite(std::string_view name) {
    const SpriteFrame* frame = TryFindSprite(name);
    if (frame == nullptr && !name.empty()) console::Fault(fmt::format("There is no sprite \"{}\"", name));
    return frame;
}

void ProvideSprite(std::string name, SpriteFrame frame) {
    ProvidedSprites().Add(std::move(name), std::move(frame));
}

}  // namespace ombrix
