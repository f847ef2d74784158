/*
 * Turns the XML templates into prefab resources and registers text descriptions of what they are
 * built from. PackTemplates reads the theme files into one Theme, defines the facts that describe
 * styles, constants, components and sprites, and then packs each template through the job's Cached
 * call. For one template, PackTemplate expands the XML to an element tree, completes the root,
 * lays the tree out, emits nodes and writes them as a payload. The theme has to be complete before
 * the templates are packed, because expansion reads it.
 */
#include "pack/templates/template_step.h"

#include <list>
#include <sstream>

#include "host/assets/atlas.h"
#include "host/assets/payload.h"
#include "host/base/ray.h"
#include "pack/templates/emitter.h"
#include "pack/templates/expander.h"
#include "pack/templates/layout.h"

namespace ombrix::pack {
namespace {

const std::string kConstantsFact = "constants";

std::string DescribeStyle(const Theme& theme, const std::string& name) {
    std::ostringstream text;
    if (const Source* style = theme.FindStyle(name)) style->node.print(text);
    return text.str();
}

// One line per constant in the map's sorted order, so the text does not depend on the order in
// which the theme files were read.
std::string DescribeConstants(const Theme& theme) {
    std::string text;
    for (const auto& [name, value] : theme.constants()) text += fmt::format("{}={}\n", name, value);
    return text;
}

// The marks keep the kinds of member apart: a property "icon" adds " =icon", while a link of that
// name adds " &icon". An unknown component gives an empty text, a known one at least its name.
std::string DescribeComponent(const std::string& name) {
    const ComponentClass* type = ComponentClass::Named(name);
    if (type == nullptr) return {};
    std::string text = name;
    for (const PropertyInfo& property : type->properties()) text += " =" + property.name;
    for (const LinkInfo& link : type->links()) text += " &" + link.name;
    for (const HandlerInfo& handler : type->handlers()) text += " !" + handler.name;
    return text;
}

std::string DescribeSprite(const std::string& name) {
    const SpriteFrame* frame = TryFindSprite(name);
    return frame == nullptr ? std::string() : fmt::format("{} {} {}", frame->width, frame->height, frame->sliced());
}

/// A panel's root carries the class that the file is named for.
void AddPanelClass(Job& job, const std::string& name, Element& root) {
    job.DependOn(kComponentFact, name);
    const ComponentClass* type = ComponentClass::Named(name);
    if (type == nullptr) root.origin.Fail(fmt::format("there is no component {}", name));
    if (!root.Has(name)) root.parts.push_back({.type = type});
}

void PackTemplate(Job& job, const Theme& theme, const std::string& path) {
    // Without a slash, rfind returns npos and adding 1 wraps to 0, so the whole path is the name:
    // "UI/Panels/Bag" gives "Bag" and "Tree" stays "Tree".
    const std::string name = path.substr(path.rfind('/') + 1);
    // The constants are a single fact with an empty name, so a template depends on the whole set.
    job.DependOn(kConstantsFact, "");
    Element root = Expander(job, theme, path).Expand();
    if (root.Find("name") == nullptr) root.Override({{"name", name, root.origin}});
    if (path.starts_with("UI/Panels/")) AddPanelClass(job, name, root);
    LayOut(root);
    const std::vector<NodeSpec> nodes = EmitNodes(job, root, path.starts_with("UI/") ? kUiLayer : 0);
    job.WriteResource("Prefabs/" + path, Template::kKind, ToPayload(nodes));
}

}  // namespace

void PackTemplates(Job& job) {
    // A Source in the theme points to its XmlFile, so the files must keep their addresses while
    // more are added. A list guarantees that, and being declared first it also outlives the theme.
    std::list<XmlFile> themeFiles;
    Theme theme;
    for (const std::string& name : job.Sources("theme", ".xml")) {
        const XmlFile& file = themeFiles.emplace_back(name, job.ReadText(name));
        for (const Source& other : theme.Add(file, file.top().child("Theme"))) {
            other.origin().Fail("a theme holds only Style and Const elements");
        }
    }

    job.DefineFacts(kStyleFact, [&theme](const std::string& name) { return DescribeStyle(theme, name); });
    job.DefineFacts(kConstantsFact, [&theme](const std::string&) { return DescribeConstants(theme); });
    job.DefineFacts(kComponentFact, DescribeComponent);
    job.DefineFacts(kSpriteFact, DescribeSprite);
    for (const std::string& file : job.Sources(kTemplateFolder, ".xml")) {
        job.Cached(file, [&] { PackTemplate(job, theme, StemBelow(kTemplateFolder, file)); });
    }
}

}  // namespace ombrix::pack
