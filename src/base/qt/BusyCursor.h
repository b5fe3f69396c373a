#pragma once

#include <QGuiApplication>

#include "base/ScopeGuard.h"

namespace vell {

/// The hourglass until the returned guard goes out of scope; a failure part-way
/// restores the cursor too.
[[nodiscard]] inline auto ShowBusyCursor() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    return ScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
}

}  // namespace vell
