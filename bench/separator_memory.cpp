// SPDX-License-Identifier: MIT
// Memory over many conversions: converts "12" from kilos to pounds again and again, as the window's
// convert buttons do, and prints the resident memory of the process and the bytes in use from malloc
// after 0 conversions and after each number asked for. Every conversion reads the regional separator
// (LC_ALL, LC_NUMERIC, LANG; LOCPATH too when set): a separator read that kept memory shows as a line
// that keeps rising. tools/bench-separator runs it with and without LOCPATH.
//
//   separator_memory [CONVERSIONS...]    after 10000, 100000 and 300000 conversions unless given
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/conversions.h"

namespace {

double ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0;
}

void PrintLine(long conversions, const std::string& last) {
    const struct mallinfo2 info = mallinfo2();
    std::printf("%12ld  %10.0f  %12zu  %s\n", conversions, ResidentKiB(), info.uordblks, last.c_str());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    std::vector<long> marks;
    for (int i = 1; i < argc; ++i) {
        char* end = nullptr;
        const long mark = std::strtol(argv[i], &end, 10);
        if (end == argv[i] || *end != '\0' || mark < 0) {
            std::fprintf(stderr, "usage: %s [CONVERSIONS...]\n", argv[0]);
            return 2;
        }
        marks.push_back(mark);
    }
    if (marks.empty()) {
        marks = {10000, 100000, 300000};
    }
    const char* locpath = std::getenv("LOCPATH");
    const char* all = std::getenv("LC_ALL");
    std::printf("LC_ALL=%s LOCPATH=%s\n", all ? all : "(unset)", locpath ? locpath : "(unset)");
    std::printf("%12s  %10s  %12s  %s\n", "conversions", "RSS (KiB)", "malloc bytes", "last result");
    std::string last = ulmero::Convert(ulmero::Conversion::KilosToPounds, "12"); // the first load
    long done = 0;
    PrintLine(done, last);
    for (const long mark : marks) {
        for (; done < mark; ++done) {
            last = ulmero::Convert(ulmero::Conversion::KilosToPounds, "12");
        }
        PrintLine(done, last);
    }
    return 0;
}
