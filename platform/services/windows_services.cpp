#include "windows_services.h"

#include "app_error.h"

void WindowsServices::copyFileOrRaise(const QString& source, const QString& target) {
    if (!copyFile(source, target))
        throw AppError::unableToWrite(target);
}
