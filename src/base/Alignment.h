#pragma once

namespace vell {

/// How a line sits between the margins: text in an editor, a column or line on paper.
/// The values are stored in the settings.
enum class TAlignment { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };

}  // namespace vell
