#pragma once

#include <utility>

#include "host/base/types.h"

namespace ombrix {

/// An object with a hand-kept count of its users. Its keeper drops it once `HasRefer` turns false.
template <class T>
class OmbrixAutoObject {
public:
    explicit OmbrixAutoObject(T object) : _object(std::move(object)) {}

    const T& value() const { return _object; }

    void AddRefer() { ++_refer; }
    void SubRefer() {
        if (_refer > 0) {
            --_refer;
        }
    }
    bool HasRefer() const { return _refer != 0; }

private:
    u32 _refer = 1;
    T _object;
};

}  // namespace ombrix
