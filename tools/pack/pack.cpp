/*
 * Runs units of work that read sources and write outputs, and skips those whose inputs are
 * unchanged since the last run. While a unit runs, the facts that it asks about are noted with a
 * hash, and its outputs by name. The ledger carries finished units to the next run, where Cached
 * compares the hashes and either claims the old outputs or does the work again. Finish has to come
 * last, since it removes unclaimed outputs when there were no errors and then saves the ledger.
 */
#include "pack/pack.h"

#include <utility>

#include "host/assets/assets.h"
#include "host/assets/bundle.h"
#include "host/assets/payload.h"

namespace ombrix::pack {
namespace {

namespace fs = std::filesystem;

const std::string kLedgerFile = ".ledger";
const std::string kSourceFact = "source";
const std::string kListingFact = "listing";

std::vector<std::string> FilesBelow(const sys::Path& base, const sys::Path& folder) {
    std::vector<std::string> files;
    // The empty part adds a closing separator, so "out/a/b.txt" below "out" loses 4 characters and
    // becomes "a/b.txt".
    const std::size_t prefixLength = (base / "").native().size();
    std::error_code missing;
    // With an error code a missing folder gives an empty list instead of an exception.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(base / folder, missing)) {
        if (entry.is_regular_file()) files.push_back(entry.path().native().substr(prefixLength));
    }
    // Directory order is unspecified, and the hash of a listing depends on the order of its names.
    std::ranges::sort(files);
    return files;
}

}  // namespace

PackError::PackError(std::string_view file, int line, std::string_view message)
    : std::runtime_error(line > 0 ? fmt::format("{}:{}: {}", file, line, message)
                                  : fmt::format("{}: {}", file, message)) {}

std::string StemBelow(std::string_view folder, std::string_view file) {
    // The extra 1 is the slash, so the file must really lie below the folder. A name without a dot
    // is kept whole.
    file.remove_prefix(folder.size() + 1);
    return std::string(file.substr(0, file.rfind('.')));
}

Job::Job(sys::Path sourceFolder, sys::Path outputFolder, std::string recipe)
    : _sourceFolder(std::move(sourceFolder)), _outputFolder(std::move(outputFolder)), _recipe(std::move(recipe)) {
    // Finish deletes whatever it does not know, so it must never be let loose on somebody's files.
    if (!sys::FileExists(_outputFolder / kLedgerFile)) {
        if (!FilesBelow(_outputFolder, "").empty()) {
            throw PackError(_outputFolder.native(), 0, "the folder holds files that the packer did not make");
        }
        // Written at once, so that a first run that is cut short still leaves a folder that the
        // next run accepts.
        sys::WriteFile(_outputFolder / kLedgerFile, {});
    }

    // The plus sign tells an empty file ("+") from a missing one ("").
    DefineFacts(kSourceFact, [this](const std::string& file) {
        const std::string* text = Load(file);
        return text != nullptr ? '+' + *text : std::string();
    });
    DefineFacts(kListingFact,
                [this](const std::string& pattern) { return fmt::format("{}", fmt::join(List(pattern), "\n")); });
    LoadLedger();
}

void Job::LoadLedger() {
    const sys::Bytes bytes = sys::ReadFile(_outputFolder / kLedgerFile).value_or(sys::Bytes());
    std::string recipe;
    std::vector<Unit> units;
    try {
        PayloadReader reader(bytes);
        reader(recipe, units);
    } catch (const DamagedAsset&) {
        return;  // everything is made anew
    }
    if (recipe != _recipe) return;
    for (Unit& unit : units) _previous[unit.name] = std::move(unit);
    // A run that is cut short leaves outputs that this ledger no longer describes.
    sys::WriteFile(_outputFolder / kLedgerFile, {});
}

// The pattern "maps*.map" is split at the star into the folder "maps" and the extension ".map".
std::vector<std::string> Job::List(const std::string& pattern) const {
    const std::size_t star = pattern.find('*');
    const std::string extension = pattern.substr(star + 1);
    std::vector<std::string> files = FilesBelow(_sourceFolder, pattern.substr(0, star));
    std::erase_if(files, [&extension](const std::string& file) { return !file.ends_with(extension); });
    return files;
}

std::vector<std::string> Job::Sources(std::string_view folder, std::string_view extension) {
    const std::string pattern = fmt::format("{}*{}", folder, extension);
    DependOn(kListingFact, pattern);
    return List(pattern);
}

// The text is kept for the whole run, and the pointer stays valid while other files are loaded, as
// entries of a std::map do not move.
const std::string* Job::Load(const std::string& file) {
    if (const auto known = _sources.find(file); known != _sources.end()) return &known->second;
    const std::optional<sys::Bytes> bytes = sys::ReadFile(_sourceFolder / file);
    return bytes ? &_sources.emplace(file, sys::AsText(*bytes)).first->second : nullptr;
}

bool Job::HasSource(const std::string& file) {
    // Noted even when the file is missing, so that the unit runs again once the file appears.
    DependOn(kSourceFact, file);
    return Load(file) != nullptr;
}

const std::string& Job::ReadText(const std::string& file) {
    if (!HasSource(file)) throw PackError(file, 0, "there is no such file");
    return *Load(file);
}

void Job::Claim(const std::string& file) {
    if (!_outputs.insert(file).second) throw PackError(file, 0, "two sources make this file");
}

void Job::WriteFile(const std::string& file, sys::ByteView bytes) {
    // Claimed before the disk is touched, so a second maker fails without overwriting the first
    // one's bytes.
    Claim(file);
    // Noted even if the bytes turn out to be unchanged: a unit that is kept later has to claim
    // this file, or Finish would remove it.
    if (_current != nullptr) _current->outputs.push_back(file);
    const std::optional<sys::Bytes> present = sys::ReadFile(_outputFolder / file);
    if (present && sys::AsText(*present) == sys::AsText(bytes)) return;
    sys::WriteFile(_outputFolder / file, bytes);
    ++_writtenCount;
}

void Job::WriteResource(const std::string& path, std::string_view kind, sys::ByteView payload) {
    WriteFile(Assets::FileOf(path), Bundle::Encode({{path, std::string(kind), {payload.begin(), payload.end()}}}));
}

void Job::DefineFacts(const std::string& kind, std::function<std::string(const std::string&)> probe) {
    _probes[kind] = std::move(probe);
}

u64 Job::StateOf(const std::string& kind, const std::string& subject) {
    const auto [known, added] = _states.try_emplace(kind + ':' + subject);
    // The probe runs once per subject; later questions in the same run get the remembered hash.
    if (added) known->second = std::hash<std::string>()(_probes.at(kind)(subject));
    return known->second;
}

void Job::DependOn(const std::string& kind, const std::string& subject) {
    if (_current == nullptr) return;
    for (const Fact& fact : _current->facts) {
        if (fact.subject == subject && fact.kind == kind) return;
    }
    _current->facts.push_back({kind, subject, StateOf(kind, subject)});
}

// A fact of a kind that nobody defines any more counts as changed, and a deleted output also makes
// the unit run again.
bool Job::IsFresh(const Unit& unit) {
    const auto holds = [this](const Fact& fact) {
        return _probes.contains(fact.kind) && StateOf(fact.kind, fact.subject) == fact.state;
    };
    const auto exists = [this](const std::string& file) { return sys::FileExists(_outputFolder / file); };
    return std::ranges::all_of(unit.facts, holds) && std::ranges::all_of(unit.outputs, exists);
}

void Job::Cached(const std::string& name, const std::function<void()>& work) {
    // Its facts and outputs are noted for the outer unit, and its errors end that unit's work too.
    if (_current != nullptr) return work();  // part of the enclosing unit

    const std::size_t errorsBefore = _errors.size();
    Unit unit{.name = name};
    if (const auto previous = _previous.find(name); previous != _previous.end() && IsFresh(previous->second)) {
        unit = std::move(previous->second);
        // Claiming can fail when another unit has already made one of these files in this run.
        Attempt([&] { std::ranges::for_each(unit.outputs, [this](const std::string& file) { Claim(file); }); });
    } else {
        _current = &unit;
        Attempt(work);
        _current = nullptr;
    }
    // A unit that failed is left out of the ledger, so the next run tries it again even if nothing
    // has changed.
    if (_errors.size() == errorsBefore) _done.push_back(std::move(unit));
}

void Job::Attempt(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        _errors.emplace_back(error.what());
    }
}

void Job::Finish() {
    // After an error the old outputs stay, so that the rest of the game can still be run.
    if (_errors.empty()) {
        for (const std::string& file : FilesBelow(_outputFolder, "")) {
            if (file != kLedgerFile && !_outputs.contains(file)) sys::RemovePath(_outputFolder / file);
        }
    }
    // Saved after errors too, so the units that succeeded need not be made again.
    PayloadWriter ledger;
    ledger(_recipe, _done);
    sys::WriteFile(_outputFolder / kLedgerFile, ledger.Take());
}

}  // namespace ombrix::pack
