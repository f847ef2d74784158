/*
 * Works out which pictures the tests save by searching the test sources for audit calls, so the
 * sources must be there at run time. Each set is built on the first call and then kept.
 */
#include "support/game/gallery.h"

#include <filesystem>
#include <fstream>
#include <regex>

namespace ombrix {
namespace {

/// What `line` finds in the files under `folder` with the extension `extension`: its words, "quoted" ones whole,
/// joined by "-" as the driver names its pictures.
std::set<std::string> Find(std::string_view folder, std::string_view extension, const std::regex& line) {
    const std::regex word(R"re("([^"]*)"|(\S+))re");
    std::set<std::string> names;
    const std::filesystem::path root = std::filesystem::path(OMBRIX_TEST_SOURCES) / folder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
        std::ifstream file(entry.path());
        for (std::string text; std::getline(file, text);) {
            std::smatch found;
            // One match a line is read, so each audit call needs a line of its own.
            if (!std::regex_search(text, found, line)) continue;
            // Inside a C++ string literal the quotes are escaped; they become plain ones before
            // the words are split.
            const std::string words = std::regex_replace(found[1].str(), std::regex(R"(\\")"), "\"");
            std::string name;
            for (std::sregex_iterator it(words.begin(), words.end(), word), end; it != end; ++it) {
                // For example, the words "Big Map" list, with the first two quoted, give Big
                // Map-list.
                name += (name.empty() ? "" : "-") + ((*it)[1].matched ? (*it)[1].str() : (*it)[2].str());
            }
            names.insert(name);
        }
    }
    return names;
}

}  // namespace

const std::set<std::string>& DriverPictures() {
    static const std::set<std::string> names = [] {
        std::set<std::string> found = Find("scenarios", ".play", std::regex(R"(^audit ([^#]*))"));
        found.merge(Find(".", ".cpp", std::regex(R"re("audit ((?:[^"\\]|\\.)*)")re")));
        return found;
    }();
    return names;
}

const std::set<std::string>& PanelTestPictures() {
    // The bracket must close right after the panel's name, so calls that pass a view, and save
    // under a longer name, are left out.
    static const std::set<std::string> names = Find(".", ".cpp", std::regex(R"(\bAudit\(PanelEnum::(\w+)\))"));
    return names;
}

}  // namespace ombrix
