/*
 * The packer's command line. Without a subcommand it packs a folder of sources into an output
 * folder; `package` writes one resource package and `publish` the version files of a folder.
 * Errors go to stderr and make the exit code nonzero.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "host/system/digest.h"
#include "pack/pack.h"
#include "pack/release.h"

namespace {

using namespace ombrix;

std::string DigestOf(const std::vector<std::string>& files) {
    std::string digests;
    // A file that cannot be read counts as an empty one. Since each digest has the same length,
    // moving text from one file to the next changes the result, and so does the order of the
    // files.
    for (const std::string& file : files) digests += sys::Md5Hex(sys::ReadFile(file).value_or(sys::Bytes()));
    return sys::Md5Hex(sys::AsBytes(digests));
}

int Pack(const std::string& sources, const std::string& output, const std::vector<std::string>& recipe) {
    pack::Job job(sources, output, DigestOf(recipe));
    pack::PackAll(job);
    // The job gathers its errors, so one run can report several of them.
    for (const std::string& error : job.errors()) fmt::print(stderr, "error: {}\n", error);
    return job.errors().empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Packs the text sources of the game's content into the client's binary formats.", "ombrix-pack");
    // The subcommands write into these same variables: `package` fills both, `publish` only the
    // output.
    std::string sources;
    std::string output;
    std::vector<std::string> recipe;
    // Neither folder is marked as required, because CLI11 would then demand them in front of a
    // subcommand too. The check is made by hand after parsing.
    app.add_option("content", sources, "The folder of sources")->check(CLI::ExistingDirectory);
    app.add_option("output", output, "The folder to fill; it belongs to the packer");
    app.add_option("--recipe", recipe, "Files whose change makes everything be packed anew");

    CLI::App* package = app.add_subcommand("package", "Makes a resource package of the files in a folder.");
    package->add_option("folder", sources, "Bundles and their manifest")->required()->check(CLI::ExistingDirectory);
    package->add_option("file", output, "N_patch.ombrix or N_allres.ombrix")->required();

    u64 version = 0;
    CLI::App* publish = app.add_subcommand("publish", "Writes the version file and list for a folder of packages.");
    publish->add_option("folder", output, "The resource server's folder")->required()->check(CLI::ExistingDirectory);
    publish->add_option("version", version, "The resVersion that the account service will name")->required();
    // Returns from main by itself on a bad command line or a call for help.
    CLI11_PARSE(app, argc, argv);

    try {
        if (*package) {
            pack::WriteResourcePackage(output, sources);
        } else if (*publish) {
            pack::Publish(output, version);
        } else if (output.empty()) {
            return app.exit(CLI::RequiredError(sources.empty() ? "content" : "output"));
        } else {
            return Pack(sources, output, recipe);
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
