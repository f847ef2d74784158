#pragma once

/// Binds an event to the types it carries. Use it in `namespace ombrix`; the types need only be declared.
///
///     OMBRIX_EVENT(EventTypes::UpdateLevel);
///     OMBRIX_EVENT(EventTypes::UpdateItem, ItemUpdateType, u32);
#define OMBRIX_EVENT(event, ...)            \
    template <>                             \
    struct EventPayload<event> {            \
        using Types = Payload<__VA_ARGS__>; \
    }

namespace ombrix {

template <class... Types>
struct Payload {};

/// Left undefined, so that an event without an `OMBRIX_EVENT` line can be neither raised nor heard.
template <auto Event>
struct EventPayload;

}  // namespace ombrix
