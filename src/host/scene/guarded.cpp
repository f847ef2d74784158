/*
 * Rethrows the exception being handled to learn its type, then logs it.
 */
#include "host/scene/guarded.h"

#include <exception>

#include "host/base/log.h"

namespace ombrix {

void ReportCurrentException(std::string_view during) {
    try {
        // With no exception being handled, this would call `std::terminate`.
        throw;
    } catch (const std::exception& error) {
        console::Fault(fmt::format("Uncaught error in {}: {}", during, error.what()));
    } catch (...) {
        console::Fault(fmt::format("Uncaught error in {}", during));
    }
}

}  // namespace ombrix
