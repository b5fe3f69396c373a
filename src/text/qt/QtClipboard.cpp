#include "text/qt/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <utility>

#include "base/qt/CodePageQt.h"
#include "text/LineBreaks.h"
#include "text/qt/SystemTextMimeData.h"

namespace vell {
namespace {

std::string GetFrom(QClipboard::Mode mode) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
    if (!data)
        return {};
    // Our own offer pastes back as the bytes it holds; converting them to Unicode and
    // back would give the same bytes, slowly.
    if (const auto* own = qobject_cast<const SystemTextMimeData*>(data))
        return NormalizeLineBreaks(own->Bytes());
    return NormalizeLineBreaks(QStringToCodePage(data->text()));
}

// Characters the code page cannot hold; none in our own offer, which is code-page bytes.
std::size_t UnheldIn(QClipboard::Mode mode) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
    if (!data || qobject_cast<const SystemTextMimeData*>(data))
        return 0;
    return CountOutsideCodePage(data->text());
}

void OfferTo(QClipboard::Mode mode, std::string text) {
    QGuiApplication::clipboard()->setMimeData(new SystemTextMimeData(std::move(text)), mode);
}

}  // namespace

bool QtClipboard::HasText() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    return data && data->hasText();
}

std::string QtClipboard::GetText() const {
    return GetFrom(QClipboard::Clipboard);
}

void QtClipboard::SetText(std::string text) {
    OfferTo(QClipboard::Clipboard, std::move(text));
}

std::size_t QtClipboard::UnheldCharacters() const {
    return UnheldIn(QClipboard::Clipboard);
}

bool QtClipboard::SupportsSelection() {
    return QGuiApplication::clipboard()->supportsSelection();
}

std::string QtClipboard::GetSelectionText() {
    return GetFrom(QClipboard::Selection);
}

std::size_t QtClipboard::SelectionUnheldCharacters() {
    return UnheldIn(QClipboard::Selection);
}

void QtClipboard::SetSelectionText(std::string text) {
    if (SupportsSelection())
        OfferTo(QClipboard::Selection, std::move(text));
}

}  // namespace vell
