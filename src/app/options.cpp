/*
 * Binds every command-line option to a field of `Options`, so that parsing writes into the struct
 * and an option left out keeps the field's default.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

namespace ombrix::app {

void Options::AddTo(CLI::App& commandLine) {
    const auto setRole = [this](const std::string& name) {
        // The check on `--role` lets only two names through, so the other branch stands for `new`.
        role = name == "veteran" ? sandbox::RoleKind::Veteran : sandbox::RoleKind::New;
    };

    // Options copy these defaults as they are added, so this has to come first. With it `--seed 1
    // --seed 2` gives 2, where CLI11 would otherwise report an error.
    commandLine.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    commandLine.add_option("--data", dataFolder, "The persistent folder")->type_name("DIR");
    commandLine.add_option("--web-root", webRoot, "A real account service, in place of the sandbox")->type_name("URL");
    commandLine.add_option("--user", user, "The name that the platform signs in")->type_name("NAME");
    commandLine.add_option_function<std::string>("--role", setRole, "The role that the sandbox holds")
        ->check(CLI::IsMember({"new", "veteran"}));
    commandLine.add_option("--seed", seed, "The seed of the game's random numbers")->type_name("N");
    commandLine.add_option("--time", time, "The device clock at launch")->type_name("UNIX");
    commandLine.footer("With --web-root, the key that signs web requests is read from OMBRIX_SIGN_KEY.");
}

}  // namespace ombrix::app
