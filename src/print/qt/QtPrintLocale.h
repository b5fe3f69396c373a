#pragma once

#include <QLocale>

#include "print/PrintLocale.h"

namespace vell {

/// Dates, times and the decimal separator from a QLocale (the system's by default).
class QtPrintLocale final : public PrintLocale {
public:
    explicit QtPrintLocale(QLocale locale = QLocale::system()) : locale_(std::move(locale)) {}

    std::string DateTimeText(TDateTimeText kind) const override;
    char DecimalSeparator() const override;

private:
    QLocale locale_;
};

}  // namespace vell
