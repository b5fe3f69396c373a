/*
 * Catches any exception that escapes event delivery and reports it through Prompts::Fail, so the
 * event loop keeps running.
 */
#include "app/qt/VellApplication.h"

#include <exception>

#include "platform/Prompts.h"

namespace vell {

VellApplication::VellApplication(int& argc, char** argv, Prompts& prompts)
    : QApplication(argc, argv), prompts_(prompts) {}

bool VellApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        prompts_.Fail(error.what());
    } catch (...) {
        prompts_.Fail("Unknown error");
    }
    // Reached only after an exception was reported; the event counts as not handled.
    return false;
}

}  // namespace vell
