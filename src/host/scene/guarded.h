#pragma once

#include <string_view>
#include <utility>

namespace ombrix {

/// Logs the exception being handled as a fault; call it from a catch block.
void ReportCurrentException(std::string_view during);

/// Runs one host call. An exception ends that call only: it is logged as a fault, and the result is false.
template <class Call>
bool Guarded(std::string_view during, Call&& call) {
    try {
        std::forward<Call>(call)();
        return true;
    } catch (...) {
        ReportCurrentException(during);
        return false;
    }
}

}  // namespace ombrix
