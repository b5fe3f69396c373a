/*
 * Picks which tab page to show after one closes, and steps between pages with wrap-around.
 */
#include "app/PageOrder.h"

namespace vell {

int PageToActivateAfterClose(int closed, int count) {
    const int left = count - 1;
    if (left <= 0)
        return -1;
    return closed <= 0 ? left - 1 : closed - 1;
}

int AdjacentPage(int current, int count, PageStep step) {
    if (count <= 0)
        return -1;
    // Adding count - 1 steps back without a negative remainder: from 0 of 4, the result is 3.
    const int delta = step == PageStep::Next ? 1 : count - 1;
    return (current + delta) % count;
}

}  // namespace vell
