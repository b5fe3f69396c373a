#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vell {

/// A Fenwick tree of non-negative counts: point updates, prefix sums and the search
/// "which element holds running total t" in O(log n).
class PrefixSumTree {
public:
    /// Builds the tree over `values` in O(n).
    void Assign(const std::vector<std::uint64_t>& values);
    std::size_t Size() const { return tree_.size(); }
    /// Adds `delta` (may be negative in two's complement) to element i.
    void Add(std::size_t i, std::int64_t delta);
    /// Sum of elements [0, i).
    std::uint64_t PrefixSum(std::size_t i) const;
    std::uint64_t Total() const { return PrefixSum(tree_.size()); }
    /// The element i with PrefixSum(i) <= t < PrefixSum(i + 1), skipping empty elements;
    /// Size() when t >= Total().
    std::size_t Find(std::uint64_t t) const;

private:
    std::vector<std::uint64_t> tree_;  // 1-based internally: tree_[i-1] covers (i - lowbit(i), i]
};

}  // namespace vell
