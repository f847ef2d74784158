#pragma once

#include <utility>
#include <vector>

namespace ombrix {

/// How many entries a chat channel, a conversation or a guild log keeps.
constexpr size_t kHistoryLength = 30;

/// Appends an entry, pushing the oldest out of a full history.
template <class T>
void Remember(std::vector<T>& history, T entry, size_t length = kHistoryLength) {
    if (history.size() >= length) history.erase(history.begin());
    history.push_back(std::move(entry));
}

}  // namespace ombrix
