#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QFont>
#include <memory>

#include "text/TextModel.h"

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

private:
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
