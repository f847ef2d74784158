#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "host/system/digest.h"
#include "pack/pack.h"

namespace {

using namespace ombrix;

std::string DigestOf(const std::vector<std::string>& files) {
    std::string digests;
    for (const std::string& file : files) digests += sys::Md5Hex(sys::ReadFile(file).value_or(sys::Bytes()));
    return sys::Md5Hex(sys::AsBytes(digests));
}

int Pack(const std::string& sources, const std::string& output, const std::vector<std::string>& recipe) {
    pack::Job job(sources, output, DigestOf(recipe));
    pack::PackAll(job);
    for (const std::string& error : job.errors()) fmt::print(stderr, "error: {}\n", error);
    return job.errors().empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Packs the text sources of the game's content into the client's binary formats.", "ombrix-pack");
    std::string sources;
    std::string output;
    std::vector<std::string> recipe;
    app.add_option("content", sources, "The folder of sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("output", output, "The folder to fill; it belongs to the packer")->required();
    app.add_option("--recipe", recipe, "Files whose change makes everything be packed anew");
    CLI11_PARSE(app, argc, argv);

    try {
        return Pack(sources, output, recipe);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
