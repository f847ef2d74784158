/*
 * Expands one template file into an element tree, with styles, includes and repeats resolved.
 * `ExpandOne` starts an element from an include, a style or a component, and `Apply` then lays the
 * written attributes and children over it; styles pass through the same two steps, from their base
 * outwards. Since `Apply` works on what is already there, whatever is applied later wins. `_depth`
 * counts nested styles and includes together and stops those that contain themselves.
 */
#include "pack/templates/expander.h"

namespace ombrix::pack {
namespace {

/// Deeper than this, a style or an include is surely made of itself.
constexpr int kDeepestNesting = 40;
// Both the tag of an element without components and the base of a style that names none.
constexpr std::string_view kPlainNode = "Node";

std::string ValueOf(const Source& source, const char* attribute, const Variables& variables) {
    return Substitute(source.node.attribute(attribute).value(), variables);
}

// `SplitWords` gives views into `value`, which dies here, so the words are copied into strings.
std::vector<std::string> WordsOf(const Source& source, const char* attribute, const Variables& variables = {}) {
    const std::string value = ValueOf(source, attribute, variables);
    const std::vector<std::string_view> words = SplitWords(value);
    return {words.begin(), words.end()};
}

/// Whether an attribute steers the expansion itself rather than describing the element.
bool IsDirective(std::string_view tag, std::string_view name) {
    // These four steer any tag. The rest depend on it: "name" is the style's own name on a
    // `Style`, but an ordinary attribute elsewhere.
    if (name == "repeat" || name == "each" || name == "with" || name == "style") return true;
    if (tag == "Style") return name == "name" || name == "base" || name == "params";
    return (tag == "Include" && name == "template") || (tag == "Set" && name == "path") ||
           (tag == "Add" && name == "type");
}

std::vector<Attribute> AttributesOf(const Source& source, const Variables& variables) {
    const Origin origin = source.origin();
    std::vector<Attribute> attributes;
    for (const pugi::xml_attribute attribute : source.node.attributes()) {
        // Lookup by name finds the first of that name, so a second one is unequal to it.
        if (source.node.attribute(attribute.name()) != attribute) {
            origin.Fail(fmt::format("{} is given twice", attribute.name()));
        }
        if (IsDirective(source.node.name(), attribute.name())) continue;
        attributes.push_back({attribute.name(), Substitute(attribute.value(), variables), origin});
    }
    return attributes;
}

// Collects what may serve as style parameters, keyed by name. A repeated name keeps its first
// value here, and `AttributesOf` fails on it when the same source is applied.
Variables ArgumentsOf(const Source& source, const Variables& variables) {
    Variables arguments;
    for (const pugi::xml_attribute attribute : source.node.attributes()) {
        if (IsDirective(source.node.name(), attribute.name())) continue;
        arguments.emplace(attribute.name(), Substitute(attribute.value(), variables));
    }
    return arguments;
}

// Holds the list beside the iterator so that `Drop` can erase the element. Any change to that list
// may invalidate it; null `siblings` means not found.
struct Position {
    std::vector<Element>* siblings = nullptr;
    std::vector<Element>::iterator element;
};

/// Looks through the elements that leave no node.
Position FindChild(Element& parent, std::string_view name) {
    for (auto child = parent.children.begin(); child != parent.children.end(); ++child) {
        if (child->leavesNode()) {
            if (child->nodeName() == name) return {&parent.children, child};
        } else if (const Position inner = FindChild(*child, name); inner.siblings != nullptr) {
            return inner;
        }
    }
    return {};
}

// Walks down one name at a time: "panel/title" finds "panel" below `top`, then "title" below that.
// At each step the first match in document order is taken, and there is no way back to another
// "panel".
Position Locate(Element& top, const std::string& path, const Origin& origin) {
    Position position;
    for (const std::string& name : Split(path, '/')) {
        position = FindChild(position.siblings == nullptr ? top : *position.element, name);
        if (position.siblings == nullptr) origin.Fail(fmt::format("{} has no child \"{}\"", top.tag, path));
    }
    return position;
}

}  // namespace

Expander::Expander(Job& job, const Theme& shared, const std::string& path, int depth)
    : _job(job),
      _shared(shared),
      _fileName(fmt::format("{}/{}.xml", kTemplateFolder, path)),
      _file(_fileName, job.ReadText(_fileName)),
      _depth(depth) {}

Element Expander::Expand() {
    // Must run before the constants are read, as it is what fills `_local`.
    const std::vector<Source> roots = _local.Add(_file, _file.top());
    if (roots.size() != 1) throw PackError(_fileName, 1, "a template has one root element, besides styles");
    return ExpandOne(roots.front(), _local.constants());
}

// The tag stays as written, even for a style, and serves as the node's name if none is given. An
// include keeps the tag from its path. The origin is moved to this use, so later errors about the
// element point here.
Element Expander::ExpandOne(const Source& source, const Variables& variables) {
    const std::string tag = source.node.name();
    const Origin origin = source.origin();
    Element element = tag == "Include"
                          ? Include(origin, ValueOf(source, "template", variables))
                          : Begin(tag, origin, FindStyle(tag) ? ArgumentsOf(source, variables) : Variables());
    if (tag != "Include") element.tag = tag;
    element.origin = origin;
    Apply(source, variables, element);
    return element;
}

// Styles are looked up before components, so a style hides a component of the same name. One that
// is also based on that name would find itself again and run into the nesting limit.
Element Expander::Begin(const std::string& tag, const Origin& origin, const Variables& arguments) {
    if (const Source* style = FindStyle(tag)) return BeginStyle(*style, arguments);
    Element element;
    if (tag == kPlainNode) return element;
    if (FindComponent(tag) == nullptr) origin.Fail(fmt::format("there is no style or component {}", tag));
    AddPart(tag, origin, element);
    return element;
}

Element Expander::BeginStyle(const Source& style, const Variables& arguments) {
    const Origin origin = style.origin();
    if (++_depth > kDeepestNesting) origin.Fail("the style is made of itself");

    // A style sees its file's constants and its parameters, but no other variables of its user.
    // Parameters are set in the order of "params", so a default may refer to one listed earlier.
    Variables variables = _local.constants();
    for (const std::string& parameter : WordsOf(style, "params")) {
        const auto given = arguments.find(parameter);
        variables[parameter] = given != arguments.end() ? given->second : ValueOf(style, parameter.c_str(), variables);
    }
    // `merge` leaves existing keys alone, so the user's arguments beat the ones this style writes
    // for its base. If the style says tone="red" and the user "blue", the base gets "blue".
    Variables passedOn = arguments;
    passedOn.merge(ArgumentsOf(style, variables));

    // The base is complete before this style is applied, so the style can override its attributes
    // and change its children.
    Element element = Begin(style.node.attribute("base").as_string(kPlainNode.data()), origin, passedOn);
    Apply(style, variables, element);
    --_depth;
    return element;
}

// The included file gets its own `Expander`, so it shares the theme but sees none of this file's
// styles, constants or variables. Passing the depth on lets a circle of includes end at the limit.
Element Expander::Include(const Origin& origin, const std::string& path) const {
    if (_depth > kDeepestNesting) origin.Fail("the template includes itself");
    if (!_job.HasSource(fmt::format("{}/{}.xml", kTemplateFolder, path))) {
        origin.Fail(fmt::format("there is no template \"{}\"", path));
    }
    Element element = Expander(_job, _shared, path, _depth + 1).Expand();
    // "shop/Offer" gives "Offer"; without a slash, `npos + 1` is 0 and the whole path is kept.
    element.tag = path.substr(path.rfind('/') + 1);
    // Replaces any name the included root gave itself. A "name" on the `Include` still wins,
    // because it is applied afterwards.
    element.Override({{"name", element.tag, origin}});
    return element;
}

// The order matters: mixed-in styles first, so the element's own attributes override them, and
// children last, so `Set` and `Drop` can reach children that came from a style or include.
void Expander::Apply(const Source& source, const Variables& variables, Element& element) {
    const Origin origin = source.origin();
    for (const std::string& style : WordsOf(source, "style", variables)) MixIn(origin, style, element);
    for (const std::string& component : WordsOf(source, "with", variables)) {
        if (!element.Has(component)) AddPart(component, origin, element);
    }

    const std::string_view tag = source.node.name();
    const std::string_view style = tag == "Style" ? source.node.attribute("name").value() : tag;
    std::vector<Attribute> attributes = AttributesOf(source, variables);
    // Parameters have done their work as variables. Left in, they would reach the emitter as
    // properties that a component must know.
    std::erase_if(attributes, [&](const Attribute& attribute) { return IsParameter(style, attribute.name); });
    // A second pass over values whose variables are already filled in, so an argument may itself
    // refer to a shared constant.
    for (Attribute& attribute : attributes) attribute.value = Substitute(attribute.value, _shared.constants());
    element.Override(std::move(attributes));

    for (const pugi::xml_node node : source.node.children()) {
        const Source child{source.file, node};
        if (node.type() != pugi::node_element) origin.Fail("text belongs in a text attribute");
        // Each copy has its own variables and is applied in turn, so a repeated `Set` or `Drop`
        // sees the changes of the copy before it.
        for (const Variables& copy : Repetitions(node, variables, child.origin())) ApplyChild(child, copy, element);
    }
}

// Lays a style over an element that already exists. No arguments are given, so its parameters take
// their defaults. A component that is already present is kept with its own attributes, while the
// style's element attributes replace older ones; of two mixed-in styles the later wins.
void Expander::MixIn(const Origin& origin, const std::string& name, Element& element) {
    const Source* style = FindStyle(name);
    if (style == nullptr) origin.Fail(fmt::format("there is no style {}", name));
    Element mixed = BeginStyle(*style, {});
    for (Part& part : mixed.parts) {
        if (!element.Has(part.type->name())) element.parts.push_back(std::move(part));
    }
    element.Override(std::move(mixed.attributes));
    std::ranges::move(mixed.children, std::back_inserter(element.children));
}

void Expander::ApplyChild(const Source& child, const Variables& variables, Element& element) {
    const std::string_view tag = child.node.name();
    if (tag == "Set") {
        Apply(child, variables, *Locate(element, ValueOf(child, "path", variables), child.origin()).element);
    } else if (tag == "Drop") {
        const Position position = Locate(element, ValueOf(child, "path", variables), child.origin());
        position.siblings->erase(position.element);
    } else if (tag == "Add") {
        // Unlike "with", this adds the component even if there is one already. Its attributes stay
        // with the part and are not shared with the element's other components.
        Part& part = AddPart(ValueOf(child, "type", variables), child.origin(), element);
        part.attributes = AttributesOf(child, variables);
        for (Attribute& attribute : part.attributes) attribute.value = Substitute(attribute.value, _shared.constants());
    } else {
        element.children.push_back(ExpandOne(child, variables));
    }
}

// A local style hides a shared one. Only names not settled locally become dependencies, including
// names for which no style exists.
const Source* Expander::FindStyle(const std::string& name) const {
    if (const Source* local = _local.FindStyle(name)) return local;
    _job.DependOn(kStyleFact, name);
    return _shared.FindStyle(name);
}

const ComponentClass* Expander::FindComponent(const std::string& name) const {
    _job.DependOn(kComponentFact, name);
    return ComponentClass::Named(name);
}

Part& Expander::AddPart(const std::string& name, const Origin& origin, Element& element) const {
    const ComponentClass* type = FindComponent(name);
    if (type == nullptr) origin.Fail(fmt::format("there is no component {}", name));
    return element.parts.emplace_back(Part{.type = type});
}

// Asks the style and then its bases, since an argument may be meant for a base further down. The
// walk ends at a base that is no style.
bool Expander::IsParameter(std::string_view tag, std::string_view attribute) const {
    const Source* style = _local.FindStyle(tag);
    if (style == nullptr) style = _shared.FindStyle(tag);
    if (style == nullptr) return false;
    for (const std::string_view parameter : SplitWords(style->node.attribute("params").value())) {
        if (parameter == attribute) return true;
    }
    return IsParameter(style->node.attribute("base").value(), attribute);
}

}  // namespace ombrix::pack
