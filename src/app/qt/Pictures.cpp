#include "app/qt/Pictures.h"

#include <array>

#include "app/CommandTable.h"
#include "app/ProgramInfo.h"

// The pictures live in a static library: their resource must be registered by hand.
static void RegisterPictures() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(icons);
        return true;
    }();
    (void)registered;
}

namespace vell {
namespace {

// Freedesktop names in the fixed picture order. Without a theme (offscreen, hicolor)
// QIcon::fromTheme yields nothing, hence the fallbacks.
constexpr std::array<const char*, PictureCount> ThemeNames = {
    "document-new",
    "document-open",
    "document-save",
    "document-save-as",
    "document-save-all",
    "document-close",
    "document-print",
    "document-print-preview",
    "edit-undo",
    "edit-cut",
    "edit-copy",
    "edit-paste",
    "edit-find",
    "edit-find-replace",
    "go-down-search",
    "format-justify-fill",
    "folder",
    "document-open-recent",
    "system-search",
    "system-run",
    "applications-utilities",
    "x-office-calendar",
    "preferences-desktop-font",
    "accessories-text-editor",
    "application-exit",
    "edit-redo",
};

}  // namespace

QIcon Picture(int index) {
    if (index < 0 || index >= PictureCount)
        return {};
    RegisterPictures();
    const QString fallback = QStringLiteral(":/icons/%1.png").arg(index, 2, 10, QLatin1Char('0'));
    return QIcon::fromTheme(QString::fromLatin1(ThemeNames[static_cast<std::size_t>(index)]),
                            QIcon(fallback));
}

QIcon ApplicationPicture() {
    RegisterPictures();
    // The installed icon in the desktop's theme, else the one built in.
    return QIcon::fromTheme(QString::fromStdString(ApplicationId()),
                            QIcon(QStringLiteral(":/icons/vell.png")));
}

QIcon HiddenPicture() {
    RegisterPictures();
    return QIcon(QStringLiteral(":/icons/hidden.png"));
}

}  // namespace vell
