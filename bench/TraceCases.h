#ifndef BENCH_TRACECASES_H
#define BENCH_TRACECASES_H

#include "bench/HostModelWriter.h"
#include "bench/ModelGenerator.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace dtwst2 {
namespace bench {

// One generated model file whose trace must stay the same when the engine is made faster.
struct STraceCase {
    LayoutFamily family;
    std::size_t connections;
    std::uint32_t seed;
    SHostFile file;
};

// "pin-grid 50 2 kxb refuse=3 runs=unused,counterpart": every parameter of the case.
std::string traceCaseName(const STraceCase& traceCase);

// Every family at several sizes and seeds, each with six ways to run it: both flavours, with
// and without the unused-point pass, counterpart steps and refusing checkers; two runs each.
std::vector<STraceCase> traceCases();

void writeTraceCaseModel(const STraceCase& traceCase, std::ostream& out);

// The standard output of "DETWIST --trace MODEL"; status gets the program's exit status, -1
// when it could not be run.
std::string traceOf(const std::string& detwist, const std::string& modelPath, int& status);

// FNV-1a 64 of the text as 16 lower-case hexadecimal digits.
std::string traceDigest(const std::string& trace);

}  // namespace bench
}  // namespace dtwst2

#endif
