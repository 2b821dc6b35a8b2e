// SPDX-License-Identifier: MIT
#include "ui/toolkit/scale_factor.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace ulmero::toolkit::detail {

namespace {

// Checks the scaling variables of the environment before Qt reads them, and unsets those it finds
// unusable after one line on stderr. The first pass judges the global factor and the list of
// screen factors each by itself; the second multiplies what is left, together with the factor from
// the font's dots per inch, and judges the products. The second pass reads the environment again,
// so a variable dropped by the first counts there as not set. Both passes share this range test,
// whose ends are included and which refuses infinity and NaN.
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
        // Without a "=", lastIndexOf gives -1, so the entry is read from its start; "DP-1=1.5" is
        // read from index 5.
        const double factor = entry.mid(entry.lastIndexOf(u'=') + 1).toDouble(&isNumber);
        if (!IsScreenScale(isNumber, factor)) {
            return false;
        }
    }
    return true;
}

// Skips what is empty or no number, so a null or empty value gives an empty list.
std::vector<double> ScreenFactors(const char* value) {
    std::vector<double> factors;
    const QString text = QString::fromLocal8Bit(value == nullptr ? "" : value);
    for (const QStringView entry : QStringView(text).split(u';')) {
        bool isNumber = false;
        const double factor = entry.mid(entry.lastIndexOf(u'=') + 1).toDouble(&isNumber);
        if (!entry.isEmpty() && isNumber) {
            factors.push_back(factor);
        }
    }
    return factors;
}

// As Qt 6.4 reads QT_FONT_DPI, for screens without a factor: dots per inch over 96, at least 1.
double FontDpiFactor(const char* value) {
    bool isNumber = false;
    // Base 0 also takes "0x60" as 96. Then 144 gives 1.5, while 72 gives 1, not 0.75.
    const int dpi = value == nullptr ? 0 : QByteArray(value).trimmed().toInt(&isNumber, 0);
    return isNumber && dpi > 0 ? std::max(1.0, dpi / 96.0) : 1.0;
}

// On one line, control characters escaped.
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
            // Two hex digits, high half first: byte 0x1b becomes \x1b. Bytes from 0x80 up pass
            // unchanged, which keeps UTF-8 text readable.
            quoted += kDigits[byte >> 4];
            quoted += kDigits[byte & 15];
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

} // namespace

namespace {

// Usable factors may still multiply past what a screen shows (16 and 16): then all that scale go.
void DropUnshowableScale(const std::string& program) {
    const char* global = std::getenv("QT_SCALE_FACTOR");
    const char* screens = std::getenv("QT_SCREEN_SCALE_FACTORS");
    const char* fontDpi = std::getenv("QT_FONT_DPI");
    bool isNumber = false;
    const double globalFactor = global == nullptr ? 1 : QByteArray(global).toDouble(&isNumber);
    // An unset or empty variable leaves isNumber false and counts as 1.
    const double scale = isNumber ? globalFactor : 1;
    std::vector<double> perScreen = ScreenFactors(screens);
    const double fromDpi = FontDpiFactor(fontDpi);
    bool dpiCounts = perScreen.empty();
    for (double& factor : perScreen) {
        if (factor == 1) { // Qt keeps the factor of the font's dots per inch for such a screen
            factor = fromDpi;
            dpiCounts = true;
        }
    }
    if (perScreen.empty()) {
        perScreen.push_back(fromDpi);
    }
    // Ends as the product farthest from 1 by ratio among those out of range, hence the logarithms.
    // With a global factor of 4 and screens "8;16", 32 replaces 4, then 64 replaces 32.
    double worst = scale;
    for (const double factor : perScreen) {
        const double product = scale * factor;
        if (!IsScreenScale(true, product) &&
            (IsScreenScale(true, worst) || std::abs(std::log(product)) > std::abs(std::log(worst)))) {
            worst = product;
        }
    }
    if (IsScreenScale(true, worst)) {
        return;
    }
    std::vector<std::pair<const char*, const char*>> scaling;
    if (scale != 1) {
        scaling.emplace_back("QT_SCALE_FACTOR", global);
    }
    // The variable is parsed afresh because perScreen has an entry by now even where the variable
    // gives none.
    if (screens != nullptr && !ScreenFactors(screens).empty()) {
        scaling.emplace_back("QT_SCREEN_SCALE_FACTORS", screens);
    }
    if (dpiCounts && fromDpi != 1) {
        scaling.emplace_back("QT_FONT_DPI", fontDpi);
    }
    std::string named;
    for (std::size_t i = 0; i < scaling.size(); ++i) {
        // Three variables read "A, B and C", two "A and B".
        const char* joint = i + 1 == scaling.size() ? " and " : ", ";
        named += (i == 0 ? "" : joint) + std::string(scaling[i].first) + '=' + Quoted(scaling[i].second);
    }
    const bool one = scaling.size() == 1;
    std::fprintf(stderr,
                 "%s: %s %s the window %s times, which no screen can show (the scale must be from 0.0625 to 16); "
                 "%s starts as if %s not set\n",
                 program.c_str(), named.c_str(), one ? "scales" : "together scale",
                 QByteArray::number(worst, 'g', 6).constData(), program.c_str(), one ? "it were" : "they were");
    for (const auto& [variable, value] : scaling) {
        unsetenv(variable);
    }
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
    // A string_view need not end in a null character, which %s requires.
    const std::string name(program);
    for (const Variable& variable : kVariables) {
        const char* value = std::getenv(variable.name);
        // An empty value is left set without a message.
        if (value == nullptr || *value == '\0' || variable.isUsable(value)) {
            continue;
        }
        std::fprintf(stderr, "%s: %s=%s %s; %s starts as if it were not set\n", name.c_str(), variable.name,
                     Quoted(value).c_str(), variable.what, name.c_str());
        // Only after the message, since value points into the environment.
        unsetenv(variable.name);
    }
    // Must come last: the logarithms there rely on factors already known to be positive and
    // finite. It is also where QT_FONT_DPI alone is caught: 9600 gives a factor of 100.
    DropUnshowableScale(name);
}

} // namespace ulmero::toolkit::detail
