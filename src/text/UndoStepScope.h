#pragma once

#include "text/TextControl.h"

namespace vell {

/// Makes the edits of a command one undo step, however many it makes.
class UndoStepScope {
public:
    explicit UndoStepScope(TextControl& control) : control_(control) { control_.BeginUndoStep(); }
    ~UndoStepScope() { control_.EndUndoStep(); }
    UndoStepScope(const UndoStepScope&) = delete;
    UndoStepScope& operator=(const UndoStepScope&) = delete;

private:
    TextControl& control_;
};

}  // namespace vell
