#pragma once

#include <functional>
#include <string_view>

// The host's console. Any thread may write to it.
namespace ombrix::console {

enum class Level {
    Info,
    Warning,
    Error,  ///< A failure that the program expects and survives: a lost link, a damaged file.
    Fault,  ///< A mistake in code or content: an uncaught exception, a failed `Find`, a missing sprite or text.
};

void Write(Level level, std::string_view text);

inline void Info(std::string_view text) {
    Write(Level::Info, text);
}

inline void Warning(std::string_view text) {
    Write(Level::Warning, text);
}

inline void Error(std::string_view text) {
    Write(Level::Error, text);
}

/// The game goes on after a fault; a test or a scripted run fails.
inline void Fault(std::string_view text) {
    Write(Level::Fault, text);
}

/// Takes the console's lines, in place of standard error, for as long as it lives. Every living capture sees every
/// line. The sink runs under the console's lock.
class Capture {
public:
    using Sink = std::function<void(Level, std::string_view)>;

    explicit Capture(Sink sink);
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

private:
    Sink _sink;
};

}  // namespace ombrix::console
