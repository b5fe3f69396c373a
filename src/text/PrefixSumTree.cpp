/*
 * Fenwick tree over per-element counts, built in place by pushing each node's sum up to its
 * parent.
 */
#include "text/PrefixSumTree.h"

namespace vell {

void PrefixSumTree::Assign(const std::vector<std::uint64_t>& values) {
    tree_ = values;
    const std::size_t n = tree_.size();
    for (std::size_t i = 1; i <= n; ++i) {
        // ~i + 1 equals -i, so the mask keeps the lowest set bit: node 6 passes its total to node
        // 8.
        const std::size_t parent = i + (i & (~i + 1));
        if (parent <= n)
            tree_[parent - 1] += tree_[i - 1];
    }
}

void PrefixSumTree::Add(std::size_t i, std::int64_t delta) {
    for (std::size_t k = i + 1; k <= tree_.size(); k += k & (~k + 1)) {
        // A negative delta wraps modulo 2^64, so the unsigned sums still come out right.
        tree_[k - 1] += static_cast<std::uint64_t>(delta);
    }
}

std::uint64_t PrefixSumTree::PrefixSum(std::size_t i) const {
    std::uint64_t sum = 0;
    for (std::size_t k = i; k > 0; k -= k & (~k + 1))
        sum += tree_[k - 1];
    return sum;
}

std::size_t PrefixSumTree::Find(std::uint64_t t) const {
    std::size_t pos = 0;
    std::size_t step = 1;
    while (step * 2 <= tree_.size())
        step *= 2;
    for (; step > 0; step /= 2) {
        // Descends by halving powers of two and takes a node while its total fits in t; for values
        // {2,0,3} and t=2 it gives 2, skipping the empty element.
        if (pos + step <= tree_.size() && tree_[pos + step - 1] <= t) {
            pos += step;
            t -= tree_[pos - 1];
        }
    }
    return pos;
}

}  // namespace vell
