#pragma once

#include <QIcon>

namespace vell {

/// Picture `index` of the menus and tool buttons (0 .. PictureCount - 1): the desktop
/// theme's icon when it has one, else the bundled drawing. Null for -1.
QIcon Picture(int index);

/// The program's own icon.
QIcon ApplicationPicture();

/// The picture the About tab hides behind the program's icon.
QIcon HiddenPicture();

}  // namespace vell
