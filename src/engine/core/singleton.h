#pragma once

namespace ombrix {

/// Base of the managers: one instance per type, made on first use. It is never destroyed, so managers may call one
/// another at any moment of shutdown. A constructor must not reach its own `Inst()`.
template <class T>
class OmbrixSingleton {
public:
    static T& Inst() {
        static T& instance = *new T;
        return instance;
    }

    OmbrixSingleton(const OmbrixSingleton&) = delete;
    OmbrixSingleton& operator=(const OmbrixSingleton&) = delete;

protected:
    OmbrixSingleton() = default;
    ~OmbrixSingleton() = default;
};

}  // namespace ombrix
