#include "text/qt/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "base/qt/CodePageQt.h"
#include "text/LineBreaks.h"

namespace vell {
namespace {

QString ToSystemText(std::string_view text) {
    QString out = CodePageToQString(NormalizeLineBreaks(text));
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return out;
}

std::string FromSystemText(const QString& text) {
    return NormalizeLineBreaks(QStringToCodePage(text));
}

}  // namespace

bool QtClipboard::HasText() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    return data && data->hasText();
}

std::string QtClipboard::GetText() const {
    return FromSystemText(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
}

void QtClipboard::SetText(std::string_view text) {
    QGuiApplication::clipboard()->setText(ToSystemText(text), QClipboard::Clipboard);
}

std::size_t QtClipboard::UnheldCharacters() const {
    return CountOutsideCodePage(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
}

bool QtClipboard::SupportsSelection() {
    return QGuiApplication::clipboard()->supportsSelection();
}

std::string QtClipboard::GetSelectionText() {
    return FromSystemText(QGuiApplication::clipboard()->text(QClipboard::Selection));
}

std::size_t QtClipboard::SelectionUnheldCharacters() {
    return CountOutsideCodePage(QGuiApplication::clipboard()->text(QClipboard::Selection));
}

void QtClipboard::SetSelectionText(std::string_view text) {
    if (SupportsSelection()) {
        QGuiApplication::clipboard()->setText(ToSystemText(text), QClipboard::Selection);
    }
}

}  // namespace vell
