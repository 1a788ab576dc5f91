// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <stdexcept>

// An error that a handler does not catch itself: the default error handler
// shows its message (see error_handler.h).
class AppError : public std::runtime_error {
public:
    explicit AppError(const QString& message)
        : std::runtime_error(message.toStdString())
        , message_(message) {}

    const QString& message() const { return message_; }

    static AppError unableToWrite(const QString& path) {
        return AppError(QCoreApplication::translate("AppError", "Unable to write to %1").arg(path));
    }

private:
    QString message_;
};
