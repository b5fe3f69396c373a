#pragma once

#include <QObject>

class QSocketNotifier;

namespace vell {

/// Turns SIGTERM, SIGHUP and SIGINT into the `requested` signal, delivered by the event
/// loop once the handler that is running (a save, say) has finished: the program then
/// ends in order instead of dying in the middle of a write. One per process.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

Q_SIGNALS:
    void requested(int signalNumber);

private:
    void Drain();

    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace vell
