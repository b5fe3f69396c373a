/*
 * Computes a new page order by rotating one page's index from its old position to its target
 * position.
 */
#include "tools/MovePage.h"

#include <algorithm>
#include <numeric>

namespace vell {

std::vector<std::size_t> MovedPageOrder(std::size_t pageCount, std::size_t from, std::size_t to) {
    std::vector<std::size_t> order(pageCount);
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (from >= pageCount || pageCount == 0)
        return order;
    to = std::min(to, pageCount - 1);
    // Example: with five pages, moving from 1 to 3 rotates positions 1 to 3 left, giving 0 2 3 1
    // 4; moving from 3 to 1 gives 0 3 1 2 4.
    if (from < to)
        std::rotate(order.begin() + from, order.begin() + from + 1, order.begin() + to + 1);
    else if (to < from)
        std::rotate(order.begin() + to, order.begin() + from, order.begin() + from + 1);
    return order;
}

}  // namespace vell
