// SPDX-License-Identifier: MIT
// How fast Convert is, against two references run on the same texts in the same process:
//
//   floor   std::from_chars + std::to_chars alone: read the text, store the single, run the formula,
//           write the result with the conversion's precision into a std::string. No blank removal,
//           no "&H", no separator, no exponent rules: the least any implementation has to do.
//   stream  a straightforward implementation: std::istringstream >> double, then
//           std::ostringstream << setprecision, both imbued with the classic locale.
//
// After the usual Google Benchmark lines it prints one table with the three side by side and their
// ratios, and the time per byte of the long texts (256 KiB, 1 MiB, 4 MiB) to show that reading is
// linear. Targets: Convert within 1.3x of the floor, at least 5x faster than the stream baseline.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iomanip>
#include <locale>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/conversions.h"
#include "tests/oracle/oracle.h"

namespace {

using ulmero::Conversion;
using ulmero::TextStyle;

// "1." and then digits, as if a long number had been pasted in.
std::string LongNumber(std::size_t size) {
    std::string text = "1.";
    while (text.size() < size) {
        text += static_cast<char>('0' + text.size() % 10);
    }
    return text;
}

// The same with a blank after every digit, which Convert removes and the references cannot read.
std::string LongSpacedNumber(std::size_t size) {
    std::string text = "1.";
    while (text.size() < size) {
        text += static_cast<char>('0' + text.size() % 10);
        text += ' ';
    }
    text.resize(size);
    return text;
}

struct Input {
    std::string label;
    std::string text;
};

const std::vector<Input>& ShortInputs() {
    static const std::vector<Input> inputs = {
        {"1", "1"},     {"98.6", "98.6"}, {"12 kg", "12 kg"},
        {"1.1", "1.1"}, {"1e30", "1e30"}, {"1MiB", LongNumber(1 << 20)},
    };
    return inputs;
}

const std::vector<Input>& LongInputs() {
    static const std::vector<Input> inputs = {
        {"256KiB", LongNumber(256 << 10)},
        {"1MiB", LongNumber(1 << 20)},
        {"4MiB", LongNumber(4 << 20)},
        {"spaced 256KiB", LongSpacedNumber(256 << 10)},
        {"spaced 1MiB", LongSpacedNumber(1 << 20)},
        {"spaced 4MiB", LongSpacedNumber(4 << 20)},
    };
    return inputs;
}

// The formula (the oracle's plain expressions) and the precision for both references.
int DigitsOf(TextStyle style) {
    return style == TextStyle::LocaleSingle ? 7 : 15;
}

std::string Floor(Conversion conversion, std::string_view text) {
    double read = 0;
    std::from_chars(text.data(), text.data() + text.size(), read);
    const auto result = ulmero::oracle::Compute(conversion, static_cast<float>(read));
    char buffer[64];
    char* end = result.style == TextStyle::LocaleSingle
                    ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(result.value),
                                    std::chars_format::general, 7)
                          .ptr
                    : std::to_chars(buffer, buffer + sizeof buffer, result.value, std::chars_format::general, 15).ptr;
    return std::string(buffer, end);
}

std::string Stream(Conversion conversion, std::string_view text) {
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    double read = 0;
    if (!(in >> read)) {
        read = 0;
    }
    const auto result = ulmero::oracle::Compute(conversion, static_cast<float>(read));
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::setprecision(DigitsOf(result.style)) << result.value;
    return out.str();
}

// The table above is written with "."; these show what another separator costs.
struct Separator {
    std::string_view label;
    std::string_view text;
};
constexpr Separator kSeparators[] = {{"point", "."}, {"comma", ","}, {"U+066B", "\u066b"}};

std::string SeparatorName(const Separator& separator) {
    return "Convert/MilesToKilometers/98.6/" + std::string(separator.label);
}

enum class Way { Convert, Floor, Stream };
constexpr const char* kWayNames[] = {"Convert", "floor", "stream"};

void Run(benchmark::State& state, Way way, Conversion conversion, const std::string* text, std::string_view separator) {
    for (auto _ : state) {
        std::string result;
        switch (way) {
        case Way::Convert:
            result = ulmero::Convert(conversion, *text, separator);
            break;
        case Way::Floor:
            result = Floor(conversion, *text);
            break;
        case Way::Stream:
            result = Stream(conversion, *text);
            break;
        }
        benchmark::DoNotOptimize(result.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text->size()));
}

std::string Name(Way way, Conversion conversion, const Input& input) {
    return std::string(kWayNames[static_cast<int>(way)]) + "/" + std::string(ulmero::ConversionName(conversion)) + "/" +
           input.label;
}

// The console lines as usual, and every time kept for the table at the end.
class TableReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // With --benchmark_repetitions the fastest repetition stands for the benchmark: on a shared
        // machine other work only ever adds time, to either side of a comparison.
        for (const Run& run : runs) {
            if (run.error_occurred) {
                continue;
            }
            if (run.run_type == Run::RT_Iteration && !fastest_.contains(run.run_name.str())) {
                nanoseconds_[run.run_name.str()] = run.GetAdjustedCPUTime();
            } else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min") {
                fastest_.insert(run.run_name.str());
                nanoseconds_[run.run_name.str()] = run.GetAdjustedCPUTime();
            }
        }
    }
    double Get(const std::string& name) const {
        const auto found = nanoseconds_.find(name);
        return found == nanoseconds_.end() ? 0 : found->second;
    }

  private:
    std::map<std::string, double> nanoseconds_;
    std::set<std::string> fastest_;
};

void PrintTable(const TableReporter& times) {
    std::printf("\n%-20s %-8s %12s %12s %12s %14s %15s\n", "conversion", "input", "Convert ns", "floor ns", "stream ns",
                "Convert/floor", "stream/Convert");
    struct Ratios {
        std::vector<double> floor, stream; // Convert/floor and stream/Convert, one per conversion
    };
    std::vector<Ratios> perInput;
    for (const Input& input : ShortInputs()) {
        Ratios& ratios = perInput.emplace_back();
        for (Conversion c : ulmero::AllConversions()) {
            const double convert = times.Get(Name(Way::Convert, c, input));
            const double floor = times.Get(Name(Way::Floor, c, input));
            const double stream = times.Get(Name(Way::Stream, c, input));
            if (convert == 0 || floor == 0 || stream == 0) {
                continue; // left out by --benchmark_filter
            }
            ratios.floor.push_back(convert / floor);
            ratios.stream.push_back(stream / convert);
            std::printf("%-20s %-8s %12.1f %12.1f %12.1f %13.2fx %14.1fx\n",
                        std::string(ulmero::ConversionName(c)).c_str(), input.label.c_str(), convert, floor, stream,
                        convert / floor, stream / convert);
        }
    }

    // The same in short: the least, the median and the greatest ratio over the sixteen conversions.
    std::printf("\n%-8s %28s %28s\n", "input", "Convert/floor min/med/max", "stream/Convert min/med/max");
    std::size_t rows = 0;
    std::size_t nearFloor = 0;
    std::size_t beatStream = 0;
    for (std::size_t i = 0; i < perInput.size(); ++i) {
        std::vector<double>& f = perInput[i].floor;
        std::vector<double>& st = perInput[i].stream;
        if (f.empty()) {
            continue;
        }
        std::sort(f.begin(), f.end());
        std::sort(st.begin(), st.end());
        rows += f.size();
        nearFloor += static_cast<std::size_t>(std::count_if(f.begin(), f.end(), [](double r) { return r <= 1.3; }));
        beatStream += static_cast<std::size_t>(std::count_if(st.begin(), st.end(), [](double r) { return r >= 5; }));
        std::printf("%-8s %12.2fx %6.2fx %6.2fx %12.1fx %6.1fx %6.1fx\n", ShortInputs()[i].label.c_str(), f.front(),
                    f[f.size() / 2], f.back(), st.front(), st[st.size() / 2], st.back());
    }
    if (rows > 0) {
        std::printf("\nwithin 1.3x of the floor: %zu of %zu; at least 5x faster than the streams: %zu of %zu\n",
                    nearFloor, rows, beatStream, rows);
    }

    std::printf("\nlong texts, %s, ns per byte (flat means linear)\n",
                std::string(ulmero::ConversionName(Conversion::KilosToPounds)).c_str());
    std::printf("%-14s %12s %12s %12s\n", "input", "Convert", "floor", "stream");
    for (const Input& input : LongInputs()) {
        const double convert = times.Get(Name(Way::Convert, Conversion::KilosToPounds, input));
        if (convert == 0) {
            continue;
        }
        const bool spaced = input.label.starts_with("spaced");
        const double size = static_cast<double>(input.text.size());
        auto perByte = [&](Way way) {
            const double t = spaced ? 0 : times.Get(Name(way, Conversion::KilosToPounds, input));
            return t / size;
        };
        std::printf("%-14s %12.3f %12.3f %12.3f\n", input.label.c_str(), convert / size, perByte(Way::Floor),
                    perByte(Way::Stream));
    }

    std::printf("\nseparators, %s \"98.6\", ns\n",
                std::string(ulmero::ConversionName(Conversion::MilesToKilometers)).c_str());
    for (const Separator& separator : kSeparators) {
        std::printf("%-14s %12.1f\n", std::string(separator.label).c_str(), times.Get(SeparatorName(separator)));
    }
}

void Register(const std::string& name, Way way, Conversion conversion, const std::string* text,
              std::string_view separator) {
    benchmark::RegisterBenchmark(name.c_str(), Run, way, conversion, text, separator)
        ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

} // namespace

int main(int argc, char** argv) {
    for (const Input& input : ShortInputs()) {
        for (Conversion c : ulmero::AllConversions()) {
            for (Way way : {Way::Convert, Way::Floor, Way::Stream}) {
                Register(Name(way, c, input), way, c, &input.text, ".");
            }
        }
    }
    for (const Input& input : LongInputs()) {
        if (input.label == "1MiB") {
            continue; // registered with the short inputs
        }
        const bool spaced = input.label.starts_with("spaced");
        for (Way way : {Way::Convert, Way::Floor, Way::Stream}) {
            if (way == Way::Convert || !spaced) {
                Register(Name(way, Conversion::KilosToPounds, input), way, Conversion::KilosToPounds, &input.text, ".");
            }
        }
    }
    for (const Separator& separator : kSeparators) {
        Register(SeparatorName(separator), Way::Convert, Conversion::MilesToKilometers, &ShortInputs()[1].text,
                 separator.text);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    PrintTable(reporter);
    return 0;
}
