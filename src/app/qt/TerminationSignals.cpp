/*
 * Turns SIGTERM, SIGHUP and SIGINT into a Qt signal through a pipe. The handler writes the
 * signal's number as one byte, a socket notifier on the read end wakes the event loop, and Drain
 * empties the pipe and emits `requested`. The pipe's ends are file-scope because a handler gets no
 * object.
 */
#include "app/qt/TerminationSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace vell {

namespace {

int pipeEnds[2] = {-1, -1};

extern "C" void OnTerminationSignal(int signalNumber) {
    // Only async-signal-safe work here: the event loop does the rest.
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    (void)!::write(pipeEnds[1], &number, 1);
    errno = saved;
}

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;  // the default actions stay
    // A non-null notifier_ marks the handlers as installed; the destructor undoes nothing without
    // it.
    notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::Drain);
    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    action.sa_flags = SA_RESTART;  // a write under way goes on rather than failing
    sigemptyset(&action.sa_mask);
    for (const int number : kSignals)
        ::sigaction(number, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
    if (notifier_ == nullptr)
        return;
    for (const int number : kSignals)
        std::signal(number, SIG_DFL);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void TerminationSignals::Drain() {
    unsigned char number = 0;
    int last = 0;
    // Reads until the empty pipe fails the read, so a burst of signals gives one `requested`,
    // carrying the latest number.
    while (::read(pipeEnds[0], &number, 1) == 1)
        last = number;
    if (last != 0)
        Q_EMIT requested(last);
}

}  // namespace vell
