#pragma once

#include <QApplication>

namespace vell {

class Prompts;

/// The application object. It is the top-level error handler: an exception escaping
/// any event handler or command is shown as an error message and the program goes on.
class VellApplication : public QApplication {
    Q_OBJECT
public:
    VellApplication(int& argc, char** argv, Prompts& prompts);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    Prompts& prompts_;
};

}  // namespace vell
