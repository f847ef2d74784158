/*
 * Turns the lines of an emoji list into named pictures in the gallery. ParseEntry reads a line
 * into an Entry, Draw makes its picture from glyphs or an earlier sprite, and ReadEmojiList adds
 * that under the names of the line. Lines with equal recipes share one picture through a map that
 * lasts for one file. As Draw looks up other sprites in the gallery, the order of lines and files
 * matters: a sprite must be added before a line refers to it.
 */
#include <iomanip>
#include <sstream>

#include "host/scene/property.h"
#include "pack/art/bitmap.h"
#include "pack/art/gallery.h"

namespace ombrix::pack {
namespace {

// These sizes apply when a line gives neither a size nor a background.
constexpr int kEmojiSize = 128;
constexpr int kLetteringSize = 36;
// On a background, the glyphs' default size is this part of its height: a button 128 high gets
// glyphs of size 84.
constexpr float kShareOfBackground = 0.66f;
constexpr Color kLetteringRim = Color::FromRgb(0x3A2410);

/// A line such as `BtnBag BtnPack 🎒 on RoundButton hue 40`.
struct Entry {
    std::vector<std::string> names;
    std::string glyphs;    // an emoji or lettering...
    std::string original;  // ...or the sprite after '='
    bool lettering = false;
    std::string background;
    // Zero leaves the choice to Draw; for a sprite after '=' it keeps the original's size.
    int size = 0;
    float hue = 0;
    Color color = Color::FromRgb(0xFFE9A8);

    // The key by which ReadEmojiList finds a picture it has already drawn. Names are left out, so
    // lines that differ in nothing else share a bitmap.
    std::string recipe() const {
        return fmt::format("{}|{}|{}|{}|{}|{} {} {}", glyphs, original, background, size, hue, color.r, color.g,
                           color.b);
    }
};

/// "Gem{1..3}" stands for Gem1, Gem2 and Gem3; "{01..12}" keeps two digits.
void AddNames(const std::string& pattern, const Origin& origin, std::vector<std::string>& names) {
    constexpr int kLongestRange = 1000;
    const std::size_t open = pattern.find('{');
    if (open == std::string::npos) return names.push_back(pattern);

    const std::size_t dots = pattern.find("..", open);
    const std::size_t close = pattern.find('}', dots);
    int first = 0;
    int last = 0;
    // If ".." is missing, `dots` is npos and so is `close`, which ends the test before substr sees
    // either. The subtraction is done in 64 bits because two ints can lie further apart than an
    // int holds.
    if (close == std::string::npos || !ParseProperty(pattern.substr(open + 1, dots - open - 1), first) ||
        !ParseProperty(pattern.substr(dots + 2, close - dots - 2), last) || i64{last} - first > kLongestRange) {
        origin.Fail(fmt::format("\"{}\" is no range of names", pattern));
    }
    // A 64-bit counter can pass the largest int, so the loop ends even if `last` is that number. A
    // range that runs backwards adds no names.
    for (i64 number = first; number <= last; ++number) {
        // The width is the number of characters before the dots: "{01..12}" pads to two digits,
        // "{8..11}" to one, which gives 8, 9, 10 and 11.
        const std::string digits = fmt::format("{:0{}}", number, dots - open - 1);
        // The recursion expands further braces in the rest: "A{1..2}B{1..2}" gives A1B1, A1B2,
        // A2B1 and A2B2.
        AddNames(pattern.substr(0, open) + digits + pattern.substr(close + 1), origin, names);
    }
}

void ReadOptions(std::istream& words, const Origin& origin, Entry& entry) {
    // Options are pairs of words. A "#" that stands alone starts a remark; an option without a
    // value leaves `value` empty and fails below.
    for (std::string option; words >> option && option != "#";) {
        std::string value;
        words >> value;
        const bool understood = (option == "on" && ParseProperty(value, entry.background)) ||
                                (option == "size" && ParseProperty(value, entry.size)) ||
                                (option == "hue" && ParseProperty(value, entry.hue)) ||
                                (option == "color" && ParseProperty(value, entry.color));
        if (!understood || value.empty()) origin.Fail(fmt::format("\"{} {}\" is no option", option, value));
    }
}

Entry ParseEntry(const std::string& line, const Origin& origin) {
    Entry entry;
    std::istringstream words(line);
    // Names go on as long as the next word starts with a letter or digit. The bytes of an emoji, a
    // quote, '=' and the end of the line all stop the loop, with the spaces before them already
    // skipped.
    for (std::string name; std::isalnum((words >> std::ws).peek()) != 0 && words >> name;) {
        AddNames(name, origin, entry.names);
    }
    // Looked at before std::quoted takes the quotes away. That also reads an unquoted word, so one
    // call serves emoji, lettering and '='.
    entry.lettering = words.peek() == '"';
    words >> std::quoted(entry.glyphs);
    if (entry.glyphs == "=") words >> entry.original;
    if (entry.names.empty() || entry.glyphs.empty() || (entry.glyphs == "=" && entry.original.empty())) {
        origin.Fail("a line has names, then an emoji, \"lettering\" or = and another sprite");
    }
    ReadOptions(words, origin, entry);
    return entry;
}

Picture Draw(const Entry& entry, const Origin& origin, Gallery& gallery) {
    const Picture* background = entry.background.empty() ? nullptr : &gallery.Get(entry.background, origin);
    Picture picture;
    if (!entry.original.empty()) {
        picture = gallery.Get(entry.original, origin);
        if (entry.size > 0) {
            // The size is a height and the width follows: a sprite of 200 x 100 at size 50 becomes
            // 100 x 50. The scaled picture has no border.
            const Vec2 scaled = picture.bitmap->size() * static_cast<float>(entry.size) / picture.bitmap->size().y;
            picture = {Resized(*picture.bitmap, Vec2i(scaled)), {}};
        }
    } else {
        int size = entry.lettering ? kLetteringSize : kEmojiSize;
        if (background != nullptr) size = static_cast<int>(background->bitmap->size().y * kShareOfBackground);
        picture.bitmap =
            gallery.Glyphs(entry.glyphs, entry.size != 0 ? entry.size : size, entry.color, kLetteringRim, origin);
    }

    if (entry.hue != 0) {
        // The bitmap may belong to another sprite or to the gallery's emoji, which a turn in place
        // would recolour too.
        picture.bitmap = CopyOf(*picture.bitmap);
        ShiftHue(*picture.bitmap, entry.hue);
    }
    if (background == nullptr) return picture;
    const gfx::TexturePtr composed = CopyOf(*background->bitmap);
    Overlay(*composed, *picture.bitmap, composed->size() / 2.0f);
    return {composed, {}};
}

}  // namespace

void ReadEmojiList(const std::string& file, const std::string& text, Gallery& gallery) {
    std::map<std::string, Picture> drawn;
    Origin origin{file};
    for (const std::string& line : Split(text, '\n')) {
        // Counted before blank lines and remarks are skipped, so that errors name the true line.
        ++origin.line;
        if (line.empty() || line.starts_with('#')) continue;
        const Entry entry = ParseEntry(line, origin);
        Picture& picture = drawn[entry.recipe()];
        if (!picture.bitmap) {
            picture = Draw(entry, origin, gallery);
            // Replaces the topic that came along with a copied original.
            picture.topic = TopicOf(file);
        }
        for (const std::string& name : entry.names) gallery.Add(name, picture);
    }
}

}  // namespace ombrix::pack
