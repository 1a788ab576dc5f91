// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/profile_integer.h"

#include <cstdint>

namespace {

// Converts text to a 32-bit int in one pass from left to right. parseProfileInteger skips blanks,
// takes the base and the largest magnitude from the prefix or sign, and digits builds the value
// through digitValue. A failure at any character gives nullopt, never a partial number.
int digitValue(QChar c, int base) {
    const char16_t u = c.unicode();
    int v = -1;
    if (u >= '0' && u <= '9')
        v = u - '0';
    else if (u >= 'a' && u <= 'f')
        v = u - 'a' + 10;
    else if (u >= 'A' && u <= 'F')
        v = u - 'A' + 10;
    // Letters count only in base 16: 'A' gives 10, which base 10 refuses.
    return v < base ? v : -1;
}

// Accumulates digits while the value stays within limit.
std::optional<std::uint64_t> digits(QStringView text, int base, std::uint64_t limit) {
    if (text.isEmpty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const QChar c : text) {
        const int d = digitValue(c, base);
        if (d < 0)
            return std::nullopt;
        value = value * base + d;
        // Checking after each digit keeps value small enough that the next multiplication cannot
        // overflow 64 bits.
        if (value > limit)
            return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<int> parseProfileInteger(const QString& text) {
    QStringView rest(text);
    while (!rest.isEmpty() && (rest.front() == u' ' || rest.front() == u'\t'))
        rest = rest.mid(1);

    // Hex is a 32-bit pattern, so $FFFFFFFF is -1.
    const qsizetype prefix = rest.startsWith(u'$')                         ? 1
                             : rest.startsWith(u"0x", Qt::CaseInsensitive) ? 2
                                                                           : 0;
    // Tested before the sign, so "-0x1F" goes the decimal way and fails at 'x'.
    if (prefix > 0) {
        const auto value = digits(rest.mid(prefix), 16, 0xFFFFFFFFu);
        if (!value)
            return std::nullopt;
        return static_cast<int>(static_cast<std::uint32_t>(*value));
    }

    bool negative = false;
    if (rest.startsWith(u'+') || rest.startsWith(u'-')) {
        negative = rest.front() == u'-';
        rest = rest.mid(1);
    }
    // The negative range reaches one further, so -2147483648 parses but 2147483648 does not.
    const auto value = digits(rest, 10, negative ? 2147483648u : 2147483647u);
    if (!value)
        return std::nullopt;
    return negative ? static_cast<int>(-static_cast<std::int64_t>(*value))
                    : static_cast<int>(*value);
}
