#pragma once

namespace vell {

/// Index, among the pages left after closing page `closed` of `count`, of the page to
/// activate: the page before it, or the last page when the first was closed. -1 when
/// no page is left.
int PageToActivateAfterClose(int closed, int count);

enum class PageStep { Next, Previous };

/// The page after or before `current`, wrapping around at either end.
int AdjacentPage(int current, int count, PageStep step);

}  // namespace vell
