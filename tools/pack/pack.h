#pragma once

#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/system/files.h"

namespace ombrix::pack {

/// A mistake in the content; reads "templates/UI/Panels/BagPanel.xml:12: there is no sprite "Bag"".
class PackError : public std::runtime_error {
public:
    /// Line 0 stands for the file as a whole.
    PackError(std::string_view file, int line, std::string_view message);
};

/// One run of the packer, as its steps see it. Sources are named relative to the content folder and outputs relative
/// to the output folder. An output is rewritten only when its bytes change, and removed when no step makes it any more.
class Job {
public:
    /// `recipe` stands for the packer's own code: nothing made under another recipe is reused.
    Job(sys::Path sourceFolder, sys::Path outputFolder, std::string recipe = {});

    const sys::Path& sourceFolder() const { return _sourceFolder; }
    const sys::Path& outputFolder() const { return _outputFolder; }

    /// The files with that extension (".tsv") at any depth below a folder, sorted.
    std::vector<std::string> Sources(std::string_view folder, std::string_view extension);
    bool HasSource(const std::string& file);
    /// Throws when the file is missing.
    const std::string& ReadText(const std::string& file);

    void WriteFile(const std::string& file, sys::ByteView bytes);
    /// A built-in resource, for `Assets::Load(path)`; `kind` is the asset type's `kKind`.
    void WriteResource(const std::string& path, std::string_view kind, sys::ByteView payload);
    /// The outputs made or kept so far.
    const std::set<std::string>& outputs() const { return _outputs; }

    /// Runs `work` unless all that it consulted last time (sources, listings, facts) is as it was; then its outputs
    /// are kept. An error in it is recorded and does not stop the caller.
    void Cached(const std::string& name, const std::function<void()>& work);
    /// Runs `work` now; an error in it is recorded and does not stop the caller.
    void Attempt(const std::function<void()>& work);

    /// Facts are what cached work depends on besides sources: `probe` describes the present state of one subject.
    void DefineFacts(const std::string& kind, std::function<std::string(const std::string& subject)> probe);
    void DependOn(const std::string& kind, const std::string& subject);

    /// Removes outdated outputs and saves what the next run may reuse.
    void Finish();
    const std::vector<std::string>& errors() const { return _errors; }
    int writtenCount() const { return _writtenCount; }

private:
    struct Fact {
        std::string kind;
        std::string subject;
        u64 state = 0;

        void Fields(auto& io) { io(kind, subject, state); }
    };
    struct Unit {
        std::string name;
        std::vector<Fact> facts;
        std::vector<std::string> outputs;

        void Fields(auto& io) { io(name, facts, outputs); }
    };

    void LoadLedger();
    std::vector<std::string> List(const std::string& pattern) const;
    const std::string* Load(const std::string& file);
    u64 StateOf(const std::string& kind, const std::string& subject);
    bool IsFresh(const Unit& unit);
    void Claim(const std::string& file);

    sys::Path _sourceFolder;
    sys::Path _outputFolder;
    std::string _recipe;

    std::map<std::string, std::string> _sources;
    std::map<std::string, std::function<std::string(const std::string&)>> _probes;
    std::unordered_map<std::string, u64> _states;

    std::map<std::string, Unit> _previous;
    std::vector<Unit> _done;
    Unit* _current = nullptr;

    std::set<std::string> _outputs;
    std::vector<std::string> _errors;
    int _writtenCount = 0;
};

/// "templates/UI/A.xml" below "templates" is "UI/A".
std::string StemBelow(std::string_view folder, std::string_view file);

/// Runs every step of steps.cpp, then finishes the job.
void PackAll(Job& job);

}  // namespace ombrix::pack
