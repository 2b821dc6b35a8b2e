// SPDX-License-Identifier: MIT
#include "ui/toolkit/scale_factor.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace ulmero::toolkit::detail {

namespace {

bool IsScreenScale(bool isNumber, double factor) {
    return isNumber && std::isfinite(factor) && factor >= kSmallestScaleFactor && factor <= kLargestScaleFactor;
}

// As Qt 6.4 reads it, by QByteArray::toDouble.
bool IsUsableGlobalFactor(const char* value) {
    bool isNumber = false;
    const double factor = QByteArray(value).toDouble(&isNumber);
    return IsScreenScale(isNumber, factor);
}

// As Qt 6.4 reads it: "1.5;2" or "DP-1=1.5;HDMI-1=2".
bool AreUsableScreenFactors(const char* value) {
    const QString text = QString::fromLocal8Bit(value);
    for (const QStringView entry : QStringView(text).split(u';')) {
        if (entry.isEmpty()) {
            continue;
        }
        bool isNumber = false;
        const double factor = entry.mid(entry.lastIndexOf(u'=') + 1).toDouble(&isNumber);
        if (!IsScreenScale(isNumber, factor)) {
            return false;
        }
    }
    return true;
}

// The value between double quotes, on one line whatever it holds: a quote, a backslash and every
// control character written with a backslash.
std::string Quoted(std::string_view value) {
    std::string quoted = "\"";
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20 || byte == 0x7f) {
            constexpr char kDigits[] = "0123456789abcdef";
            quoted += "\\x";
            quoted += kDigits[byte >> 4];
            quoted += kDigits[byte & 15];
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

} // namespace

void DropUnusableScaleFactors(std::string_view program) {
    struct Variable {
        const char* name;
        bool (*isUsable)(const char*);
        const char* what;
    };
    constexpr Variable kVariables[] = {
        {"QT_SCALE_FACTOR", IsUsableGlobalFactor,
         "is not a scale factor a screen can have (a number from 0.0625 to 16)"},
        {"QT_SCREEN_SCALE_FACTORS", AreUsableScreenFactors,
         "holds a scale factor a screen cannot have (each must be a number from 0.0625 to 16)"},
    };
    const std::string name(program);
    for (const Variable& variable : kVariables) {
        const char* value = std::getenv(variable.name);
        if (value == nullptr || *value == '\0' || variable.isUsable(value)) {
            continue;
        }
        std::fprintf(stderr, "%s: %s=%s %s; %s starts as if it were not set\n", name.c_str(), variable.name,
                     Quoted(value).c_str(), variable.what, name.c_str());
        unsetenv(variable.name);
    }
}

} // namespace ulmero::toolkit::detail
