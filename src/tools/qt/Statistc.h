#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace vell {

/// Shows the character frequencies of a text.
class TStatDlg : public QDialog {
    Q_OBJECT
public:
    explicit TStatDlg(QWidget* owner);

    /// Replaces the list by these code-page lines.
    void SetEntries(const std::vector<std::string>& entries);

    QGroupBox* GroupBox2;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QListWidget* CharFreqList;
    QPushButton* btnOK;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace vell
