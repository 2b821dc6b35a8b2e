// SPDX-License-Identifier: MIT
#include "tests/oracle/sweep.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <thread>
#include <unistd.h>

#include "core/conversions.h"
#include "tests/oracle/oracle.h"

namespace ulmero::sweep {

namespace {

std::string Hex(std::uint32_t bits) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08x", bits);
    return text;
}

// Hours are not padded and a fraction of a second is dropped: 3725.9 gives "1:02:05".
std::string Clock(double seconds) {
    const auto s = static_cast<long>(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
    return text;
}

} // namespace

std::optional<std::string> InputText(std::uint32_t bits) {
    const float value = std::bit_cast<float>(bits);
    if (std::isnan(value)) {
        return std::nullopt;
    }
    // 1e39 lies above the largest single, about 3.4e38, but well within a double, so it becomes an
    // infinity only when narrowed to a single.
    if (std::isinf(value)) {
        return value > 0 ? "1e39" : "-1e39";
    }
    char text[32];
    // The shortest text is only sure to come back when read straight as a single. Reading it as a
    // double and then narrowing rounds twice, so the result is tested here. to_chars writes no
    // terminator, so end marks where the text stops.
    char* end = std::to_chars(text, text + sizeof text, value).ptr;
    double read = 0;
    std::from_chars(text, end, read);
    if (std::bit_cast<std::uint32_t>(static_cast<float>(read)) != bits) {
        // Nine digits always come back: they lie far closer to the single than to the halfway points.
        end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 9).ptr;
    }
    return std::string(text, end);
}

const char* SeparatorFor(std::uint32_t bits) {
    static constexpr const char* kSeparators[] = {".", ",", "\u066b"};
    // Neighbouring patterns get different separators, and a pattern gets the same one on each run.
    // For 0x3f800000 the remainder is 2, which picks U+066B.
    return kSeparators[bits % 3];
}

std::string Describe(const Mismatch& m) {
    return Hex(m.bits) + " " + m.what + ": input \"" + m.input + "\", separator \"" + m.separator +
           "\": core gives \"" + m.got + "\", oracle \"" + m.expected + "\"";
}

void CheckPattern(std::uint32_t bits, std::vector<Mismatch>& mismatches) {
    const float stored = std::bit_cast<float>(bits);
    const char* separator = SeparatorFor(bits);
    const std::optional<std::string> text = InputText(bits);

    if (text) {
        const float readBack = StoreAsSingle(ParseNumber(*text));
        // Comparing bits, not values, tells negative zero from zero, which compare equal as
        // floats.
        if (std::bit_cast<std::uint32_t>(readBack) != bits) {
            mismatches.push_back(
                {bits, "read back", *text, separator, Hex(std::bit_cast<std::uint32_t>(readBack)), Hex(bits)});
            // The conversions would start from a different single than the oracle's, so their
            // mismatches would only repeat this one.
            return;
        }
    }
    for (Conversion conversion : AllConversions()) {
        std::string got = text ? Convert(conversion, *text, separator) : ConvertStored(conversion, stored, separator);
        std::string expected = oracle::Expected(conversion, stored, separator);
        if (got != expected) {
            mismatches.push_back({bits, std::string(ConversionName(conversion)), text.value_or("(none: NaN)"),
                                  separator, std::move(got), std::move(expected)});
        }
    }
}

// Workers claim chunks from a shared counter, so a slow chunk does not hold up the others. With
// more than one thread, pattern is called from several at once and must allow that.
std::vector<Mismatch> Run(std::uint64_t count, const std::function<std::uint32_t(std::uint64_t)>& pattern,
                          const Options& options) {
    constexpr std::uint64_t kChunk = 1 << 16;
    // Rounded up to take in a partial last chunk: 4000000 patterns make 62 chunks, the last of
    // 2304. A count of 0 makes none, and the workers end at once.
    const std::uint64_t chunks = (count + kChunk - 1) / kChunk;
    // hardware_concurrency may return 0 when the number is not known; at least one worker is
    // needed.
    const unsigned threads = options.threads != 0 ? options.threads : std::max(1u, std::thread::hardware_concurrency());

    std::atomic<std::uint64_t> nextChunk{0};
    std::atomic<std::uint64_t> checked{0};
    // Starts at the full number, not counted up by the workers, so the progress loop cannot see 0
    // before they have begun.
    std::atomic<unsigned> running{threads};
    std::atomic<bool> stop{false};
    std::mutex found;
    std::vector<Mismatch> mismatches;

    auto work = [&] {
        std::vector<Mismatch> local;
        // stop is read only between chunks, so a chunk once begun is finished. The increment is
        // atomic, so no two workers get the same chunk.
        for (std::uint64_t chunk; !stop && (chunk = nextChunk++) < chunks;) {
            const std::uint64_t first = chunk * kChunk;
            const std::uint64_t last = std::min(count, first + kChunk);
            for (std::uint64_t i = first; i < last; ++i) {
                CheckPattern(pattern(i), local);
            }
            checked += last - first;
            // Mismatches gather in the worker's own list, and the lock is taken only for a chunk
            // that has some.
            if (!local.empty()) {
                std::lock_guard lock(found);
                for (Mismatch& m : local) {
                    if (mismatches.size() < options.maxMismatches) {
                        mismatches.push_back(std::move(m));
                    }
                }
                local.clear();
                stop = mismatches.size() >= options.maxMismatches;
            }
        }
        --running;
    };

    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) {
        pool.emplace_back(work);
    }
    if (options.progress) {
        const bool terminal = isatty(STDERR_FILENO) != 0;
        const auto interval = std::chrono::seconds(terminal ? 1 : 30);
        auto report = [&](const char* end) {
            const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            const double done = static_cast<double>(checked) / static_cast<double>(count);
            // Assumes the pace so far holds: 30 seconds for a quarter of the patterns leaves 30 *
            // 0.75 / 0.25 = 90. Before the first chunk is done there is no pace, and 0 is shown.
            const double left = done > 0 ? elapsed * (1 - done) / done : 0;
            std::fprintf(stderr, "%s%llu of %llu patterns (%.1f%%) on %u threads, %s elapsed, about %s left%s",
                         terminal ? "\r" : "", static_cast<unsigned long long>(checked.load()),
                         static_cast<unsigned long long>(count), 100 * done, threads, Clock(elapsed).c_str(),
                         Clock(left).c_str(), end);
        };
        auto last = std::chrono::steady_clock::now();
        while (running > 0) {
            // Short sleeps notice the end of the work soon, even when reports are 30 seconds
            // apart.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (std::chrono::steady_clock::now() - last >= interval) {
                last = std::chrono::steady_clock::now();
                report(terminal ? "" : "\n");
            }
        }
        report("\n");
    }
    // The workers use this function's locals by reference, so they must end before it returns.
    // After the joins, mismatches can be read without the lock.
    for (std::thread& t : pool) {
        t.join();
    }
    return mismatches;
}

} // namespace ulmero::sweep
