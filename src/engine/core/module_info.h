/*
 * Holds the identity texts of the engine and game layers as compile-time constants. They need no
 * instance and no definition in a source file, and the views point at literals, so they stay valid
 * for the whole run. Each layer carries its own version, and changing one leaves the other as it
 * is.
 */
#pragma once

#include <string_view>

namespace ombrix {

/// Identifies the engine layer.
struct OmbrixEngineInfo {
    static constexpr std::string_view Name = "Ombrix Engine";
    static constexpr std::string_view Description = "The engine layer of the Ombrix client";
    static constexpr std::string_view Version = "1.8.03.1447";
    static constexpr std::string_view Company = "Ombrix";
    static constexpr std::string_view Author = "The Ombrix engine team";
    static constexpr std::string_view Copyright = "Copyright (c) the Ombrix authors";
};

/// Identifies the game layer.
struct GameLibInfo {
    static constexpr std::string_view Name = "Ombrix Game";
    static constexpr std::string_view Description = "The rules and screens of the Ombrix client";
    static constexpr std::string_view Version = "1.5.06.1246";
    static constexpr std::string_view Company = "Ombrix";
    static constexpr std::string_view Author = "The Ombrix game team";
    static constexpr std::string_view Copyright = "Copyright (c) the Ombrix authors";
};

}  // namespace ombrix
