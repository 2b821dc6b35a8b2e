// SPDX-License-Identifier: MIT
// libFuzzer target: any bytes as the text of an input field, through ParseNumber and all sixteen
// conversions, with ".", "," or the two-byte U+066B as the separator (chosen by the input's length).
// Built with AddressSanitizer and UndefinedBehaviorSanitizer; tools/fuzz builds and runs it.
//
// What must always hold:
//  - ParseNumber never gives a NaN, and gives the same value with a blank after every character;
//  - every conversion gives a non-empty text, the oracle's text for the stored single;
//  - the sign rule of the style: InvariantPadded begins with "-" for a negative result and with a
//    space otherwise, the locale styles with "-" or with a digit or "Infinity";
//  - an InvariantPadded or LocaleDouble text, its separator put back to ".", reads back through
//    ParseNumber as the double nearest the result rounded to 15 significant digits.
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/conversions.h"
#include "tests/oracle/oracle.h"

namespace {

using ulmero::Conversion;
using ulmero::TextStyle;

constexpr std::string_view kSeparators[] = {".", ",", "\u066b"};

std::string Printable(std::string_view text) {
    std::string out;
    for (unsigned char c : text.substr(0, 200)) {
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        }
    }
    return text.size() > 200 ? out + "... (" + std::to_string(text.size()) + " bytes)" : out;
}

[[noreturn]] void Fail(const char* what, std::string_view text, std::string_view detail) {
    std::fprintf(stderr, "\nFAILED: %s\n  input \"%s\"\n  %s\n", what, Printable(text).c_str(),
                 std::string(detail).c_str());
    std::abort();
}

std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

// The double nearest a finite result rounded to 15 significant digits; +0 for a zero, which is
// written "0".
double RoundedTo15Digits(double value) {
    if (value == 0) {
        return 0;
    }
    const auto d = ulmero::oracle::RoundToDigits(value, 15);
    const std::string text =
        (d.negative ? "-" : "") + std::to_string(d.significand) + "e" + std::to_string(d.exponent - 14);
    double nearest = 0;
    std::from_chars(text.data(), text.data() + text.size(), nearest);
    return nearest;
}

std::string WithPoint(const std::string& text, std::string_view separator) {
    std::string out = text;
    if (separator != ".") {
        for (std::size_t at; (at = out.find(separator)) != std::string::npos;) {
            out.replace(at, separator.size(), ".");
        }
    }
    return out;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string_view separator = kSeparators[size % 3];

    const double read = ulmero::ParseNumber(text);
    if (std::isnan(read)) {
        Fail("ParseNumber gave a NaN", text, "");
    }
    std::string spaced;
    spaced.reserve(2 * size);
    for (char c : text) {
        spaced += c;
        spaced += ' ';
    }
    if (Bits(ulmero::ParseNumber(spaced)) != Bits(read)) {
        Fail("a blank after every character changed the value", text, "");
    }

    const float stored = ulmero::StoreAsSingle(read);
    for (Conversion c : ulmero::AllConversions()) {
        const std::string result = ulmero::Convert(c, text, separator);
        const auto expected = ulmero::oracle::Compute(c, stored);
        const std::string name(ulmero::ConversionName(c));
        if (result.empty()) {
            Fail("empty result", text, name);
        }
        const std::string oracleText = ulmero::oracle::Write(expected.style, expected.value, separator);
        if (result != oracleText) {
            Fail("result differs from the oracle's", text,
                 name + ": \"" + result + "\", oracle \"" + oracleText + "\"");
        }

        const bool negative = expected.value < 0;
        const bool signRule =
            expected.style == TextStyle::InvariantPadded
                ? result[0] == (negative ? '-' : ' ')
                : (result[0] == '-') == negative && (negative || IsDigit(result[0]) || result == "Infinity");
        if (!signRule) {
            Fail("sign rule broken", text, name + ": \"" + result + "\"");
        }

        if (expected.style != TextStyle::LocaleSingle && std::isfinite(expected.value)) {
            const double back = ulmero::ParseNumber(WithPoint(result, separator));
            if (Bits(back) != Bits(RoundedTo15Digits(expected.value))) {
                Fail("the text does not read back as the result rounded to 15 digits", text,
                     name + ": \"" + result + "\"");
            }
        }
    }
    return 0;
}
