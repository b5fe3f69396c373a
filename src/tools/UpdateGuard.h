#pragma once

#include "text/TextControl.h"

namespace vell {

/// Suspends repainting of a control for a scope, so that a failure part-way through a
/// rebuild still resumes it. End() resumes early, where the order of the steps matters.
class UpdateGuard {
public:
    explicit UpdateGuard(TextControl& control) : control_(&control) { control_->BeginUpdate(); }
    ~UpdateGuard() { End(); }
    UpdateGuard(const UpdateGuard&) = delete;
    UpdateGuard& operator=(const UpdateGuard&) = delete;

    void End() {
        if (control_) {
            control_->EndUpdate();
            control_ = nullptr;
        }
    }

private:
    TextControl* control_;
};

}  // namespace vell
