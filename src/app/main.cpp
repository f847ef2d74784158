/*
 * Fills the options from the command line, runs the client on them, and turns an escaping
 * exception into a logged error and exit code 1.
 */
#include <CLI/CLI.hpp>

#include "app/client.h"
#include "host/base/log.h"

int main(int argc, char** argv) {
    using namespace ombrix;
    CLI::App commandLine("The Ombrix game client.", "ombrix");
    app::Options options;
    options.AddTo(commandLine);
    // The macro itself returns from `main`, for `--help` as for bad arguments, before any client
    // is built.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        app::Client client(options, {.display = DisplayMode::Window, .audio = true});
        client.host().Run();
        return 0;
    } catch (const std::exception& error) {
        console::Error(error.what());
        return 1;
    }
}
