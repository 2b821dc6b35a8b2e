// SPDX-License-Identifier: MIT
// Checks the core against the oracle for stored singles given by their bit patterns: the input text
// for each pattern must read back as exactly that single, and every conversion of it must give the
// oracle's text. Shared by the sampled sweep in the test suite and the exhaustive one.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ulmero::sweep {

// A decimal text that reads back (through ParseNumber and the store step) as the single with these
// bits: the shortest text that the standard library's own reading takes back to it through a double,
// nine significant digits where the shortest one does not ("7.038531e-26" is the double halfway
// between two singles, and stored as the even one), "1e39" and "-1e39" for the infinities.
// None for the NaN patterns: no text reads as a NaN.
std::optional<std::string> InputText(std::uint32_t bits);

// The decimal separator a pattern is checked with: ".", "," and the two-byte U+066B in turn.
const char* SeparatorFor(std::uint32_t bits);

struct Mismatch {
    std::uint32_t bits = 0;
    std::string what; // which conversion, or "read back"
    std::string input;
    std::string separator;
    std::string got;
    std::string expected;
};
std::string Describe(const Mismatch& mismatch);

// Every check for one pattern. A NaN pattern has no input text; its conversions are run on the stored
// NaN directly, which the core writes "NaN" (" NaN" padded), as no text gives one.
void CheckPattern(std::uint32_t bits, std::vector<Mismatch>& mismatches);

struct Options {
    unsigned threads = 0;          // 0: one per core
    bool progress = false;         // a progress line on stderr as it goes
    std::size_t maxMismatches = 8; // stop once this many are found
};

// Checks pattern(i) for every i below count, spread over threads in chunks. Returns the mismatches
// found (at most maxMismatches, in no particular order across threads).
std::vector<Mismatch> Run(std::uint64_t count, const std::function<std::uint32_t(std::uint64_t)>& pattern,
                          const Options& options);

} // namespace ulmero::sweep
