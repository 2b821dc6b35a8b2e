// SPDX-License-Identifier: MIT
// Every stored single, every conversion: the core against the oracle for all 2^32 bit patterns.
//
//    exhaustive_sweep                       all patterns, one thread per core
//    exhaustive_sweep --threads 8           on eight threads
//    exhaustive_sweep --from 0x3f800000 --count 0x1000000
//
// Prints a progress line as it goes; stops at the first mismatches and prints them with the bit
// pattern in hex. Exit status 0 when nothing differs.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/oracle/sweep.h"

int main(int argc, char** argv) {
    std::uint64_t from = 0;
    std::uint64_t count = std::uint64_t{1} << 32;
    ulmero::sweep::Options options;
    options.progress = true;
    for (int i = 1; i < argc; i += 2) {
        // An option without its value, or with a value that is no number, is not taken for another.
        char* end = nullptr;
        const std::uint64_t value = i + 1 < argc ? std::strtoull(argv[i + 1], &end, 0) : 0;
        const bool number = end != nullptr && end != argv[i + 1] && *end == '\0';
        if (number && std::strcmp(argv[i], "--threads") == 0) {
            options.threads = static_cast<unsigned>(value);
        } else if (number && std::strcmp(argv[i], "--from") == 0) {
            from = value;
        } else if (number && std::strcmp(argv[i], "--count") == 0) {
            count = value;
        } else {
            std::fprintf(stderr, "usage: %s [--threads N] [--from PATTERN] [--count N]\n", argv[0]);
            return 2;
        }
    }
    if (from + count > (std::uint64_t{1} << 32)) {
        count = (std::uint64_t{1} << 32) - from;
    }

    std::printf("Checking %llu single patterns from 0x%08llx, 16 conversions each\n",
                static_cast<unsigned long long>(count), static_cast<unsigned long long>(from));
    std::fflush(stdout);
    const auto mismatches = ulmero::sweep::Run(
        count, [from](std::uint64_t i) { return static_cast<std::uint32_t>(from + i); }, options);
    for (const auto& m : mismatches) {
        std::printf("MISMATCH %s\n", ulmero::sweep::Describe(m).c_str());
    }
    if (!mismatches.empty()) {
        std::printf("%zu mismatches (stopped at the first ones)\n", mismatches.size());
        return 1;
    }
    std::printf("No mismatch.\n");
    return 0;
}
