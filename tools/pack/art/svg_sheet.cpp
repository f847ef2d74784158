/*
 * Makes one picture of each symbol in an SVG sheet. ReadSvgSheet takes the markup of a symbol,
 * fills in the variables of each repetition and parses the outcome again. AddSymbol then wraps the
 * shapes in an SVG document of their own, has it rasterised, lays the texts over it and adds the
 * bitmap to the gallery under every name in the id.
 */
#include <sstream>

#include "host/assets/rasterizer.h"
#include "host/scene/property.h"
#include "pack/art/bitmap.h"
#include "pack/art/gallery.h"

namespace ombrix::pack {
namespace {

// `value` is the default and comes back unchanged if the attribute is absent; one that is present
// but cannot be read is an error.
template <class T>
T ValueOf(pugi::xml_node node, const char* name, T value, const Origin& origin) {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (attribute && !ParseProperty(attribute.value(), value)) {
        origin.Fail(fmt::format("{} cannot be \"{}\"", name, attribute.value()));
    }
    return value;
}

// An absent node prints nothing, so a sheet without defs simply has empty definitions.
std::string Markup(pugi::xml_node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return text.str();
}

/// One number for all edges, two for the sides and the ends, or left, top, right and bottom.
SpriteBorder BorderOf(pugi::xml_node symbol, const Origin& origin) {
    const std::vector<float> edges = ValueOf(symbol, "border", std::vector{0.0f}, origin);
    const std::size_t count = edges.size();
    if (count != 1 && count != 2 && count != 4) origin.Fail("a border has one, two or four numbers");
    // The remainder repeats a short list: 3 gives 3, 3, 3, 3, and 3 with 5 gives 3, 5, 3, 5. The
    // check above also keeps out an empty list, which would divide by zero here.
    return {edges[0], edges[1 % count], edges[2 % count], edges[3 % count]};
}

void AddSymbol(pugi::xml_node symbol, const std::string& definitions, const Origin& origin, Gallery& gallery,
               const std::string& topic) {
    const std::vector<std::string_view> names = SplitWords(symbol.attribute("id").value());
    // The default of 0 lets a missing width or height fail the same check as a bad one.
    const int width = ValueOf(symbol, "width", 0, origin);
    const int height = ValueOf(symbol, "height", 0, origin);
    if (names.empty() || width <= 0 || height <= 0) origin.Fail("a symbol needs an id, a width and a height");

    // The shared definitions go into every document, so that shapes can still refer to gradients
    // and the like by id.
    std::string document = fmt::format(R"(<svg width="{}" height="{}">{})", width, height, definitions);
    for (const pugi::xml_node shape : symbol.children()) document += Markup(shape);
    const gfx::TexturePtr bitmap = RasterizeSvg(document + "</svg>");
    if (!bitmap) origin.Fail("the symbol cannot be drawn");

    // The rasteriser knows no fonts, so text goes on top of all shapes, centred on its position.
    for (const pugi::xml_node text : symbol.children("text")) {
        // A text without attributes is white, has no rim, is half as high as the symbol and sits
        // in its middle: in a symbol of 64 x 48, size 24 at (32, 24).
        const gfx::TexturePtr glyphs =
            gallery.Glyphs(text.child_value(), ValueOf(text, "font-size", height / 2, origin),
                           ValueOf(text, "fill", kWhite, origin), ValueOf(text, "stroke", kClear, origin), origin);
        Overlay(*bitmap, *glyphs, Vec2(ValueOf(text, "x", width / 2, origin), ValueOf(text, "y", height / 2, origin)));
    }
    for (const std::string_view name : names) gallery.Add(std::string(name), {bitmap, BorderOf(symbol, origin), topic});
}

}  // namespace

void ReadSvgSheet(const std::string& file, const std::string& text, Gallery& gallery) {
    const XmlFile sheet(file, text);
    const pugi::xml_node svg = sheet.top().child("svg");
    // A missing svg element ends up here as well, since a child of an absent node is absent too.
    if (!svg.child("symbol")) throw PackError(file, 1, "a sheet is an svg element with a symbol for each picture");

    const std::string definitions = Markup(svg.child("defs"));
    for (const pugi::xml_node symbol : svg.children("symbol")) {
        // Taken from the sheet itself, because the copies parsed below do not know their line in
        // the file.
        const Origin origin = sheet.OriginOf(symbol);
        for (const Variables& variables : Repetitions(symbol, {}, origin)) {
            pugi::xml_document copy;
            // Variables are filled in as text and may stand anywhere in the markup, so a value can
            // spoil the XML and the result has to be parsed anew.
            if (!copy.load_string(Substitute(Markup(symbol), variables).c_str())) origin.Fail("each breaks the XML");
            AddSymbol(copy.first_child(), Substitute(definitions, variables), origin, gallery, TopicOf(file));
        }
    }
}

}  // namespace ombrix::pack
