#pragma once

#include <QMimeData>
#include <cstddef>
#include <string>

namespace vell {

/// Plain text offered to the desktop (clipboard or primary selection) as code-page bytes
/// with CR LF breaks, and converted to Unicode with LF breaks only when a program asks
/// for it: offering a huge selection costs no conversion until someone pastes.
class SystemTextMimeData final : public QMimeData {
    Q_OBJECT

public:
    explicit SystemTextMimeData(std::string bytes);

    /// The bytes as offered, for a paste back into this program without a round trip.
    const std::string& Bytes() const { return bytes_; }

    QStringList formats() const override;
    bool hasFormat(const QString& mimeType) const override;

    /// How many times any instance has converted its text: lets tests see that offering
    /// alone converts nothing.
    static std::size_t ConversionCount();

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

private:
    std::string bytes_;
};

}  // namespace vell
