/*
 * Reads the screen on behalf of a script: it compares, remembers and prints what widgets show,
 * audits a panel and saves pictures. Checks that need a visible widget go through FindShown, and
 * whatever does not hold is thrown as a Failure. Remember and ExpectRisen share _remembered, whose
 * key is the path exactly as written, so both must spell it alike.
 */
#include <cstdlib>
#include <ostream>

#include "drive/audit.h"
#include "drive/driver.h"
#include "drive/screen.h"
#include "drive/usage.h"
#include "host/ui/inspect.h"

namespace ombrix::drive {
namespace {

/// Long enough for a panel's opening tween.
constexpr i64 kRestTime = 300;

Ref<Node> FindShown(std::string_view path) {
    const Ref<Node> node = FindWidget(path);
    if (!ui::IsShown(*node)) throw Failure("{} is hidden", path);
    return node;
}

/// The first number in what a widget shows, whatever separates its thousands.
double ShownNumber(std::string_view path) {
    std::string text = ShownText(*FindShown(path));
    std::erase(text, ',');
    const size_t start = text.find_first_of("0123456789");
    if (start == std::string::npos) throw Failure("{} shows \"{}\", which holds no number", path, text);
    // Reading stops at the first character that cannot continue the number: "Lv. 1,250/2,000"
    // gives 1250.
    return std::stod(text.substr(start));
}

}  // namespace

void Driver::Expect(Words words) {
    const std::string text = ShownText(*FindShown(words[0]));
    if (!IsLike(text, words[1])) throw Failure("{} shows \"{}\"", words[0], text);
}

void Driver::ExpectShown(Words words) {
    FindShown(words[0]);
}

void Driver::ExpectHidden(Words words) {
    const std::string& path = words[0];
    // A widget that is missing passes as hidden, but only if its parent exists, so that a wrong
    // path does not pass.
    RequireParentOf(path);
    if (const Ref<Node> node = TryFindWidget(path); node && ui::IsShown(*node)) throw Failure("{} is shown", path);
}

void Driver::Remember(Words words) {
    _remembered[words[0]] = ShownNumber(words[0]);
}

void Driver::ExpectRisen(Words words) {
    const auto before = _remembered.find(words[0]);
    if (before == _remembered.end()) throw Failure("nothing is remembered of {}", words[0]);

    const double now = ShownNumber(words[0]);
    // Staying equal is a failure too.
    if (now <= before->second) throw Failure("{} went from {} to {}", words[0], before->second, now);
    // The new number becomes the mark for the next check: after 10, a 15 passes, and a second 15
    // fails.
    before->second = now;
}

void Driver::Print(Words words) {
    // Takes hidden widgets as well, unlike the checks above.
    _output << ShownText(*FindWidget(words[0])) << std::endl;
}

void Driver::Dump(Words words) {
    _output << DumpScreen(words.empty() ? nullptr : FindWidget(words[0])) << std::endl;
}

void Driver::AuditPanel(Words words) {
    host().StepFor(kRestTime);
    const Ref<Node> window = FindShown(words[0]);
    // Pictures are kept only when this variable is set. The picture is taken before the audit, so
    // a panel with findings has one too.
    if (const char* gallery = std::getenv("OMBRIX_GALLERY")) {
        sys::CreateFolder(gallery);
        const std::string file = fmt::format("{}/{}.png", gallery, fmt::join(words, "-"));
        // Wraps the one file name as the words of a command.
        Shot({&file, 1});
    }
    // Held here because Audit gets only a plain pointer to the texture.
    const gfx::TexturePtr scene = host().SceneScreenshot();
    if (const auto findings = Audit(*window, scene.get()); !findings.empty()) {
        throw Failure("{}", fmt::join(findings, "\n  "));
    }
}

void Driver::Shot(Words words) {
    if (!host().SaveScreenshot(words[0])) throw Failure("the picture could not be written to {}", words[0]);
}

void Driver::Stats(Words) {
    const Usage usage = Usage::Now();
    // Doubled braces print as single ones, so each call writes one JSON object on a line.
    _output << fmt::format(R"({{"nodes":{},"timers":{},"listeners":{},"resources":{},"drawCalls":{}}})", usage.nodes,
                           usage.timers, usage.listeners, usage.resources, host().drawStats().drawCalls)
            << std::endl;
}

}  // namespace ombrix::drive
