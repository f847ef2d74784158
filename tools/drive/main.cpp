#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "drive/driver.h"

namespace {

/// A script may begin with the options that it is meant to be played with: "#! --role veteran".
std::string OptionsOf(const std::string& scriptName) {
    std::string line;
    std::getline(std::ifstream(scriptName), line);
    return line.starts_with("#!") ? line.substr(2) : "";
}

}  // namespace

int main(int argc, char** argv) {
    using namespace ombrix;

    CLI::App commandLine("Plays the client without a window, one command a line:\n\n" + drive::Driver::Help(),
                         "ombrix-drive");
    app::Options options;
    options.AddTo(commandLine);
    std::string scriptName;
    commandLine.add_option("FILE", scriptName, "The script, or - for standard input")
        ->required()
        ->check(CLI::ExistingFile | CLI::IsMember({"-"}));
    CLI11_PARSE(commandLine, argc, argv);

    try {
        CLI::App firstLine;
        options.AddTo(firstLine);
        firstLine.parse(OptionsOf(scriptName));
        commandLine.parse(argc, argv);  // again, since the command line has the last word

        std::ifstream file(scriptName);
        const std::vector<std::string> lines = drive::ReadLines(scriptName == "-" ? std::cin : file);
        // A mistake anywhere in the script fails before the game launches.
        if (!drive::Driver::CheckScript(lines, scriptName)) return 1;
        drive::Driver driver(options, std::cout);
        return driver.Play(lines, scriptName) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }
}
