/*
 * Shows and edits a TextModel as a Qt scroll-area widget. The widget is the model's observer and
 * hands it a QtClipboard. It turns keyboard, input-method, mouse, drag-and-drop and timer events
 * into model calls, and emits its own signals first so that handlers can swallow or change input.
 * UpdateGeometry passes the wrap width to the model and sets the scroll ranges from the model's
 * visual line count. Painting reads each visual line's bytes and places every glyph at the x
 * position the model computes, so painted text, clicks and the caret agree. Text is held in a
 * single-byte code page, and input with characters outside it is refused as a whole through
 * InputRefused.
 */
#include "text/qt/MemoControl.h"

#include <QApplication>
#include <QBasicTimer>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QInputMethod>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QRawFont>
#include <QScrollBar>
#include <QTimerEvent>
#include <algorithm>
#include <array>

#include "base/CodePage.h"
#include "base/qt/CodePageQt.h"
#include "text/CaretHelpers.h"
#include "text/qt/QtClipboard.h"

namespace vell {
namespace {

// Pixels between the frame and the text; the caret needs one more at the right edge.
constexpr int kMargin = 2;
// A visual line longer than this is painted only where it is visible.
constexpr std::size_t kWholeLinePaintLimit = 2048;
// Characters around the caret handed to an input method as surrounding text.
constexpr std::size_t kSurroundingContext = 512;

// Classifies by the Unicode character the byte maps to, not by the byte itself: C0 controls, DEL
// and the C1 range count. Such bytes are painted as boxes and get at least a space's advance.
bool IsControlChar(unsigned char byte) {
    const char32_t ch = CodePageToUnicode(byte);
    return ch < 0x20 || (ch >= 0x7F && ch <= 0x9F);
}

// Checks only that nothing outside `allowed` is held; it does not require any allowed modifier.
// HasOnly(NoModifier, Shift) is true, so callers that need a modifier to be present also test its
// bit.
bool HasOnly(Qt::KeyboardModifiers modifiers, Qt::KeyboardModifiers allowed) {
    // The keypad flag says where a key sits, not how it was chorded.
    return (modifiers & ~(allowed | Qt::KeypadModifier)) == 0;
}

bool IsRedoSequence(const QKeyEvent* event) {
    // Both the usual Linux key and the one many users bring from elsewhere.
    return event->matches(QKeySequence::Redo) ||
           event->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
           event->keyCombination() ==
               QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
}

// Undo in any form, plus every redo form that IsRedoSequence accepts.
bool IsHistorySequence(const QKeyEvent* event) {
    return event->matches(QKeySequence::Undo) || IsRedoSequence(event);
}

// The sequences that event() leaves to the window's shortcuts instead of claiming them for the
// control.
bool IsClipboardSequence(const QKeyEvent* event) {
    return event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut) ||
           event->matches(QKeySequence::Paste) || IsHistorySequence(event) ||
           event->matches(QKeySequence::SelectAll);
}

}  // namespace

/// A visual line: [start, end) are its characters; `hasBreak` when a CR LF follows.
struct MemoControl::LineSpan {
    std::size_t start = 0;
    std::size_t end = 0;
    // False for a segment that ends at a wrap point, and for the text's last line.
    bool hasBreak = false;
};

// Widget state kept out of the header: font data, timers, drag state and flags that defer work
// between callbacks.
struct MemoControl::Private {
    QtClipboard clipboard;
    QRawFont rawFont;
    std::array<quint32, 256> glyphs{};  // glyph of each byte in rawFont; 0 = not there
    int lineHeight = 1;
    int ascent = 0;
    int areaWidth = 0;  // width the lines are aligned in (wrap off: widest visible line)
    // Starts at -1 so that the first UpdateGeometry always hands a width to the model.
    int lastWrapWidth = -1;

    // Ticks at half the platform flash time, and each tick flips caretOn.
    QBasicTimer blinkTimer;
    bool caretOn = true;

    bool selecting = false;  // left button held after a single press
    // Set by a left press and cleared by its release, which emits Clicked. A double click clears
    // it, so the second release of a double click emits no Clicked.
    bool clickPending = false;
    // Last pointer position during a drag selection; the auto-scroll timer reselects up to it.
    QPoint dragPos;
    QBasicTimer autoScrollTimer;
    // Restarted after each typed batch. When it fires after a pause, the model's typing run ends,
    // so later typing becomes a new undo step.
    QBasicTimer typingPauseTimer;

    int goalX = -1;  // x Up and Down keep while they move
    // True only while MoveVertically moves the caret, so that SelectionChanged keeps goalX for the
    // next Up or Down.
    bool keepGoalX = false;
    // Reentrancy guard. Changing bar policies, ranges and the wrap width can call back into
    // UpdateGeometry, through model callbacks or scrollContentsBy, and the flag makes those nested
    // calls do nothing.
    bool inGeometry = false;
    // A scroll-to-caret request arrived while updates were suspended; the next RepaintRequested
    // carries it out.
    bool scrollCaretPending = false;
    bool dropCaretShown = false;
    bool primaryPending = false;  // a keyboard selection not yet offered as primary
    // Text index where dragged text would land; it is drawn as a 1-pixel marker while
    // dropCaretShown is set.
    std::size_t dropIndex = 0;
};

MemoControl::MemoControl(QWidget* parent)
    : QAbstractScrollArea(parent), d_(std::make_unique<Private>()) {
    // The observer and clipboard are set before SetEditorFont and UpdateGeometry, which trigger
    // model callbacks.
    model_.SetObserver(this);
    model_.SetClipboard(&d_->clipboard);
    setAttribute(Qt::WA_InputMethodEnabled);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAcceptDrops(true);
    foreground_ = palette().color(QPalette::Text);
    background_ = palette().color(QPalette::Base);
    verticalScrollBar()->setSingleStep(1);
    SetEditorFont(font());
    // SpaceWidth reads the model's advance table, so SetEditorFont must run before this. With a
    // 7-pixel space, tab stops fall every 56 pixels.
    model_.SetTabStopWidth(8 * SpaceWidth());
    UpdateGeometry();
}

MemoControl::~MemoControl() {
    // Unhooks the model from this widget and from the clipboard held in d_, so the model keeps no
    // pointer to them once the widget is gone.
    model_.SetObserver(nullptr);
    model_.SetClipboard(nullptr);
}

// --- Properties ---

void MemoControl::SetEditorFont(const QFont& font) {
    // Derives every metric from one font: the line height and ascent, a glyph index per byte for
    // the raw font, and the advance table the model measures with. It then re-wraps and repaints.
    font_ = font;
    // Painted positions must equal the model's, which adds single-character advances.
    font_.setKerning(false);
    setFont(font_);
    const QFontMetrics metrics(font_);
    // At least 1, because rows and visible lines are computed by dividing by it.
    d_->lineHeight = std::max(1, metrics.lineSpacing());
    d_->ascent = metrics.ascent();
    d_->rawFont = QRawFont::fromFont(font_);

    // One string with every byte value 0 to 255, converted once, so that glyphs and advances are
    // looked up per code-page character.
    std::string allBytes(256, '\0');
    for (int b = 0; b < 256; ++b)
        allBytes[static_cast<std::size_t>(b)] = static_cast<char>(b);
    const QString allChars = CodePageToQString(allBytes);
    const QList<quint32> glyphs =
        d_->rawFont.isValid() ? d_->rawFont.glyphIndexesForString(allChars) : QList<quint32>();
    const int spaceWidth = std::max(1, metrics.horizontalAdvance(QLatin1Char(' ')));
    AdvanceTable advances{};
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        // Control characters get glyph 0 because they are painted as boxes, not glyphs.
        d_->glyphs[byte] = b < glyphs.size() && !IsControlChar(byte) ? glyphs[b] : 0;
        const int advance = metrics.horizontalAdvance(allChars.at(b));
        // Control characters are shown as boxes; every character stays clickable.
        advances[byte] =
            IsControlChar(byte) || advance <= 0 ? std::max(advance, spaceWidth) : advance;
    }
    // Must precede UpdateGeometry, because the model's wrapping and visual line count depend on
    // these widths.
    model_.SetAdvances(advances);
    UpdateGeometry();
    viewport()->update();
}

void MemoControl::SetColors(const QColor& foreground, const QColor& background) {
    foreground_ = foreground;
    background_ = background;
    viewport()->update();
}

void MemoControl::SetHideSelection(bool hide) {
    // When set, the selection is painted only while the control has focus (see paintEvent).
    hideSelection_ = hide;
    viewport()->update();
}

int MemoControl::SpaceWidth() const {
    // Read from the model's table rather than the font, so it matches the model's measurements and
    // is at least 1 after SetEditorFont.
    return model_.Advances()[static_cast<unsigned char>(' ')];
}

std::size_t MemoControl::TopLine() const {
    // The vertical bar's value is the index of the first visual line shown.
    return static_cast<std::size_t>(std::max(0, verticalScrollBar()->value()));
}

// --- Geometry ---

int MemoControl::LineHeight() const {
    return d_->lineHeight;
}

int MemoControl::VisibleLines() const {
    // Counts whole lines only: a 100-pixel viewport with 16-pixel lines gives 6.
    return std::max(1, viewport()->height() / LineHeight());
}

int MemoControl::AvailableWidth() const {
    // Subtracts the margins on both sides and one pixel for a caret at the right edge: a 300-pixel
    // viewport gives 295.
    return std::max(1, viewport()->width() - 2 * kMargin - 1);
}

// Shifts a line inside areaWidth. With areaWidth 295 and a 95-pixel line, right alignment gives
// 200 and centring gives 100. A line wider than the area gets 0.
int MemoControl::AlignmentOffset(std::size_t line) const {
    switch (model_.Alignment()) {
        case TAlignment::taLeftJustify:
            return 0;
        case TAlignment::taRightJustify:
            return std::max(0, d_->areaWidth - model_.LineWidth(line));
        case TAlignment::taCenter:
            return std::max(0, (d_->areaWidth - model_.LineWidth(line)) / 2);
    }
    return 0;
}

MemoControl::LineSpan MemoControl::SpanOf(std::size_t line) const {
    LineSpan span;
    span.start = model_.LineStart(static_cast<long>(line));
    const std::size_t next = line + 1 < model_.VisualLineCount()
                                 ? model_.LineStart(static_cast<long>(line + 1))
                                 : model_.TextLength();
    const std::size_t hardEnd = model_.HardLineEnd(span.start);
    span.hasBreak = hardEnd < next;
    span.end = std::min(next, hardEnd);
    return span;
}

int MemoControl::ViewX(std::size_t line, std::size_t index) const {
    // Viewport x of an index: margin, minus the horizontal scroll, plus alignment, plus the
    // model's tab-expanded x.
    return kMargin - horizontalScrollBar()->value() + AlignmentOffset(line) +
           model_.XOfIndex(line, index);
}

MemoControl::TextPosition MemoControl::PositionAtPoint(QPoint pos) const {
    // Divides so that it rounds towards minus infinity for points above the viewport. With
    // 16-pixel lines, y = -1 gives row -1 (plain division would give 0) and y = -17 gives -2. That
    // lets a drag above the top reach earlier lines.
    const long row = pos.y() >= 0 ? pos.y() / LineHeight() : -1 - (-pos.y() - 1) / LineHeight();
    const long last = static_cast<long>(model_.VisualLineCount()) - 1;
    // Clamped to existing lines, so a point below the text lands on the last line.
    const auto line =
        static_cast<std::size_t>(std::clamp(static_cast<long>(TopLine()) + row, 0L, last));
    // Converts to x within the line; a point left of the line start is treated as x 0.
    const int x = pos.x() - kMargin + horizontalScrollBar()->value() - AlignmentOffset(line);
    return PositionOnLine(line, std::max(0, x));
}

MemoControl::TextPosition MemoControl::PositionOnLine(std::size_t line, int x) const {
    TextPosition position;
    position.index = model_.IndexAtX(line, x);
    // At the end of a wrapped segment the index is also the next segment's start; the
    // caret stays on the segment it was put on.
    position.atSegmentEnd = model_.WordWrap() && line + 1 < model_.VisualLineCount() &&
                            position.index == model_.LineStart(static_cast<long>(line + 1)) &&
                            position.index != model_.LineStart(static_cast<long>(line));
    return position;
}

// A 1-pixel caret in viewport coordinates. Its row is relative to TopLine, so a scrolled-off caret
// gives a rectangle outside the viewport, which paints nothing.
QRect MemoControl::CaretRect() const {
    const std::size_t line = model_.CaretLine();
    const long row = static_cast<long>(line) - static_cast<long>(TopLine());
    return QRect(ViewX(line, model_.CaretPos()), static_cast<int>(row) * LineHeight(), 1,
                 LineHeight());
}

// The order matters. Bar policies change the viewport width first, then the wrap width comes from
// that width, then the vertical range from the resulting visual line count, then the horizontal
// range.
void MemoControl::UpdateGeometry() {
    if (d_->inGeometry)
        return;
    d_->inGeometry = true;
    const ScrollBarMode mode = model_.ScrollBars();
    const bool vertical = mode == ScrollBarMode::Vertical || mode == ScrollBarMode::Both;
    const bool horizontal = mode == ScrollBarMode::Horizontal || mode == ScrollBarMode::Both;
    // Always on rather than as needed: a bar that comes and goes would change the wrap
    // width, which could take the bar away again.
    const Qt::ScrollBarPolicy verticalPolicy =
        vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    const Qt::ScrollBarPolicy horizontalPolicy =
        horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    // Setting a policy lays the bars out again even when it is unchanged.
    if (verticalScrollBarPolicy() != verticalPolicy)
        setVerticalScrollBarPolicy(verticalPolicy);
    if (horizontalScrollBarPolicy() != horizontalPolicy)
        setHorizontalScrollBarPolicy(horizontalPolicy);

    const int wrapWidth = AvailableWidth();
    // The model re-wraps only when the width really changes.
    if (wrapWidth != d_->lastWrapWidth) {
        d_->lastWrapWidth = wrapWidth;
        model_.SetWrapWidth(wrapWidth);
    }
    QScrollBar* bar = verticalScrollBar();
    const int count = static_cast<int>(model_.VisualLineCount());
    // The range ends where the last page is full: 100 lines with 6 visible gives 0 to 94.
    bar->setRange(0, std::max(0, count - VisibleLines()));
    bar->setPageStep(VisibleLines());
    // Keeps the current horizontal position while refreshing the range and area width.
    UpdateHorizontalRange(horizontalScrollBar()->value());
    d_->inGeometry = false;
}

// Sets the horizontal bar to `wanted`, stretching the maximum so that the value is never clamped.
// With the widest visible line at 500 and 295 pixels available, the maximum is 205; asking for 300
// raises it to 300.
void MemoControl::UpdateHorizontalRange(int wanted) {
    QScrollBar* bar = horizontalScrollBar();
    const int available = AvailableWidth();
    if (model_.WordWrap()) {
        // Under wrap, lines are aligned in the viewport width and there is nothing to scroll
        // sideways.
        d_->areaWidth = available;
        bar->setRange(0, 0);
        return;
    }
    // Only the visible lines are measured: the widest line of a huge text is unknown
    // without reading all of it. The current position always stays in range.
    int widest = 0;
    const std::size_t count = model_.VisualLineCount();
    const std::size_t top = TopLine();
    // One row more than VisibleLines, to include a partly visible bottom row.
    for (std::size_t line = top; line < count && line < top + VisibleLines() + 1; ++line)
        widest = std::max(widest, model_.LineWidth(line));
    // At least the viewport width, so that short lines are right-aligned or centred against the
    // visible area.
    d_->areaWidth = std::max(available, widest);
    const int maximum = std::max({0, widest - available, wanted});
    bar->setPageStep(available);
    bar->setSingleStep(std::max(1, SpaceWidth()));
    bar->setRange(0, maximum);
    bar->setValue(wanted);
}

void MemoControl::EnsureCaretVisible() {
    UpdateGeometry();
    const std::size_t line = model_.CaretLine();
    QScrollBar* vertical = verticalScrollBar();
    const long top = vertical->value();
    const long visible = VisibleLines();
    const long caretLine = static_cast<long>(line);
    if (caretLine < top)
        vertical->setValue(static_cast<int>(caretLine));
    else if (caretLine >= top + visible)
        vertical->setValue(static_cast<int>(caretLine - visible + 1));
    if (model_.WordWrap())
        return;
    const int x = AlignmentOffset(line) + model_.XOfIndex(line, model_.CaretPos());
    const int left = horizontalScrollBar()->value();
    const int width = AvailableWidth();
    if (x < left)
        UpdateHorizontalRange(std::max(0, x - width / 4));
    else if (x > left + width)
        UpdateHorizontalRange(x - width * 3 / 4);
}

void MemoControl::RestartCaretBlink() {
    // Shows the caret at once after any move. A flash time of 0 or less, or no focus, stops
    // blinking.
    d_->caretOn = true;
    const int flash = QApplication::cursorFlashTime();
    if (hasFocus() && flash > 0)
        d_->blinkTimer.start(flash / 2, this);
    else
        d_->blinkTimer.stop();
}

// --- Model callbacks ---

void MemoControl::TextChanged() {
    // Changed is emitted even while updates are suspended; only geometry and painting wait.
    Q_EMIT Changed();
    if (model_.UpdatesSuspended())
        return;
    UpdateGeometry();
    viewport()->update();
}

void MemoControl::SelectionChanged() {
    // Any selection change not made by an Up or Down move forgets the column that vertical moves
    // keep.
    if (!d_->keepGoalX)
        d_->goalX = -1;
    RestartCaretBlink();
    if (model_.UpdatesSuspended())
        return;
    viewport()->update();
    if (hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle | Qt::ImCursorPosition |
                                               Qt::ImAnchorPosition);
}

void MemoControl::RepaintRequested() {
    if (model_.UpdatesSuspended())
        return;
    UpdateGeometry();
    // Carries out the scroll that ScrollCaretRequested postponed during suspended updates.
    if (d_->scrollCaretPending) {
        d_->scrollCaretPending = false;
        EnsureCaretVisible();
    }
    viewport()->update();
}

void MemoControl::ScrollCaretRequested() {
    // Scrolling now would measure lines that are still changing, so the request is only
    // remembered.
    if (model_.UpdatesSuspended()) {
        d_->scrollCaretPending = true;
        return;
    }
    EnsureCaretVisible();
}

// --- Painting ---

void MemoControl::paintEvent(QPaintEvent* event) {
    // Paints only the rows that the update rectangle touches, each row being visual line TopLine +
    // row, then the caret and the drop marker on top.
    QPainter painter(viewport());
    painter.fillRect(event->rect(), background_);
    const std::size_t count = model_.VisualLineCount();
    const std::size_t top = TopLine();
    const int firstRow = std::max(0, event->rect().top() / LineHeight());
    const int lastRow = event->rect().bottom() / LineHeight();
    const Selection selection = model_.GetSelection();
    // The selection is painted when it is non-empty and either the control has focus or
    // hideSelection_ is off.
    const bool showSelection = selection.end > selection.start && (hasFocus() || !hideSelection_);
    for (int row = firstRow; row <= lastRow; ++row) {
        const std::size_t line = top + static_cast<std::size_t>(row);
        if (line >= count)
            break;
        PaintLine(painter, line, row * LineHeight(), showSelection ? selection : Selection{});
    }
    if (hasFocus() && d_->caretOn)
        painter.fillRect(CaretRect(), foreground_);
    if (d_->dropCaretShown) {
        // The drop marker is placed on the line LineOfChar gives for the drop index.
        const std::size_t line = model_.LineOfChar(d_->dropIndex);
        const long row = static_cast<long>(line) - static_cast<long>(top);
        painter.fillRect(QRect(ViewX(line, d_->dropIndex), static_cast<int>(row) * LineHeight(), 1,
                               LineHeight()),
                         foreground_);
    }
}

void MemoControl::PaintLine(QPainter& painter, std::size_t line, int y, Selection selection) {
    // Lays out the characters of one visual line at the model's x positions, fills the selection
    // behind them, and paints the text in up to three runs: before, inside and after the
    // selection.
    const LineSpan span = SpanOf(line);
    const int originX = kMargin - horizontalScrollBar()->value() + AlignmentOffset(line);
    std::size_t first = span.start;
    std::size_t last = span.end;
    // Only for lines over kWholeLinePaintLimit characters. left = -originX is the line-relative x
    // at the viewport's left edge.
    if (last - first > kWholeLinePaintLimit) {
        // A long line: only the characters between the viewport's edges (plus one at
        // each side for partly visible ones).
        const int left = -originX;
        first = model_.IndexAtX(line, std::max(0, left));
        // Steps back one character, out of any CR LF pair, so that a character cut by the left
        // edge is still painted.
        first = first > span.start ? model_.SnapIndex(first - 1, false) : first;
        last = std::min(span.end, model_.IndexAtX(line, left + viewport()->width()) + 1);
        last = std::max(first, last);
    }
    const std::string bytes = model_.TextRange(first, last - first);
    std::vector<int> xs(bytes.size() + 1);  // line-relative x of each character, and the end
    // Starts at the model's x of `first`, not 0, because tab widths depend on the distance from
    // the line's start; clipped painting therefore keeps every position unchanged.
    int x = model_.XOfIndex(line, first);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        xs[i] = x;
        x += model_.AdvanceAt(static_cast<unsigned char>(bytes[i]), x);
    }
    xs[bytes.size()] = x;

    // Turns a text index into an offset in `bytes`. A selection wholly outside the painted range
    // becomes an empty from == to pair.
    const auto clampIndex = [&](std::size_t index) {
        return std::clamp(index, first, last) - first;
    };
    const std::size_t selFrom = clampIndex(selection.start);
    const std::size_t selTo = clampIndex(selection.end);
    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    const int baseline = y + d_->ascent;
    if (selection.end > selection.start) {
        int selLeft = xs[selFrom];
        int selRight = xs[selTo];
        // A selected line break shows as a space's width after the line.
        if (span.hasBreak && selection.start <= span.end && selection.end > span.end &&
            last == span.end)
            selRight += SpaceWidth();
        if (selRight > selLeft) {
            painter.fillRect(QRect(originX + selLeft, y, selRight - selLeft, LineHeight()),
                             palette().color(group, QPalette::Highlight));
        }
    }
    // The x offsets are relative to the line's origin, so the painter is moved there and back.
    painter.translate(originX, 0);
    PaintRun(painter, bytes, xs, 0, selFrom, baseline, foreground_);
    PaintRun(painter, bytes, xs, selFrom, selTo, baseline,
             palette().color(group, QPalette::HighlightedText));
    PaintRun(painter, bytes, xs, selTo, bytes.size(), baseline, foreground_);
    painter.translate(-originX, 0);
}

void MemoControl::PaintRun(QPainter& painter, const std::string& bytes, const std::vector<int>& xs,
                           std::size_t from, std::size_t to, int baseline, const QColor& color) {
    // An empty run, such as an empty selection, draws nothing.
    if (from >= to)
        return;
    // Glyphs are placed at the model's x positions, so that what is painted is exactly
    // where clicks and the caret are computed.
    QList<quint32> glyphs;
    QList<QPointF> positions;
    glyphs.reserve(static_cast<qsizetype>(to - from));
    positions.reserve(static_cast<qsizetype>(to - from));
    painter.setPen(color);
    painter.setFont(font_);
    for (std::size_t i = from; i < to; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // Spaces and tabs have no ink; their width is already in `xs`.
        if (byte == '\t' || byte == ' ')
            continue;
        if (IsControlChar(byte)) {
            const int width = xs[i + 1] - xs[i];
            // A box inside the character's cell, from one pixel in, about two thirds of the ascent
            // tall, resting just above the baseline.
            painter.drawRect(QRect(xs[i] + 1, baseline - d_->ascent * 2 / 3, std::max(1, width - 3),
                                   d_->ascent * 2 / 3 - 1));
        } else if (d_->glyphs[byte] != 0) {
            glyphs.append(d_->glyphs[byte]);
            // y is 0 here because the whole run is drawn at the baseline below.
            positions.append(QPointF(xs[i], 0));
        } else {
            // Not in the primary font: let Qt find a fallback font for this one.
            painter.drawText(QPointF(xs[i], baseline),
                             CodePageToQString(std::string_view(&bytes[i], 1)));
        }
    }
    if (glyphs.isEmpty())
        return;
    QGlyphRun run;
    run.setRawFont(d_->rawFont);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter.drawGlyphRun(QPointF(0, baseline), run);
}

// --- Keyboard ---

bool MemoControl::event(QEvent* event) {
    // Accepting a ShortcutOverride makes Qt deliver the key as a key press instead of firing a
    // window shortcut.
    if (event->type() == QEvent::ShortcutOverride) {
        // Editing keys belong to the control even when a window shortcut uses them;
        // clipboard, undo and select-all sequences are left to the window's commands.
        auto* key = static_cast<QKeyEvent*>(event);
        if (IsClipboardSequence(key))
            return QAbstractScrollArea::event(event);
        const Qt::KeyboardModifiers mods = key->modifiers();
        bool ours = false;
        switch (key->key()) {
            case Qt::Key_Left:
            case Qt::Key_Right:
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_Home:
            case Qt::Key_End:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
            case Qt::Key_Backspace:
                // Movement keys and Backspace are claimed with any mix of Shift and Ctrl.
                ours = HasOnly(mods, Qt::ShiftModifier | Qt::ControlModifier);
                break;
            case Qt::Key_Delete:
            case Qt::Key_Return:
            case Qt::Key_Enter:
                ours = HasOnly(mods, Qt::NoModifier);
                break;
            default: {
                const QString text = key->text();
                // Printable keys with at most Shift are claimed; control characters and DEL are
                // left to shortcuts. Tab is not listed, so it takes the default branch.
                ours = HasOnly(mods, Qt::ShiftModifier) && !text.isEmpty() &&
                       text.at(0).unicode() >= 0x20 && text.at(0).unicode() != 0x7F;
                break;
            }
        }
        if (ours) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

bool MemoControl::focusNextPrevChild(bool next) {
    // With WantTabs the Tab key types a tab instead of moving the focus.
    if (wantTabs_)
        return false;
    return QAbstractScrollArea::focusNextPrevChild(next);
}

void MemoControl::keyPressEvent(QKeyEvent* event) {
    // KeyDown handlers see the key first and may swallow it. Movement and typed text scroll by
    // themselves. Clipboard and edit keys are followed by a scroll to the caret. Anything else is
    // ignored so that the parent gets it.
    MemoKeyEvent keyEvent;
    keyEvent.key = event->key();
    keyEvent.modifiers = event->modifiers();
    Q_EMIT KeyDown(keyEvent);
    if (keyEvent.handled) {
        event->accept();
        return;
    }
    // HandleTypedText drops control characters, so Return's "\r" or Tab's "\t" leaves no text and
    // goes on to HandleEditKey.
    if (HandleMovementKey(event) || HandleTypedText(event)) {
        event->accept();
        return;
    }
    if (HandleClipboardKey(event) || HandleEditKey(event)) {
        EnsureCaretVisible();
        event->accept();
        return;
    }
    event->ignore();
}

void MemoControl::keyReleaseEvent(QKeyEvent* event) {
    // A held key repeats presses; it is released once.
    if (event->isAutoRepeat()) {
        event->ignore();
        return;
    }
    // The selection is offered once the keys are let go, not at every repeat: it may be
    // the whole of a huge text.
    if (d_->primaryPending) {
        // The primary selection is offered once per keyboard selection, on the first real release.
        d_->primaryPending = false;
        PublishPrimarySelection();
    }
    MemoKeyEvent keyEvent;
    keyEvent.key = event->key();
    keyEvent.modifiers = event->modifiers();
    Q_EMIT KeyUp(keyEvent);
    // Unswallowed releases go on to the window (Alt alone opens its menu there).
    event->setAccepted(keyEvent.handled);
}

// Besides the platform sequences, accepts Ctrl+Insert, Shift+Delete and Shift+Insert. HasOnly plus
// the bit test means exactly that modifier (keypad aside).
bool MemoControl::HandleClipboardKey(QKeyEvent* event) {
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (event->matches(QKeySequence::Copy) ||
        (key == Qt::Key_Insert && HasOnly(mods, Qt::ControlModifier) &&
         (mods & Qt::ControlModifier))) {
        model_.CopyToClipboard();
        return true;
    }
    if (event->matches(QKeySequence::Cut) ||
        (key == Qt::Key_Delete && HasOnly(mods, Qt::ShiftModifier) && (mods & Qt::ShiftModifier))) {
        model_.CutToClipboard();
        return true;
    }
    if (event->matches(QKeySequence::Paste) ||
        (key == Qt::Key_Insert && HasOnly(mods, Qt::ShiftModifier) && (mods & Qt::ShiftModifier))) {
        Paste();
        return true;
    }
    if (HandleHistoryKey(event))
        return true;
    if (event->matches(QKeySequence::SelectAll)) {
        model_.SelectAll();
        // Offered as the primary selection at key release, not here.
        d_->primaryPending = true;
        return true;
    }
    return false;
}

void MemoControl::NoteTyping() {
    // Restarts on every typed batch, so the typing run ends only after a full second without
    // typing.
    constexpr int kTypingPauseMs = 1000;
    d_->typingPauseTimer.start(kTypingPauseMs, this);
}

bool MemoControl::HandleHistoryKey(QKeyEvent* event) {
    // Undo is tested before redo.
    if (event->matches(QKeySequence::Undo)) {
        model_.Undo();
        return true;
    }
    if (IsRedoSequence(event)) {
        model_.Redo();
        return true;
    }
    return false;
}

void MemoControl::MoveCaret(std::size_t target, bool extend, bool atSegmentEnd) {
    // Extending keeps the model's anchor; otherwise anchor and caret both move to the target and
    // the selection collapses.
    model_.SetSelection(extend ? model_.Anchor() : target, target, atSegmentEnd);
    EnsureCaretVisible();
    if (extend)
        d_->primaryPending = true;
}

void MemoControl::MoveVertically(long lines, bool extend) {
    // The goal x includes the alignment offset, so the caret keeps its screen column across lines
    // aligned differently. With goalX 120 and a target line offset of 50, the caret goes to x 70
    // on that line.
    const std::size_t caretLine = model_.CaretLine();
    if (d_->goalX < 0)
        d_->goalX = AlignmentOffset(caretLine) + model_.XOfIndex(caretLine, model_.CaretPos());
    const long last = static_cast<long>(model_.VisualLineCount()) - 1;
    const auto target = static_cast<std::size_t>(
        std::clamp(static_cast<long>(caretLine) + lines, 0L, std::max(0L, last)));
    const TextPosition position =
        PositionOnLine(target, std::max(0, d_->goalX - AlignmentOffset(target)));
    // Set only around MoveCaret so that the SelectionChanged it causes keeps goalX.
    d_->keepGoalX = true;
    MoveCaret(position.index, extend, position.atSegmentEnd);
    d_->keepGoalX = false;
}

bool MemoControl::HandleMovementKey(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (!HasOnly(mods, Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    const bool extend = mods & Qt::ShiftModifier;
    const bool byWord = mods & Qt::ControlModifier;
    const std::size_t caret = model_.CaretPos();
    const Selection selection = model_.GetSelection();
    // A plain Left or Right with a selection only collapses it to its start or end.
    const bool collapse = !extend && selection.end > selection.start;
    switch (event->key()) {
        case Qt::Key_Left:
            if (byWord)
                MoveCaret(model_.PreviousWordStart(caret), extend);
            else if (collapse)
                MoveCaret(selection.start, false);
            else
                MoveCaret(caret > 0 ? model_.SnapIndex(caret - 1, false) : 0, extend);
            return true;
        case Qt::Key_Right:
            if (byWord)
                MoveCaret(model_.NextWordStart(caret), extend);
            else if (collapse)
                MoveCaret(selection.end, false);
            else
                MoveCaret(std::min(model_.TextLength(), model_.SnapIndex(caret + 1, true)), extend);
            return true;
        case Qt::Key_Up:
            MoveVertically(-1, extend);
            return true;
        case Qt::Key_Down:
            MoveVertically(1, extend);
            return true;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: {
            const long page = VisibleLines();
            const long lines = event->key() == Qt::Key_PageUp ? -page : page;
            QScrollBar* bar = verticalScrollBar();
            // Scrolls the view by the same page the caret moves, so the caret keeps its row on
            // screen.
            bar->setValue(bar->value() + static_cast<int>(lines));
            MoveVertically(lines, extend);
            return true;
        }
        case Qt::Key_Home:
            // Home goes to the start of the caret's visual line; Ctrl+Home goes to the start of
            // the text.
            MoveCaret(byWord ? 0 : model_.LineStart(static_cast<long>(model_.CaretLine())), extend);
            return true;
        case Qt::Key_End: {
            if (byWord) {
                MoveCaret(model_.TextLength(), extend);
                return true;
            }
            const LineSpan span = SpanOf(model_.CaretLine());
            // At a wrap point the end index is also the next segment's start, so atSegmentEnd
            // keeps the caret at the end of this segment.
            MoveCaret(span.end, extend, /*atSegmentEnd=*/!span.hasBreak);
            return true;
        }
        default:
            return false;
    }
}

bool MemoControl::HandleEditKey(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers();
    switch (event->key()) {
        case Qt::Key_Backspace:
            if (!HasOnly(mods, Qt::ShiftModifier | Qt::ControlModifier))
                return false;
            // Ctrl+Backspace removes back to the previous word start.
            model_.DeleteBackward(/*word=*/(mods & Qt::ControlModifier) != 0);
            return true;
        case Qt::Key_Delete:
            if (!HasOnly(mods, Qt::NoModifier))
                return false;
            model_.DeleteForward();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!HasOnly(mods, Qt::ShiftModifier))
                return false;
            // Goes through TypeCharacters so that KeyPress handlers see a single CR, which becomes
            // CR LF there.
            TypeCharacters("\r");
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:  // Shift+Tab types a tab too when tabs are text
            // Without wantTabs_ the key is left unhandled for focus movement.
            if (!wantTabs_ || !HasOnly(mods, Qt::ShiftModifier))
                return false;
            TypeCharacters("\t");
            return true;
        default:
            return false;
    }
}

bool MemoControl::HandleTypedText(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers();
    // Ctrl chords give control characters and Alt chords are menu keys, but Ctrl+Alt is
    // AltGr on some layouts and types.
    const bool ctrl = mods & Qt::ControlModifier;
    const bool alt = mods & Qt::AltModifier;
    // Lets plain keys, Shift, and Ctrl+Alt (AltGr) through. Either Ctrl or Alt alone, or Meta, is
    // left to other handlers.
    if (ctrl != alt || (mods & Qt::MetaModifier))
        return false;
    QString text = event->text();
    // Keys that produce only control characters leave no text and return false so that later
    // handlers can take them.
    text.removeIf([](QChar ch) { return ch.unicode() < 0x20 || ch.unicode() == 0x7F; });
    if (text.isEmpty())
        return false;
    // Returns true even when the text is refused, so the key counts as handled.
    if (!RefuseUnheld(text, RefusedInput::Kind::Typed))
        TypeCharacters(QStringToCodePage(text));
    return true;
}

// Counts the characters that have no code-page byte. Any count above zero refuses the whole text,
// emits InputRefused and, for typing only, beeps; the caller then inserts nothing.
bool MemoControl::RefuseUnheld(const QString& text, RefusedInput::Kind kind) {
    RefusedInput refused;
    refused.kind = kind;
    refused.count = CountOutsideCodePage(text, &refused.first);
    if (refused.count == 0)
        return false;
    if (kind == RefusedInput::Kind::Typed)
        QApplication::beep();
    Q_EMIT InputRefused(refused);
    return true;
}

void MemoControl::Paste() {
    const Clipboard* clipboard = model_.GetClipboard();
    // An unheld character refuses the whole paste before the model reads the clipboard.
    if (clipboard != nullptr && clipboard->HasText()) {
        RefusedInput refused;
        refused.kind = RefusedInput::Kind::Pasted;
        refused.count = clipboard->UnheldCharacters();
        if (refused.count > 0) {
            Q_EMIT InputRefused(refused);
            return;
        }
    }
    model_.PasteFromClipboard();
}

// Offers each byte to KeyPress handlers, which may swallow it or replace its value. A kept CR
// becomes CR LF, the break form the model stores. The bytes left are inserted in one TypeText
// call, which makes them one edit.
void MemoControl::TypeCharacters(const std::string& bytes) {
    std::string typed;
    for (char byte : bytes) {
        MemoCharEvent charEvent;
        charEvent.ch = byte;
        Q_EMIT KeyPress(charEvent);
        // A handler swallows the character by flagging it or by zeroing it.
        if (charEvent.handled || charEvent.ch == '\0')
            continue;
        if (charEvent.ch == '\r')
            typed += "\r\n";
        else
            typed += charEvent.ch;
    }
    if (typed.empty())
        return;
    // False means the text limit left no room.
    if (!model_.TypeText(typed))
        QApplication::beep();
    // Restarts the typing pause even when nothing fit.
    NoteTyping();
    EnsureCaretVisible();
}

void MemoControl::inputMethodEvent(QInputMethodEvent* event) {
    if (!event->commitString().isEmpty()) {
        QString text = event->commitString();
        // Unlike HandleTypedText, tabs are kept here, since an input method commits text rather
        // than keys.
        text.removeIf([](QChar ch) { return ch.unicode() < 0x20 && ch != QLatin1Char('\t'); });
        if (!RefuseUnheld(text, RefusedInput::Kind::Typed))
            TypeCharacters(QStringToCodePage(text));
    }
    event->accept();
}

QVariant MemoControl::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
        case Qt::ImEnabled:
            return true;
        case Qt::ImHints:
            return static_cast<int>(Qt::ImhMultiLine);
        case Qt::ImFont:
            return font_;
        case Qt::ImCursorRectangle:
            // CaretRect is in viewport coordinates; the query wants widget coordinates.
            return CaretRect().translated(viewport()->pos());
        case Qt::ImSurroundingText:
        case Qt::ImCursorPosition:
        case Qt::ImAnchorPosition: {
            // A window around the caret within its visual line: a line may be huge.
            const LineSpan span = SpanOf(model_.CaretLine());
            // Reports at most 512 characters either side of the caret within its visual line. With
            // the caret at 2000 in a 5000-character line starting at 0, the window is 1488 to 2512
            // and the cursor position is 512.
            const std::size_t caret = std::clamp(model_.CaretPos(), span.start, span.end);
            const std::size_t from =
                std::max(span.start, caret > kSurroundingContext ? caret - kSurroundingContext
                                                                 : std::size_t{0});
            const std::size_t to = std::min(span.end, caret + kSurroundingContext);
            if (query == Qt::ImSurroundingText)
                return CodePageToQString(model_.TextRange(from, to - from));
            const std::size_t index =
                query == Qt::ImCursorPosition ? caret : std::clamp(model_.Anchor(), from, to);
            return static_cast<int>(index - from);
        }
        default:
            return QAbstractScrollArea::inputMethodQuery(query);
    }
}

// --- Mouse ---

void MemoControl::mousePressEvent(QMouseEvent* event) {
    // A left press places the caret, or extends with Shift, and starts a drag selection. A middle
    // press, where a primary selection exists, inserts that selection at the pointer. MouseDown is
    // emitted after the press is handled.
    const QPoint pos = event->position().toPoint();
    MemoMouseEvent mouseEvent{event->button(), event->modifiers(), pos};
    if (event->button() == Qt::LeftButton) {
        const TextPosition position = PositionAtPoint(pos);
        const bool extend = event->modifiers() & Qt::ShiftModifier;
        model_.SetSelection(extend ? model_.Anchor() : position.index, position.index,
                            position.atSegmentEnd);
        EnsureCaretVisible();
        d_->selecting = true;
        d_->clickPending = true;
        d_->dragPos = pos;
    } else if (event->button() == Qt::MiddleButton && QtClipboard::SupportsSelection()) {
        RefusedInput refused;
        refused.kind = RefusedInput::Kind::Pasted;
        refused.count = QtClipboard::SelectionUnheldCharacters();
        // Refused text inserts nothing, but handlers still get MouseDown.
        if (refused.count > 0) {
            Q_EMIT InputRefused(refused);
            Q_EMIT MouseDown(mouseEvent);
            event->accept();
            return;
        }
        const std::string text = QtClipboard::GetSelectionText();
        const std::size_t index = PositionAtPoint(pos).index;
        // The middle-button text goes in at the pointer, collapsing any selection first.
        model_.SetSelection(index, index);
        if (!text.empty() && !model_.TypeText(text))
            QApplication::beep();
    }
    Q_EMIT MouseDown(mouseEvent);
    event->accept();
}

void MemoControl::mouseMoveEvent(QMouseEvent* event) {
    // Moves only matter while a left-press drag is running.
    if (!d_->selecting || !(event->buttons() & Qt::LeftButton)) {
        event->ignore();
        return;
    }
    d_->dragPos = event->position().toPoint();
    const TextPosition position = PositionAtPoint(d_->dragPos);
    model_.SetSelection(model_.Anchor(), position.index, position.atSegmentEnd);
    if (viewport()->rect().contains(d_->dragPos)) {
        // The timer runs only while the pointer is outside the viewport and scrolls every 50 ms.
        d_->autoScrollTimer.stop();
    } else if (!d_->autoScrollTimer.isActive()) {
        d_->autoScrollTimer.start(50, this);
    }
    event->accept();
}

void MemoControl::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        d_->autoScrollTimer.stop();
        // The dragged selection is offered as primary once, when the button is released.
        if (d_->selecting)
            PublishPrimarySelection();
        d_->selecting = false;
        if (d_->clickPending) {
            d_->clickPending = false;
            Q_EMIT Clicked();
        }
    }
    Q_EMIT MouseUp(MemoMouseEvent{event->button(), event->modifiers(), pos});
    event->accept();
}

void MemoControl::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        // Replaces the caret placed by the preceding press with the word under the pointer, and
        // ends the drag that press began.
        SelectWordAt(PositionAtPoint(pos).index);
        PublishPrimarySelection();
        d_->selecting = false;
        d_->clickPending = false;
        Q_EMIT DoubleClicked();
    }
    // The button went down again: handlers see it after the double click, as they would
    // a second press.
    Q_EMIT MouseDown(MemoMouseEvent{event->button(), event->modifiers(), pos});
    event->accept();
}

// Selects the run of non-blank characters around an index within its visual line.
void MemoControl::SelectWordAt(std::size_t index) {
    const std::size_t line = model_.LineOfChar(index);
    const LineSpan span = SpanOf(line);
    // Lines over 131072 characters are not copied. The model's word starts are used instead, from
    // index + 1 so that a click on a word's first character still starts there.
    if (span.end - span.start > kWholeLinePaintLimit * 64) {
        model_.SetSelection(model_.PreviousWordStart(index + 1), model_.NextWordStart(index));
        return;
    }
    const std::string text = model_.TextRange(span.start, span.end - span.start);
    // WordAt takes a 1-based column: index 7 on a line starting at 5 gives 3. The column is read
    // back as the found word's 1-based start.
    int column = static_cast<int>(index - span.start) + 1;
    const std::string word = WordAt(text, column, WordKind::NonBlank);
    // An empty result, such as a click on a blank, leaves the caret where the press put it.
    if (word.empty())
        return;
    const std::size_t start = span.start + static_cast<std::size_t>(column - 1);
    model_.SetSelection(start, start + word.size());
}

void MemoControl::wheelEvent(QWheelEvent* event) {
    QAbstractScrollArea::wheelEvent(event);
}

void MemoControl::contextMenuEvent(QContextMenuEvent* event) {
    // A menu opened from the keyboard appears at the widget's top-left corner rather than at the
    // pointer.
    const QPoint globalPos = event->reason() == QContextMenuEvent::Mouse
                                 ? event->globalPos()
                                 : mapToGlobal(QPoint(0, 0));
    Q_EMIT ContextMenuRequested(globalPos);
    event->accept();
}

void MemoControl::timerEvent(QTimerEvent* event) {
    if (event->timerId() == d_->blinkTimer.timerId()) {
        d_->caretOn = !d_->caretOn;
        // Repaints only the caret's rectangle.
        viewport()->update(CaretRect());
    } else if (event->timerId() == d_->typingPauseTimer.timerId()) {
        d_->typingPauseTimer.stop();
        // Ends the model's typing run, so the next typing starts a new undo step.
        model_.EndTypingRun();
    } else if (event->timerId() == d_->autoScrollTimer.timerId()) {
        const QRect area = viewport()->rect();
        QScrollBar* vertical = verticalScrollBar();
        // Auto-scroll moves one line per tick vertically and, without wrap, one space width
        // horizontally.
        if (d_->dragPos.y() < area.top())
            vertical->setValue(vertical->value() - 1);
        else if (d_->dragPos.y() > area.bottom())
            vertical->setValue(vertical->value() + 1);
        if (!model_.WordWrap()) {
            QScrollBar* horizontal = horizontalScrollBar();
            if (d_->dragPos.x() < area.left())
                horizontal->setValue(horizontal->value() - SpaceWidth());
            else if (d_->dragPos.x() > area.right())
                UpdateHorizontalRange(horizontal->value() + SpaceWidth());
        }
        // The text under the pointer changed with the scroll, so the selection is extended again
        // to it.
        const TextPosition position = PositionAtPoint(d_->dragPos);
        model_.SetSelection(model_.Anchor(), position.index, position.atSegmentEnd);
    } else {
        QAbstractScrollArea::timerEvent(event);
    }
}

void MemoControl::PublishPrimarySelection() {
    // Only a non-empty selection replaces the primary selection.
    if (QtClipboard::SupportsSelection() && model_.SelLength() > 0)
        QtClipboard::SetSelectionText(model_.SelText());
}

// --- Drag and drop: text only; dropped files belong to the window ---

void MemoControl::dragEnterEvent(QDragEnterEvent* event) {
    // Dragged URLs and drags without text are ignored so that the window can take files.
    if (event->mimeData()->hasUrls() || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

void MemoControl::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData()->hasUrls() || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    d_->dropCaretShown = true;
    // Marks the index the drop would insert at; paintEvent draws the marker.
    d_->dropIndex = PositionAtPoint(event->position().toPoint()).index;
    viewport()->update();
    event->acceptProposedAction();
}

void MemoControl::dragLeaveEvent(QDragLeaveEvent* event) {
    d_->dropCaretShown = false;
    viewport()->update();
    event->accept();
}

void MemoControl::dropEvent(QDropEvent* event) {
    d_->dropCaretShown = false;
    // The drop marker is cleared first, whether or not the drop is accepted.
    if (event->mimeData()->hasUrls() || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    if (RefuseUnheld(event->mimeData()->text(), RefusedInput::Kind::Dropped)) {
        // Not accepted, so that a move leaves the text where it came from.
        viewport()->update();
        event->ignore();
        return;
    }
    const std::size_t index = PositionAtPoint(event->position().toPoint()).index;
    // Inserts at the drop point as typing would: undoable, and within the text limit.
    model_.SetSelection(index, index);
    if (!model_.TypeText(QStringToCodePage(event->mimeData()->text())))
        QApplication::beep();
    // Focus follows the drop so that typing can continue there.
    setFocus(Qt::MouseFocusReason);
    event->acceptProposedAction();
}

// --- Focus, size, scrolling ---

void MemoControl::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // The caret shows at once and starts blinking.
    RestartCaretBlink();
    viewport()->update();
}

void MemoControl::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    d_->blinkTimer.stop();
    // Ends any drag, since the release may go to another widget.
    d_->selecting = false;
    d_->autoScrollTimer.stop();
    viewport()->update();
}

void MemoControl::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // A new size changes the wrap width and the number of visible lines.
    UpdateGeometry();
}

void MemoControl::scrollContentsBy(int /*dx*/, int dy) {
    // Lines keep no pixel cache: alignment and the visible x-range depend on the
    // position, so the viewport is painted afresh.
    if (dy != 0 && !d_->inGeometry && !model_.WordWrap()) {
        d_->inGeometry = true;
        UpdateHorizontalRange(horizontalScrollBar()->value());
        d_->inGeometry = false;
    }
    viewport()->update();
}

}  // namespace vell
