#pragma once

#include <benchmark/benchmark.h>

#include <iostream>
#include <optional>

#include "drive/driver.h"

namespace ombrix {

/// The whole client, with the sandbox holding its veteran. A process has one, however many benchmarks use it.
inline std::optional<drive::Driver> veteran;

/// The body of `main` for benchmarks that use `veteran`, which must end before the static managers do.
inline int RunWithVeteran(int argc, char** argv, DisplayMode display, std::initializer_list<std::string_view> opening) {
    benchmark::Initialize(&argc, argv);
    veteran.emplace(app::Options{.role = sandbox::RoleKind::Veteran}, std::cout, display);
    for (const std::string_view command : opening) veteran->Execute(command);
    benchmark::RunSpecifiedBenchmarks();
    veteran.reset();
    return 0;
}

}  // namespace ombrix
