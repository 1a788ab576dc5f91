// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_filter.h"

#include <QStringList>

namespace {

// Turns "*.kmp; *.ini" into "*.kmp *.ini": Qt separates patterns by spaces, so the blanks around
// each one are trimmed first.
QString qtPatterns(const QString& windowsPatterns) {
    QStringList patterns;
    for (QString pattern : windowsPatterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        pattern = pattern.trimmed();
        if (pattern == QLatin1String("*.*"))
            pattern = QStringLiteral("*");
        if (!pattern.isEmpty())
            patterns << pattern;
    }
    // With no usable pattern the filter shows everything rather than nothing.
    return patterns.isEmpty() ? QStringLiteral("*") : patterns.join(QLatin1Char(' '));
}

} // namespace

QString qtFileFilter(const QString& windowsFilter) {
    const QStringList parts = windowsFilter.split(QLatin1Char('|'));
    QStringList filters;
    // Descriptions and patterns alternate, hence the step of two. With an odd count value() gives
    // an empty string for the missing patterns, so "Keymaps" alone becomes "Keymaps (*)".
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        const QString windowsPatterns = parts.value(i + 1).trimmed();
        if (description.isEmpty() && windowsPatterns.isEmpty())
            continue; // a trailing "|" or an empty filter
        const QString patterns = qtPatterns(windowsPatterns);
        filters << (description.isEmpty()
                        ? patterns
                        : description + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return filters.join(QStringLiteral(";;"));
}
