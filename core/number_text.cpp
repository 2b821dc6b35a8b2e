// SPDX-License-Identifier: MIT
#include "core/number_text.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iconv.h>
#include <iterator>
#include <langinfo.h>
#include <limits>
#include <locale.h>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace ulmero {

namespace {

// Reads numbers from field text, writes results back as text, and shortens a written result until
// a caller's test accepts it. Reading tries an in-place parse first and falls back to a slower
// path that can step over blanks inside a number and settle overflow; numbers after "&" take a
// path of their own. The three public writers differ only in digits, padding and separator and
// share one formatter. Shortening splits the text into views, drops fraction digits, and then
// tries exponent form. The only state kept between calls is the last regional separator, guarded
// by a mutex.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// As if every blank had been removed.
class Reader {
  public:
    explicit Reader(std::string_view text) : text_(text) { SkipBlanks(); }

    // The end reads as '\0', which matches no digit, sign or letter, so the parsing loops stop
    // there without a length test. Callers advance only after a character has matched.
    char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    void Next() {
        ++pos_;
        SkipBlanks();
    }
    std::size_t Position() const { return pos_; }
    std::size_t BlanksSkipped() const { return blanks_; }

  private:
    void SkipBlanks() {
        while (pos_ < text_.size() && IsBlank(text_[pos_])) {
            ++pos_;
            ++blanks_;
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t blanks_ = 0;
};

int DigitValue(char c, int base) {
    int value = -1;
    if (IsDigit(c)) {
        value = c - '0';
    } else if (c >= 'a' && c <= 'f') {
        value = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
        value = c - 'A' + 10;
    }
    // One test covers both bases: '8' gives 8 and 'a' gives 10, which are refused in base 8, and
    // -1 passes through as "no digit".
    return value < base ? value : -1;
}

// 16-bit, then 32-bit two's complement, else the nearest double.
double ReadRadixNumber(Reader reader, int base) {
    const int bitsPerDigit = base == 16 ? 4 : 3;
    std::uint64_t top = 0;
    int droppedBits = 0; // below `top`
    bool droppedNonZero = false;
    for (int digit; (digit = DigitValue(reader.Peek(), base)) >= 0; reader.Next()) {
        // Another digit is shifted in only while the bits it would push out are zero. Leading
        // zeros therefore use up no room, however many there are.
        if ((top >> (64 - bitsPerDigit)) == 0) {
            top = (top << bitsPerDigit) | static_cast<std::uint64_t>(digit);
        } else {
            droppedBits += bitsPerDigit;
            droppedNonZero |= digit != 0;
            // The kept bits alone are worth at least 2^60, so this many dropped bits lie far
            // beyond the double range. Returning here also keeps the counter from overflowing on
            // very long input.
            if (droppedBits > 2048) {
                return std::numeric_limits<double>::infinity();
            }
        }
    }
    if (droppedBits == 0 && top <= 0xFFFF) {
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(top));
    }
    if (droppedBits == 0 && top <= 0xFFFFFFFF) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(top));
    }
    // `top` has at least 61 significant bits, so the dropped bits as a sticky bit keep the one rounding exact.
    if (droppedNonZero) {
        top |= 1;
    }
    // The cast does the only rounding; ldexp then changes just the exponent, or gives infinity
    // when the result is too large.
    return std::ldexp(static_cast<double>(top), droppedBits);
}

// Overflow when the leading digit is at or above the units.
struct DecimalShape {
    std::int64_t integerDigits = 0;
    std::int64_t leadingZeros = 0;
    std::int64_t exponent = 0; // saturated at +-kExponentLimit
    static constexpr std::int64_t kExponentLimit = std::int64_t{1} << 40;

    bool IsLarge() const {
        // The power of ten of the first significant digit: "250" gives 2, "0.5" gives -1 and
        // "0.001" gives -3. With the exponent added, "0.001e400" comes to 397 and is large, while
        // "0.001e-400" comes to -403 and is not.
        const std::int64_t leading = integerDigits > 0 ? integerDigits - 1 : -(leadingZeros + 1);
        return leading + exponent >= 0;
    }
};

// Two passes: the first finds where the number ends and notes its magnitude, the second hands a
// blank-free copy or the original characters to std::from_chars. Text without a digit, such as "-"
// or ".", gives 0.
double ReadDecimalNumber(std::string_view text, Reader reader) {
    const std::size_t start = reader.Position();
    const std::size_t blanksBefore = reader.BlanksSkipped();
    const char sign = reader.Peek();
    if (sign == '-' || sign == '+') {
        reader.Next();
    }

    DecimalShape shape;
    bool anyDigit = false;
    bool significant = false;
    for (; IsDigit(reader.Peek()); reader.Next()) {
        anyDigit = true;
        significant |= reader.Peek() != '0';
        // Counting starts at the first non-zero digit, so "007" has one integer digit and zeros in
        // front do not make a number look large.
        shape.integerDigits += significant ? 1 : 0;
    }
    if (reader.Peek() == '.') {
        reader.Next();
        for (; IsDigit(reader.Peek()); reader.Next()) {
            anyDigit = true;
            if (!significant && reader.Peek() == '0') {
                ++shape.leadingZeros;
            }
            significant |= reader.Peek() != '0';
        }
    }
    if (!anyDigit) {
        return 0;
    }
    std::size_t end = reader.Position();
    std::size_t blanksInside = reader.BlanksSkipped() - blanksBefore;

    if (reader.Peek() == 'e' || reader.Peek() == 'E') {
        // The exponent is tried on a copy. In "12e" or "12e+x" no digit follows, so the end found
        // before the letter stands and the value is 12.
        Reader exponent = reader;
        exponent.Next();
        const bool negative = exponent.Peek() == '-';
        if (negative || exponent.Peek() == '+') {
            exponent.Next();
        }
        if (IsDigit(exponent.Peek())) {
            for (; IsDigit(exponent.Peek()); exponent.Next()) {
                // Accumulation stops once the limit is reached. The value then stays below ten
                // times the limit plus ten, which fits 64 bits.
                if (shape.exponent < DecimalShape::kExponentLimit) {
                    shape.exponent = shape.exponent * 10 + (exponent.Peek() - '0');
                }
            }
            shape.exponent = negative ? -shape.exponent : shape.exponent;
            end = exponent.Position();
            blanksInside = exponent.BlanksSkipped() - blanksBefore;
        }
    }
    // Reader has already stepped over blanks behind the number, so they are taken back out of both
    // the length and the count. In "1 2 abc" the end moves from 4 to 3 and the count from 2 to 1,
    // leaving "1 2".
    while (end > start && IsBlank(text[end - 1])) {
        --end;
        --blanksInside;
    }

    std::string_view number = text.substr(start, end - start);
    // Declared outside the block because `number` may become a view into it and is read until the
    // parse is done.
    std::string compact;
    if (blanksInside > 0) {
        compact.reserve(number.size() - blanksInside);
        for (char c : number) {
            if (!IsBlank(c)) {
                compact.push_back(c);
            }
        }
        number = compact;
    }
    if (number.front() == '+') { // std::from_chars takes only "-"
        number.remove_prefix(1);
    }

    double value = 0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)ptr;
    // std::from_chars reports overflow and underflow with the same code and leaves the value
    // alone, so the recorded shape decides between infinity and zero. The sign is applied to
    // either, which makes "-1e-999" a negative zero.
    if (ec == std::errc::result_out_of_range) {
        value = shape.IsLarge() ? std::numeric_limits<double>::infinity() : 0.0;
        value = sign == '-' ? -value : value;
    }
    return value;
}

// What may carry a number on after a blank, as in "1 2", "1 .5" or "1 e5". Signs are absent
// because one counts only at the start or right after the exponent letter.
bool CanContinueNumber(char c) {
    return IsDigit(c) || c == '.' || c == 'e' || c == 'E';
}

// Blank-free numbers, read in place.
bool ReadUnbrokenDecimalNumber(std::string_view text, std::size_t start, double& value) {
    std::size_t pos = start;
    const bool negative = pos < text.size() && text[pos] == '-';
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        ++pos;
    }
    // std::from_chars also reads "inf" and "nan", which are no numbers here.
    if (pos == text.size() || !(IsDigit(text[pos]) || text[pos] == '.')) {
        return false;
    }
    const char* const last = text.data() + text.size();
    double read = 0;
    const auto [end, ec] = std::from_chars(text.data() + pos, last, read);
    // Out-of-range input is left to the slow path as well, which knows whether it was too large or
    // too small.
    if (ec != std::errc{}) {
        return false;
    }
    const char* next = end;
    while (next != last && IsBlank(*next)) {
        ++next;
    }
    // "12 abc" is settled as 12, but "1 2" must go on to become 12, and the unfinished exponent in
    // "1e +5" may still be completed after the blank.
    if (next != last && CanContinueNumber(*next)) {
        return false;
    }
    value = negative ? -read : read;
    return true;
}

// "E+07"/"E-324"; returns its end.
char* WriteExponent(char* out, char letter, long exponent) {
    *out++ = letter;
    *out++ = exponent < 0 ? '-' : '+';
    // Negating in unsigned arithmetic keeps even the smallest long defined. Writes at least two
    // digits; the caller's buffer needs room for the letter, the sign and up to 20 digits.
    const unsigned long magnitude = exponent < 0 ? 0UL - static_cast<unsigned long>(exponent) : exponent;
    if (magnitude >= 100) {
        return std::to_chars(out, out + 20, magnitude).ptr;
    }
    *out++ = static_cast<char>('0' + magnitude / 10);
    *out++ = static_cast<char>('0' + magnitude % 10);
    return out;
}

std::string Write(double value, int digits, bool padded, std::string_view separator) {
    // Replaces -0 by +0, so no sign is written and the padded style puts its space in front.
    if (value == 0) {
        value = 0;
    }
    // The space takes the place of the minus sign, so a negative padded number has none.
    const bool lead = padded && !std::signbit(value);
    if (!std::isfinite(value)) {
        if (std::isnan(value)) {
            return padded ? " NaN" : "NaN";
        }
        return std::string(lead ? " " : "") + (value < 0 ? "-Infinity" : "Infinity");
    }
    // At most 24 characters ("-1.23456789012345e-308").
    char text[1 + 24];
    text[0] = ' ';
    char* const first = text + (lead ? 1 : 0);
    // The general format drops trailing zeros and turns to an exponent below 1e-4 or once the
    // rounded value needs more than `digits` integer digits: with 7 digits, 1e7 becomes "1e+07".
    char* const last = std::to_chars(first, std::end(text), value, std::chars_format::general, digits).ptr;
    const std::ptrdiff_t length = last - first;
    // The exponent has two or three digits, so the 'e' can only be 4 or 5 places from the end. In
    // "6.21e-05" it is at 8 - 4 = 4. The rewritten exponent has the same width, so `last` stays
    // right; the test for e > 0 keeps short texts such as "5" from being indexed before their
    // start.
    for (std::ptrdiff_t e : {length - 4, length - 5}) {
        if (e > 0 && first[e] == 'e') {
            const long magnitude = e == length - 4
                                       ? (first[e + 2] - '0') * 10 + (first[e + 3] - '0')
                                       : (first[e + 2] - '0') * 100 + (first[e + 3] - '0') * 10 + (first[e + 4] - '0');
            WriteExponent(first + e, 'E', first[e + 1] == '-' ? -magnitude : magnitude);
        }
    }
    char* const point = std::find(first, last, '.');
    if (point == last || separator == ".") {
        return std::string(text, last);
    }
    // A one-byte separator overwrites the point in place; one of another length, such as the two
    // bytes of U+066B, needs a rebuilt string.
    if (separator.size() == 1) {
        *point = separator[0];
        return std::string(text, last);
    }
    std::string written;
    written.reserve(static_cast<std::size_t>(last - text) - 1 + separator.size());
    written.append(text, point).append(separator).append(point + 1, last);
    return written;
}

// Empty when iconv cannot convert. iconv, not _NL_NUMERIC_DECIMAL_POINT_WC: POSIX, and it
// reports bytes outside the charset.
std::string ToUtf8(const char* bytes, const char* codeset) {
    const iconv_t converter = iconv_open("UTF-8", codeset);
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return {};
    }
    std::string input(bytes);
    char* in = input.data();
    std::size_t inLeft = input.size();
    std::string utf8;
    bool failed = false;
    // iconv advances `in` and lowers `inLeft` itself, so a full buffer just means another turn.
    while (inLeft > 0 && !failed) {
        char buffer[64];
        char* out = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
        utf8.append(buffer, out);
        // A turn that wrote nothing would loop, so E2BIG fails too.
        failed = result == static_cast<std::size_t>(-1) && (errno != E2BIG || out == buffer);
    }
    iconv_close(converter);
    // Text converted before a failure is dropped, so a caller never sees half a separator.
    return failed ? std::string() : utf8;
}

// "." on any failure.
std::string LoadSeparator(const char* name) {
    locale_t locale = locale_t{};
    {
#if defined(__SANITIZE_ADDRESS__)
        // glibc's newlocale leaks a small block per call with LOCPATH set (docs/memory.md).
        const __lsan::ScopedDisabler glibcKeepsItsSearchList;
#endif
        // LC_CTYPE is loaded along with LC_NUMERIC because the separator's bytes are in the
        // locale's charset, and CODESET names it.
        locale = newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, name, locale_t{});
    }
    if (locale == locale_t{}) {
        return ".";
    }
    // Both strings belong to the locale object, so they are converted before it is freed.
    std::string separator = ToUtf8(nl_langinfo_l(RADIXCHAR, locale), nl_langinfo_l(CODESET, locale));
    freelocale(locale);
    return separator.empty() ? "." : separator;
}

// " 6.21369984302873E-05" as " ", "6", ".", "21369984302873", "E-05".
struct Parts {
    // All five parts are views into the text given to Split, which must outlive them. This one
    // takes the spaces and the sign; put back in order, the parts give the text again.
    std::string_view lead;
    std::string_view integer;
    std::string_view separator; // empty for a whole number
    std::string_view fraction;
    // Includes the letter and any sign; when not empty it holds at least one digit, which
    // ExponentValue relies on.
    std::string_view exponent;
};

// Unlike Reader it skips nothing by itself, since a written result has to match its form exactly.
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
    // ".", "," or one well-formed UTF-8 character ("٫").
    bool SkipSeparator() {
        const auto byte = static_cast<unsigned char>(Peek());
        if (byte == '.' || byte == ',') {
            ++pos_;
            return true;
        }
        // The lead byte gives the length, and the bytes after it must have the form 10xxxxxx.
        // U+066B is D9 AB: D9 means two bytes, and AB & C0 is 80. On refusal the position has not
        // moved.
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
    // "Infinity", "NaN" and ".5" end here: an integer digit is required.
    if (parts.integer.empty()) {
        return std::nullopt;
    }
    start = scan.Position();
    if (scan.SkipSeparator()) {
        parts.separator = scan.Since(start);
        start = scan.Position();
        scan.SkipDigits();
        parts.fraction = scan.Since(start); // "12." while editing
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
    // The whole text must be used up, so "1.234,5" is refused at its second separator.
    if (!scan.AtEnd()) {
        return std::nullopt;
    }
    return parts;
}

// One fraction digit, or up to the first significant one after a zero integer part.
std::size_t FewestFractionDigits(const Parts& parts) {
    if (parts.integer.find_first_not_of('0') != std::string_view::npos) {
        return 1;
    }
    const std::size_t significant = parts.fraction.find_first_not_of('0');
    return significant == std::string_view::npos ? 1 : significant + 1;
}

// Marked where cut.
std::string MostDigitsThatFit(std::string_view first, std::string_view separator, std::string_view rest,
                              std::size_t fewest, std::string_view after,
                              const std::function<bool(std::string_view)>& fits) {
    // The test comes before the decrement, so the body sees rest.size() down to `fewest`, both
    // included, and ends properly even at 0. Going downwards makes the first text accepted the
    // longest; an empty result means none was.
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

std::optional<long> ExponentValue(std::string_view exponent) {
    if (exponent.empty()) {
        return 0;
    }
    const bool negative = exponent[1] == '-';
    const std::string_view digits = exponent.substr(exponent[1] == '-' || exponent[1] == '+' ? 2 : 1);
    long value = 0;
    for (const char digit : digits) {
        value = value * 10 + (digit - '0');
        // Stopping here keeps the sum far from overflow; InExponentForm then gives up on the text.
        if (value > 1'000'000) {
            return std::nullopt;
        }
    }
    return negative ? -value : value;
}

// d.ddd…E+nn, trailing zeros dropped.
std::string InExponentForm(const Parts& parts, std::string_view wholeSeparator,
                           const std::function<bool(std::string_view)>& fits) {
    const std::string digits = std::string(parts.integer) + std::string(parts.fraction);
    const std::size_t first = digits.find_first_not_of('0');
    const std::optional<long> exponent = ExponentValue(parts.exponent);
    // A zero has no leading digit to put before the separator, so it has no exponent form here.
    if (first == std::string::npos || !exponent) {
        return {};
    }
    const std::size_t last = digits.find_last_not_of('0');
    // The first significant digit's power of ten. "0.00062137" has one integer digit and its first
    // non-zero digit at index 4, so 1 - 1 - 4 + 0 = -4 and the text becomes "6.2137E-04".
    const long decimal = static_cast<long>(parts.integer.size()) - 1 - static_cast<long>(first) + *exponent;
    char written[22];
    const char letter = parts.exponent.empty() ? 'E' : parts.exponent[0];
    const std::string after(written, WriteExponent(written, letter, decimal));

    const std::string_view significant = std::string_view(digits).substr(first, last - first + 1);
    const std::string head = std::string(parts.lead) + significant[0];
    const std::string_view separator = parts.separator.empty() ? wholeSeparator : parts.separator;
    // At least one digit stays after the separator when there are several, while a single digit is
    // written without one, as in "5E+07".
    return MostDigitsThatFit(head, separator, significant.substr(1), significant.size() > 1 ? 1 : 0, after, fits);
}

} // namespace

double ParseNumber(std::string_view text) {
    Reader reader(text);
    if (reader.Peek() == '&') {
        Reader radix = reader;
        // The lookahead steps over blanks too, so "& H 1 F" reads as 31. An "&" without one of the
        // four letters gives 0.
        radix.Next();
        const char prefix = radix.Peek();
        if (prefix == 'H' || prefix == 'h' || prefix == 'O' || prefix == 'o') {
            radix.Next();
            return ReadRadixNumber(radix, prefix == 'H' || prefix == 'h' ? 16 : 8);
        }
        return 0;
    }
    double value = 0;
    if (ReadUnbrokenDecimalNumber(text, reader.Position(), value)) {
        return value;
    }
    return ReadDecimalNumber(text, reader);
}

float StoreAsSingle(double value) {
    // Converting an out-of-range double to float is undefined in C++, so those are rounded here.
    constexpr double kLargest = std::numeric_limits<float>::max();
    constexpr double kOverflow = 0x1.ffffffp127; // halfway to 2^128
    // A NaN fails this comparison and goes through the plain cast. Just above the largest float
    // the result is that float; from the halfway point on it is infinity, as ties-to-even would
    // have it.
    if (std::fabs(value) > kLargest) {
        const float limit =
            std::fabs(value) < kOverflow ? std::numeric_limits<float>::max() : std::numeric_limits<float>::infinity();
        return std::signbit(value) ? -limit : limit;
    }
    return static_cast<float>(value);
}

std::string InvariantPadded(double value) {
    return Write(value, 15, true, ".");
}

std::string LocaleSingle(float value, std::string_view decimalSeparator) {
    return Write(value, 7, false, decimalSeparator); // the widened value rounds alike
}

std::string LocaleDouble(double value, std::string_view decimalSeparator) {
    return Write(value, 15, false, decimalSeparator);
}

std::string RegionalDecimalSeparator() {
    const char* name = nullptr;
    // The first variable that is set and not empty wins, so LC_ALL overrides the other two.
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            name = value;
            break;
        }
    }
    if (name == nullptr) {
        return ".";
    }
    // Reloaded only when the name or LOCPATH changes: glibc's newlocale leaks per call (docs/memory.md).
    const char* searchPath = std::getenv("LOCPATH");
    // Holds copies, because the pointers from getenv may not outlast a change to the environment.
    struct Loaded {
        std::string name;
        std::string searchPath;
        std::string separator;
    };
    static std::mutex mutex;
    static std::optional<Loaded> last;
    const std::lock_guard<std::mutex> lock(mutex);
    if (!last || last->name != name || last->searchPath != (searchPath != nullptr ? searchPath : "")) {
        // A failed load is kept as "." too, so an unknown locale name is not tried again on each
        // call.
        last = Loaded{name, searchPath != nullptr ? searchPath : "", LoadSeparator(name)};
    }
    // The returned copy is made while the lock is still held.
    return last->separator;
}

std::optional<std::string> NumberAsShown(std::string_view text, const std::function<bool(std::string_view)>& fits,
                                         std::string_view separator) {
    // Text that fits is returned unread, so "Infinity" passes here but gives no value once it is
    // too wide.
    if (fits(text)) {
        return std::string(text);
    }
    const std::optional<Parts> parts = Split(text);
    if (!parts) {
        return std::nullopt;
    }
    // Cutting the fraction comes first because it leaves the integer part and the exponent as they
    // are. Exponent form follows when no cut fits or there is no fraction to cut.
    if (!parts->fraction.empty()) {
        const std::string head = std::string(parts->lead) + std::string(parts->integer);
        std::string shown = MostDigitsThatFit(head, parts->separator, parts->fraction, FewestFractionDigits(*parts),
                                              parts->exponent, fits);
        if (!shown.empty()) {
            return shown;
        }
    }
    if (std::string shown = InExponentForm(*parts, separator, fits); !shown.empty()) {
        return shown;
    }
    // Nothing shorter was accepted, so the full text comes back although `fits` refused it;
    // callers cannot take a returned value as proof that it fits.
    return std::string(text);
}

} // namespace ulmero
