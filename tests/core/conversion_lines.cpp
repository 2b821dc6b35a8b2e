// SPDX-License-Identifier: MIT
// Prints "conversion<TAB>input<TAB>result" for a fixed list of inputs through all sixteen conversions:
// the shortest text of pseudo-random stored singles (NaNs left out: no text reads as one) and
// pseudo-random typed decimals. Every architecture must print the same bytes (tools/in-release --arch).
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "core/conversions.h"

namespace {

constexpr int kEachKind = 100000;

// Up to nine digits, the point anywhere among them or absent, one in eight negative: "3896.1", "-0.07".
std::string TypedDecimal(std::mt19937& random) {
    const unsigned digits = 1 + random() % 9;
    std::string text;
    for (unsigned i = 0; i < digits; ++i) {
        text += static_cast<char>('0' + random() % 10);
    }
    const unsigned point = random() % (digits + 1);
    if (point < digits) {
        text.insert(point, point == 0 ? "0." : ".");
    }
    if (random() % 8 == 0) {
        text.insert(0, "-");
    }
    return text;
}

} // namespace

int main() {
    std::mt19937 random(0x11e5);
    std::vector<std::string> inputs;
    for (int i = 0; i < kEachKind; ++i) {
        const std::uint32_t bits = static_cast<std::uint32_t>(random());
        if ((bits & 0x7f800000u) == 0x7f800000u && (bits & 0x007fffffu) != 0) {
            continue;
        }
        const float value = std::bit_cast<float>(bits);
        char buffer[32];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        inputs.emplace_back(buffer, end);
    }
    for (int i = 0; i < kEachKind; ++i) {
        inputs.push_back(TypedDecimal(random));
    }
    for (const std::string& input : inputs) {
        for (const ulmero::Conversion conversion : ulmero::AllConversions()) {
            const std::string result = ulmero::Convert(conversion, input, ".");
            std::printf("%.*s\t%s\t%s\n", static_cast<int>(ulmero::ConversionName(conversion).size()),
                        ulmero::ConversionName(conversion).data(), input.c_str(), result.c_str());
        }
    }
}
