/*
 * Resolves slash-separated paths to nodes and turns what is on show into text or JSON. Each lookup
 * starts from the scene's windows, whose list is cached between calls, and goes down one step at a
 * time, settling on one node before looking at its children. The throwing and the quiet lookup
 * share that walk and differ in how they treat a miss.
 */
#include "drive/screen.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "drive/script.h"
#include "host/base/numbers.h"
#include "host/scene/scene.h"
#include "host/ui/inspect.h"
#include "host/ui/root.h"
#include "host/ui/sprite.h"

namespace ombrix::drive {
namespace {

using Json = nlohmann::ordered_json;
using Nodes = std::vector<Ref<Node>>;

/// Every window, shown or hidden, in the order of the scene. A wait looks for its widget frame after frame while the
/// field below goes on moving, so what was found below a node is kept with the node's revision, which changes with
/// anything below it, and taken again for as long as that holds.
class WindowIndex {
public:
    Nodes Find() {
        Nodes windows;
        for (Node* root : Scene::Inst().roots()) Collect(*root, windows);
        // Entries of nodes that are gone pile up, so the map is swept once it has outgrown twice
        // its last size plus the slack: after 3000 entries, above 7024. `Collect` holds references
        // into the map, so this waits until the walk is over.
        if (_entries.size() > 2 * _entriesAfterSweep + kSweepSlack) Sweep();
        return windows;
    }

private:
    static constexpr size_t kSweepSlack = 1024;

    struct Entry {
        Ref<Node> node;
        u32 revision = 0;
        Nodes windows;
    };

    void Collect(Node& node, Nodes& windows) {
        // The recursion below adds entries while this reference is held; that works because an
        // unordered_map keeps references valid when it grows.
        Entry& entry = _entries[node.id()];
        if (!entry.node || entry.revision != node.revision()) {
            Nodes below;
            for (const Ref<ui::Root>& root : node.GetAll<ui::Root>()) below.push_back(root.node());
            for (Node* child : node.childList()) Collect(*child, below);
            entry = {node, node.revision(), std::move(below)};
        }
        windows.insert(windows.end(), entry.windows.begin(), entry.windows.end());
    }

    /// Forgets the nodes that are gone.
    void Sweep() {
        std::erase_if(_entries, [](const auto& entry) { return !entry.second.node; });
        _entriesAfterSweep = _entries.size();
    }

    std::unordered_map<u32, Entry> _entries;  // by node id
    size_t _entriesAfterSweep = 0;
};

Nodes Windows() {
    static WindowIndex index;
    return index.Find();
}

Ref<Node> Choose(Nodes nodes, std::string_view step) {
    std::erase_if(nodes, [](const Ref<Node>& node) { return node->doomed(); });
    // Shown nodes move to the front with their order kept, so a search by name falls back on a
    // hidden node only when no shown one matches. `hidden` is the rest, which a `#` step drops
    // before counting.
    const auto hidden = std::ranges::stable_partition(nodes, [](const Ref<Node>& node) { return node->active(); });
    if (step.starts_with('#')) {
        nodes.erase(hidden.begin(), hidden.end());
        return ValueAt(nodes, ParseNumber(step.substr(1)));
    }
    const auto match = std::ranges::find_if(nodes, [step](const Ref<Node>& node) {
        return step.starts_with('~') ? ShownText(*node).find(step.substr(1)) != std::string::npos
                                     : node->name() == step;
    });
    return match != nodes.end() ? *match : nullptr;
}

/// Where a path leads: to its node, or to a step that none of the candidates answers to.
struct Walk {
    Ref<Node> node;
    // Points into the caller's path, so a `Walk` must not outlive it.
    std::string_view step;
    Nodes candidates = Windows();

    explicit Walk(std::string_view path) {
        // `Shop/List/#2` looks for `Shop` among the windows, `List` among its children, then takes
        // the third shown child of that. A miss leaves `step` and `candidates` in place for the
        // message of `FindWidget`.
        while (true) {
            step = path.substr(0, path.find('/'));
            node = Choose(candidates, step);
            if (!node || step.size() == path.size()) return;
            candidates = node->children();
            path.remove_prefix(step.size() + 1);
        }
    }
};

Json Describe(const Node& node) {
    const Rect rect = ui::ScreenRect(node);
    Json json{{"name", node.name()},
              {"rect",
               {RoundHalfEven(rect.x), RoundHalfEven(rect.y), RoundHalfEven(rect.width), RoundHalfEven(rect.height)}}};
    if (const auto text = ui::PlainText(node)) json["text"] = *text;
    if (const auto sprite = node.Get<ui::Sprite>()) json["sprite"] = sprite->spriteName();
    if (ui::IsControl(node)) json["control"] = true;
    for (const Node* child : node.childList()) {
        if (child->active()) json["children"].push_back(Describe(*child));
    }
    return json;
}

}  // namespace

Ref<Node> TryFindWidget(std::string_view path) {
    return Walk(path).node;
}

Ref<Node> FindWidget(std::string_view path) {
    const Walk walk(path);
    if (walk.node) return walk.node;

    std::vector<std::string> names;
    for (const Ref<Node>& candidate : walk.candidates) names.push_back(candidate->name());
    throw Failure("there is no '{}' among [{}]", walk.step, fmt::join(names, ", "));
}

void RequireParentOf(std::string_view path) {
    if (const size_t slash = path.rfind('/'); slash != std::string_view::npos) FindWidget(path.substr(0, slash));
}

std::string ShownText(const Node& node) {
    if (!node.activeInHierarchy()) return {};

    std::string text = ui::PlainText(node).value_or("");
    for (const Node* child : node.childList()) {
        const std::string more = ShownText(*child);
        // A blank goes in only between two non-empty parts: `Buy`, nothing and `5` give `Buy 5`.
        text += text.empty() || more.empty() ? more : " " + more;
    }
    return text;
}

std::string DumpScreen(Ref<Node> window) {
    Json json = window ? Describe(*window) : Json::array();
    if (!window) {
        for (const Ref<ui::Root>& root : ui::Root::Windows()) json.push_back(Describe(root->node()));
    }
    // Text that is not valid UTF-8 would make `dump` throw; here the bad bytes are replaced
    // instead.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace ombrix::drive
