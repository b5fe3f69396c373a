/*
 * Tests ScopeGuard. A guard runs its action exactly once: when its scope ends, at an explicit
 * Run(), or while an exception unwinds through it.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "base/ScopeGuard.h"

namespace vell {
namespace {

TEST(ScopeGuard, RunsOnceAtTheEndOrWhenRunEarly) {
    int runs = 0;
    {
        ScopeGuard guard([&runs] { ++runs; });
        EXPECT_EQ(runs, 0);
    }
    EXPECT_EQ(runs, 1);
    {
        ScopeGuard guard([&runs] { ++runs; });
        guard.Run();
        EXPECT_EQ(runs, 2);
        // A second Run() after the action has already run must do nothing; the check after the
        // block covers both this call and the destructor.
        guard.Run();
    }
    EXPECT_EQ(runs, 2);  // neither the second Run() nor the end runs it again
}

TEST(ScopeGuard, RunsWhenAnErrorPassesThrough) {
    int depth = 0;
    const auto work = [&depth] {
        ++depth;
        // The guard is built after the increment, so unwinding from the throw must undo it; depth
        // back at 0 proves the action ran during unwinding.
        ScopeGuard guard([&depth] { --depth; });
        throw std::runtime_error("failed part-way");
    };
    EXPECT_THROW(work(), std::runtime_error);
    EXPECT_EQ(depth, 0);
}

}  // namespace
}  // namespace vell
