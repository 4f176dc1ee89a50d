/*
 * Keeps message and reason apart for text(), while what() carries both on one line as UTF-8.
 */
#include "core/failure.h"

namespace tk {

Failure::Failure(const QString& message, const QString& reason)
    : std::runtime_error((reason.isEmpty() ? message : message + QStringLiteral(": ") + reason).toStdString()),
      message_(message), reason_(reason) {}

QString Failure::text() const { return reason_.isEmpty() ? message_ : message_ + QStringLiteral("\n\n") + reason_; }

}  // namespace tk
