// SPDX-License-Identifier: MIT
#include "ui/toolkit/shown_number.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace ulmero::toolkit {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A number as the result styles write it, in its parts: " 6.21369984302873E-05" is " ", "6", ".",
// "21369984302873", "E-05".
struct Parts {
    std::string_view lead; // spaces, then a sign if any
    std::string_view integer;
    std::string_view separator; // empty for a whole number
    std::string_view fraction;
    std::string_view exponent; // empty, or "E" with a sign and digits
};

class Scanner {
  public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    std::size_t Position() const { return pos_; }
    std::string_view Since(std::size_t start) const { return text_.substr(start, pos_ - start); }

    void Skip() { ++pos_; }
    void SkipDigits() {
        while (IsDigit(Peek())) {
            ++pos_;
        }
    }
    // One character that can separate the integer digits from the others: "." or ",", or any character
    // beyond ASCII (the Arabic "٫" of some locales) as one well-formed UTF-8 sequence.
    bool SkipSeparator() {
        const auto byte = static_cast<unsigned char>(Peek());
        if (byte == '.' || byte == ',') {
            ++pos_;
            return true;
        }
        const std::size_t length = byte >= 0xC2 && byte <= 0xDF   ? 2
                                   : byte >= 0xE0 && byte <= 0xEF ? 3
                                   : byte >= 0xF0 && byte <= 0xF4 ? 4
                                                                  : 0;
        if (length == 0 || text_.size() - pos_ < length) {
            return false;
        }
        for (std::size_t i = 1; i < length; ++i) {
            if ((static_cast<unsigned char>(text_[pos_ + i]) & 0xC0U) != 0x80U) {
                return false;
            }
        }
        pos_ += length;
        return true;
    }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

std::optional<Parts> Split(std::string_view text) {
    Parts parts;
    Scanner scan(text);
    while (scan.Peek() == ' ') {
        scan.Skip();
    }
    if (scan.Peek() == '-' || scan.Peek() == '+') {
        scan.Skip();
    }
    parts.lead = scan.Since(0);

    std::size_t start = scan.Position();
    scan.SkipDigits();
    parts.integer = scan.Since(start);
    if (parts.integer.empty()) {
        return std::nullopt;
    }
    start = scan.Position();
    if (scan.SkipSeparator()) {
        parts.separator = scan.Since(start);
        start = scan.Position();
        scan.SkipDigits();
        parts.fraction = scan.Since(start); // none in "12.", which a person may leave while editing
    }
    start = scan.Position();
    if (scan.Peek() == 'E' || scan.Peek() == 'e') {
        scan.Skip();
        if (scan.Peek() == '-' || scan.Peek() == '+') {
            scan.Skip();
        }
        const std::size_t digits = scan.Position();
        scan.SkipDigits();
        if (scan.Position() == digits) {
            return std::nullopt;
        }
        parts.exponent = scan.Since(start);
    }
    if (!scan.AtEnd()) {
        return std::nullopt;
    }
    return parts;
}

// The fewest digits after the separator that a shortened mantissa keeps: one, and as many as it takes
// to reach the first significant digit where those before the separator are all zeros.
std::size_t FewestFractionDigits(const Parts& parts) {
    if (parts.integer.find_first_not_of('0') != std::string_view::npos) {
        return 1;
    }
    const std::size_t significant = parts.fraction.find_first_not_of('0');
    return significant == std::string_view::npos ? 1 : significant + 1; // all zeros: nought it is
}

// The digits of a mantissa, the most that fit first, marked where some are left out: `first`, then the
// separator and from `rest` as many as fit, down to `fewest` of them. Empty where none fits.
std::string MostDigitsThatFit(std::string_view first, std::string_view separator, std::string_view rest,
                              std::size_t fewest, std::string_view after,
                              const std::function<bool(std::string_view)>& fits) {
    for (std::size_t kept = rest.size() + 1; kept-- > fewest;) {
        std::string shown(first);
        if (kept > 0) {
            shown.append(separator).append(rest.substr(0, kept));
        }
        if (kept < rest.size()) {
            shown.append(kLeftOut);
        }
        shown.append(after);
        if (fits(shown)) {
            return shown;
        }
    }
    return {};
}

// The value of an exponent's digits, or none beyond a million, where no number of a field is.
std::optional<long> ExponentValue(std::string_view exponent) {
    if (exponent.empty()) {
        return 0;
    }
    const bool negative = exponent[1] == '-';
    const std::string_view digits = exponent.substr(exponent[1] == '-' || exponent[1] == '+' ? 2 : 1);
    long value = 0;
    for (const char digit : digits) {
        value = value * 10 + (digit - '0');
        if (value > 1'000'000) {
            return std::nullopt;
        }
    }
    return negative ? -value : value;
}

// The same value with an exponent, as the result styles write theirs ("E+13", "E-05", "E-324"): its
// first significant digit before the separator, the others after it, trailing zeros dropped.
std::string InExponentForm(const Parts& parts, std::string_view wholeSeparator,
                           const std::function<bool(std::string_view)>& fits) {
    const std::string digits = std::string(parts.integer) + std::string(parts.fraction);
    const std::size_t first = digits.find_first_not_of('0');
    const std::optional<long> exponent = ExponentValue(parts.exponent);
    if (first == std::string::npos || !exponent) {
        return {}; // nought has no exponent form, and no field holds an exponent that long
    }
    const std::size_t last = digits.find_last_not_of('0');
    const long decimal = static_cast<long>(parts.integer.size()) - 1 - static_cast<long>(first) + *exponent;
    std::string after(parts.exponent.empty() ? "E" : parts.exponent.substr(0, 1));
    after += decimal < 0 ? '-' : '+';
    const std::string magnitude = std::to_string(decimal < 0 ? -decimal : decimal);
    after.append(magnitude.size() < 2 ? 2 - magnitude.size() : 0, '0').append(magnitude);

    const std::string_view significant = std::string_view(digits).substr(first, last - first + 1);
    const std::string head = std::string(parts.lead) + significant[0];
    const std::string_view separator = parts.separator.empty() ? wholeSeparator : parts.separator;
    return MostDigitsThatFit(head, separator, significant.substr(1), significant.size() > 1 ? 1 : 0, after, fits);
}

} // namespace

ShownNumber NumberAsShown(std::string_view text, const std::function<bool(std::string_view)>& fits,
                          std::string_view separator) {
    if (fits(text)) {
        return {ShownNumber::Way::Whole, std::string(text)};
    }
    const std::optional<Parts> parts = Split(text);
    if (!parts) {
        return {ShownNumber::Way::NotANumber, std::string(text)};
    }
    if (!parts->fraction.empty()) {
        const std::string head = std::string(parts->lead) + std::string(parts->integer);
        std::string shown = MostDigitsThatFit(head, parts->separator, parts->fraction, FewestFractionDigits(*parts),
                                              parts->exponent, fits);
        if (!shown.empty()) {
            return {ShownNumber::Way::Shortened, shown};
        }
    }
    if (std::string shown = InExponentForm(*parts, separator, fits); !shown.empty()) {
        return {ShownNumber::Way::Shortened, shown};
    }
    return {ShownNumber::Way::Smaller, std::string(text)};
}

} // namespace ulmero::toolkit
