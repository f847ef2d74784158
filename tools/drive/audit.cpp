#include "drive/audit.h"

#include <fmt/format.h>

#include <regex>

#include "host/render/screen.h"
#include "host/ui/inspect.h"
#include "host/ui/label.h"
#include "host/ui/panel.h"

namespace ombrix::drive {
namespace {

/// A label that had to shrink below this is as good as cut off.
constexpr int kSmallestReadableSize = 16;
/// Line boxes are higher than their glyphs, so they may touch a little.
const Vec2 kOverlapAllowed{2, 8};
constexpr float kEdgeAllowed = 1;

/// What lies in a clipping panel may be scrolled into view.
bool IsClipped(const Node& node) {
    return std::ranges::any_of(node.GetAllInParents<ui::Panel>(), [](const auto& panel) { return panel->clips(); });
}

bool LeavesScreen(const Node& node, const Rect& rect) {
    const bool inside = rect.x >= -kEdgeAllowed && rect.y >= -kEdgeAllowed &&
                        rect.max().x <= Screen::kWidth + kEdgeAllowed && rect.max().y <= Screen::kHeight + kEdgeAllowed;
    return !inside && !IsClipped(node);
}

/// Whether the screen's edge runs through what a label prints.
bool IsCutOff(const Node& node, const ui::Label& label) {
    const Rect printed = ui::TransformRect(label.textRect(), ui::UiMatrix(node));
    return !ui::VisibleTextRect(node).empty() && LeavesScreen(node, ui::Translate(printed, ui::UiToScreen({0, 0})));
}

class Auditor {
public:
    explicit Auditor(const Node& window) {
        Visit(window);
        CheckOverlaps();
    }

    std::vector<std::string> TakeFindings() { return std::move(_findings); }

private:
    struct Text {
        Ref<const Node> node;
        Rect rect;
    };

    void Visit(const Node& node) {
        if (!node.activeInHierarchy() || node.doomed()) return;

        if (ui::IsShown(node)) {
            if (const auto label = node.Get<ui::Label>()) CheckText(node, *label);
            if (ui::IsControl(node)) CheckControl(node);
        }
        for (const Node* child : node.childList()) Visit(*child);
    }

    void CheckText(const Node& node, const ui::Label& label) {
        static const std::regex placeholder(R"(\{\d+(:[^}]*)?\})");
        const std::string text = label.plainText();
        if (text.empty()) return;

        const bool shrunk = label.printedFontSize() < std::min(label.fontSize(), kSmallestReadableSize);
        if (shrunk || ui::TextOverflows(node)) Report(node, fmt::format("\"{}\" does not fit", text));
        if (IsCutOff(node, label)) Report(node, fmt::format("\"{}\" runs off the screen", text));
        if (std::regex_search(text, placeholder)) Report(node, fmt::format("\"{}\" has a placeholder left", text));
        // A chat line opens with a wide blank, as room for the name that is drawn over it.
        if (text.starts_with("\u3000")) return;
        _texts.push_back({node, ui::VisibleTextRect(node)});
    }

    void CheckControl(const Node& node) {
        if (!ui::HasHandler(node)) Report(node, "does nothing when tapped");
        const Rect rect = ui::ScreenRect(node);
        const bool isBackdrop = rect.width >= Screen::kWidth && rect.height >= Screen::kHeight;
        if (!isBackdrop && LeavesScreen(node, rect)) Report(node, "lies off the screen");
    }

    void CheckOverlaps() {
        for (size_t first = 0; first < _texts.size(); ++first) {
            for (size_t second = first + 1; second < _texts.size(); ++second) {
                const Rect common = _texts[first].rect.Intersection(_texts[second].rect);
                if (common.width <= kOverlapAllowed.x || common.height <= kOverlapAllowed.y) continue;
                if (IsUnderSheet(*_texts[first].node, *_texts[second].node)) continue;
                Report(*_texts[first].node, "overlaps " + _texts[second].node->path());
            }
        }
    }

    /// Whether `upper` belongs to a sheet that has been laid over `lower`: a branch with a large picture of its own
    /// where `lower` prints.
    static bool IsUnderSheet(const Node& lower, const Node& upper) {
        for (Ref<Node> branch = upper.parent(); branch && !lower.IsWithin(*branch); branch = branch->parent()) {
            if (Covers(*branch, lower)) return true;
            for (const Node* child : branch->childList()) {
                if (Covers(*child, lower)) return true;
            }
        }
        return false;
    }

    static bool Covers(const Node& cover, const Node& label) {
        constexpr float kSmallestSheet = 200;
        const Rect rect = ui::VisibleRect(cover);
        return cover.Get<ui::Widget>() && !cover.Get<ui::Label>() && rect.width >= kSmallestSheet &&
               rect.height >= kSmallestSheet && rect.Contains(ui::VisibleTextRect(label).center());
    }

    void Report(const Node& node, std::string_view finding) {
        _findings.push_back(fmt::format("{}: {}", node.path(), finding));
    }

    std::vector<Text> _texts;
    std::vector<std::string> _findings;
};

}  // namespace

std::vector<std::string> Audit(const Node& window) {
    return Auditor(window).TakeFindings();
}

}  // namespace ombrix::drive
