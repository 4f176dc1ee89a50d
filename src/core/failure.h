#pragma once
// A failure the operator is told of: what could not be done, and the reason that the database, the
// file system or the library gave.
#include <QString>

#include <stdexcept>

namespace tk {

class Failure : public std::runtime_error {
public:
    Failure(const QString& message, const QString& reason = QString());
    QString message() const { return message_; }
    QString reason() const { return reason_; }
    QString text() const;  // message and reason, for a message box
private:
    QString message_;
    QString reason_;
};

}  // namespace tk
