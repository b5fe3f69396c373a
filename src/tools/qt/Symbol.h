#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
class QTabWidget;
class QWidget;

namespace vell {

/// Picks one character: from the grid of codes 32 to 255 or the list of control codes.
class TSymbDlg : public QDialog {
    Q_OBJECT
public:
    explicit TSymbDlg(QWidget* owner);

    /// The grid's font (the page's font, at size 10 in the window-text colour).
    void SetGridFont(const QFont& font);
    /// The chosen character: the current cell's on the Symbols tab, else the list's.
    unsigned char SelectedCode() const;

    QTabWidget* PageControl;
    QWidget* Symbols;
    QWidget* ControlCharacters;
    QTableWidget* SymbGrid;
    QLabel* Label1;
    QLabel* Label2;
    QListWidget* ControlList;
    QWidget* Panel1;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QGroupBox* GroupBox1;
    QLabel* NumLabel;
    QLabel* CharLabel;

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SymbGridClick();
    void ControlListClick();
    void PageControlChange();
    void ShowPreview(unsigned char code);
    /// Sizes the cells and the grid from the grid font's metrics.
    void SizeGrid();
};

}  // namespace vell
