#include "text/qt/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "text/LineBreaks.h"
#include "text/qt/CodePageQt.h"

namespace vell {
namespace {

QString ToSystemText(std::string_view text) {
    QString out = ToQString(NormalizeLineBreaks(text));
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return out;
}

std::string FromSystemText(const QString& text) {
    return NormalizeLineBreaks(FromQString(text));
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

bool QtClipboard::SupportsSelection() {
    return QGuiApplication::clipboard()->supportsSelection();
}

std::string QtClipboard::GetSelectionText() {
    return FromSystemText(QGuiApplication::clipboard()->text(QClipboard::Selection));
}

void QtClipboard::SetSelectionText(std::string_view text) {
    if (SupportsSelection()) {
        QGuiApplication::clipboard()->setText(ToSystemText(text), QClipboard::Selection);
    }
}

}  // namespace vell
