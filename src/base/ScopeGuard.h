#pragma once

#include <utility>

namespace vell {

/// Runs `onExit` once: when the scope ends, or earlier at Run() where the order of the
/// steps matters. Undoes a temporary change (redrawing held back, a busy cursor, a
/// counter raised) also when an error passes through.
template <typename F>
class [[nodiscard]] ScopeGuard {
public:
    explicit ScopeGuard(F onExit) : onExit_(std::move(onExit)) {}
    ~ScopeGuard() { Run(); }
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;

    void Run() {
        if (armed_) {
            armed_ = false;
            onExit_();
        }
    }

private:
    F onExit_;
    bool armed_ = true;
};

}  // namespace vell
