#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QFont>
#include <memory>
#include <string>
#include <vector>

#include "text/RefusedInput.h"
#include "text/TextModel.h"

class QPainter;

namespace vell {

/// A key going down or up in the control. A handler sets `handled` to swallow it.
struct MemoKeyEvent {
    int key = 0;  ///< Qt::Key
    Qt::KeyboardModifiers modifiers;
    bool handled = false;
};

/// A character about to be typed (a code-page byte; '\t' for Tab, '\r' for Enter).
/// A handler may change `ch` or set `handled` to swallow it.
struct MemoCharEvent {
    char ch = 0;
    bool handled = false;
};

struct MemoMouseEvent {
    Qt::MouseButton button = Qt::NoButton;
    Qt::KeyboardModifiers modifiers;
    QPoint pos;
};

/// The page's text control: a view and keyboard/mouse front end over a TextModel.
///
/// Our own widget rather than QPlainTextEdit: the document is code-page bytes whose
/// breaks count two characters, and the stock widget neither keeps that index model
/// nor stays responsive on files of a hundred megabytes or lines of a million
/// characters. Only the visible lines are painted.
class MemoControl : public QAbstractScrollArea, private TextModelObserver {
    Q_OBJECT
public:
    explicit MemoControl(QWidget* parent = nullptr);
    ~MemoControl() override;

    TextModel& Model() { return model_; }
    const TextModel& Model() const { return model_; }

    void SetEditorFont(const QFont& font);
    QFont EditorFont() const { return font_; }
    void SetColors(const QColor& foreground, const QColor& background);
    QColor ForegroundColor() const { return foreground_; }
    QColor BackgroundColor() const { return background_; }
    void SetWantTabs(bool want) { wantTabs_ = want; }
    bool WantTabs() const { return wantTabs_; }
    void SetHideSelection(bool hide);
    bool HideSelection() const { return hideSelection_; }
    /// Pixel width of one space in the editor font.
    int SpaceWidth() const;
    /// The visual line shown at the top of the viewport.
    std::size_t TopLine() const;
    /// Pastes the model's clipboard, or refuses the whole text (InputRefused) when the
    /// code page cannot hold some of its characters.
    void Paste();

Q_SIGNALS:
    void Changed();
    void Clicked();
    void DoubleClicked();
    void KeyDown(vell::MemoKeyEvent& event);
    void KeyPress(vell::MemoCharEvent& event);
    void KeyUp(vell::MemoKeyEvent& event);
    void MouseDown(const vell::MemoMouseEvent& event);
    void MouseUp(const vell::MemoMouseEvent& event);
    /// Right click or the context-menu key; `globalPos` is where a menu should open.
    void ContextMenuRequested(const QPoint& globalPos);
    /// Typed, pasted or dropped text was turned away: the code page cannot hold it.
    void InputRefused(const vell::RefusedInput& refused);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void scrollContentsBy(int dx, int dy) override;
    bool event(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    struct LineSpan;
    struct TextPosition {
        std::size_t index = 0;
        bool atSegmentEnd = false;  ///< shown at the end of the earlier wrapped segment
    };

    int LineHeight() const;
    /// Lines that fit wholly in the viewport (at least one).
    int VisibleLines() const;
    /// Width lines are laid out in: the wrap width, or the widest visible line.
    int AvailableWidth() const;
    int AlignmentOffset(std::size_t line) const;
    LineSpan SpanOf(std::size_t line) const;
    /// Viewport x of `index` on visual line `line`.
    int ViewX(std::size_t line, std::size_t index) const;
    TextPosition PositionAtPoint(QPoint viewportPos) const;
    /// The position nearest to line-relative x on a visual line.
    TextPosition PositionOnLine(std::size_t line, int x) const;
    QRect CaretRect() const;

    void UpdateGeometry();
    void UpdateHorizontalRange(int wanted);
    void EnsureCaretVisible();
    void RestartCaretBlink();

    void PaintLine(QPainter& painter, std::size_t line, int y, Selection selection);
    void PaintRun(QPainter& painter, const std::string& bytes, const std::vector<int>& xs,
                  std::size_t from, std::size_t to, int baseline, const QColor& color);

    bool HandleClipboardKey(QKeyEvent* event);
    /// Undo and redo keys, for when no window command took them first.
    bool HandleHistoryKey(QKeyEvent* event);
    /// A pause in typing ends the run of characters that undo takes back at once.
    void NoteTyping();
    bool HandleMovementKey(QKeyEvent* event);
    bool HandleEditKey(QKeyEvent* event);
    bool HandleTypedText(QKeyEvent* event);
    void MoveCaret(std::size_t target, bool extend, bool atSegmentEnd = false);
    void MoveVertically(long lines, bool extend);
    /// Delivers each character through KeyPress, then types what the handlers left.
    void TypeCharacters(const std::string& bytes);
    /// True (and InputRefused sent, with a beep for typing) when `text` holds characters
    /// the code page cannot hold; nothing of it is then to be inserted.
    bool RefuseUnheld(const QString& text, RefusedInput::Kind kind);
    void PublishPrimarySelection();
    void SelectWordAt(std::size_t index);

    // TextModelObserver
    void TextChanged() override;
    void SelectionChanged() override;
    void RepaintRequested() override;
    void ScrollCaretRequested() override;

    struct Private;
    std::unique_ptr<Private> d_;
    TextModel model_;
    QFont font_;
    QColor foreground_;
    QColor background_;
    bool wantTabs_ = true;
    bool hideSelection_ = false;
};

}  // namespace vell
