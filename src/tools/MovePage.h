#pragma once

#include <cstddef>
#include <vector>

namespace vell {

/// Moving a page needs another page to move past.
constexpr bool MovePageEnabled(std::size_t pageCount) {
    return pageCount >= 2;
}

/// The page indexes in their new order after the page at `from` moves to `to` (both
/// 0-based, `to` clamped to the last page); the others keep their relative order.
std::vector<std::size_t> MovedPageOrder(std::size_t pageCount, std::size_t from, std::size_t to);

}  // namespace vell
