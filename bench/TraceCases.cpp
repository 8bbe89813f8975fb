/*
 * Lays out a fixed grid of generated models and ways to run them, and reduces the trace of a run
 * to a short digest. A case from traceCases() is written out by writeTraceCaseModel(); traceOf()
 * then runs the program on the path of such a file, and traceDigest() condenses what it printed. A
 * case holds only parameters, so its model is generated anew on each write.
 */
#include "bench/TraceCases.h"

#include <sys/wait.h>

#include <cstdio>
#include <iomanip>
#include <sstream>

namespace dtwst2 {
namespace bench {

namespace {

// The runs of a case: its own options first, then once more with the unused-point pass
// turned over, over the model the first run left.
SHostFile hostFile(const std::string& flavour, bool useUnusedPoints, bool useCounterpartSteps,
                   unsigned refuseHash)
{
    return SHostFile{flavour,
                     {SHostRun{useUnusedPoints, useCounterpartSteps},
                      SHostRun{!useUnusedPoints, useCounterpartSteps}},
                     refuseHash};
}

std::string runName(const SHostRun& run)
{
    std::string name = run.useUnusedPoints ? "unused" : "plain";
    return run.useCounterpartSteps ? name + "+counterpart" : name;
}

// A path as one word of a shell command.
std::string shellWord(const std::string& text)
{
    // Within single quotes only the quote itself is special to the shell, so each one closes the
    // word, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
    std::string quoted = "'";
    for (char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

}  // namespace

// A case with counterpart steps that starts without the unused-point pass ends in
// "runs=plain+counterpart,unused+counterpart".
std::string traceCaseName(const STraceCase& traceCase)
{
    std::ostringstream name;
    name << familyName(traceCase.family) << ' ' << traceCase.connections << ' ' << traceCase.seed
         << ' ' << traceCase.file.flavour << " refuse=" << traceCase.file.refuseHash << " runs=";
    for (std::size_t i = 0; i < traceCase.file.runs.size(); ++i) {
        name << (i == 0 ? "" : ",") << runName(traceCase.file.runs[i]);
    }
    return name.str();
}

std::vector<STraceCase> traceCases()
{
    const SHostFile files[] = {
        hostFile("fpga", false, false, 0), hostFile("fpga", true, false, 0),
        hostFile("fpga", false, true, 5),  hostFile("fpga", true, true, 7),
        hostFile("kxb", false, false, 0),  hostFile("kxb", true, false, 3),
    };
    // Each family gives 3 sizes * 2 seeds * 6 files = 36 cases, with the file varying fastest.
    std::vector<STraceCase> cases;
    for (LayoutFamily family : allFamilies()) {
        for (std::size_t connections : {12, 50, 150}) {
            for (std::uint32_t seed : {1, 2}) {
                for (const SHostFile& file : files) {
                    cases.push_back(STraceCase{family, connections, seed, file});
                }
            }
        }
    }
    return cases;
}

void writeTraceCaseModel(const STraceCase& traceCase, std::ostream& out)
{
    writeHostModel(generateModel(traceCase.family, traceCase.connections, traceCase.seed),
                   traceCase.file, out);
}

std::string traceOf(const std::string& detwist, const std::string& modelPath, int& status)
{
    const std::string command = shellWord(detwist) + " --trace " + shellWord(modelPath);
    FILE* output = popen(command.c_str(), "r");
    if (output == nullptr) {
        status = -1;
        return std::string();
    }
    std::string trace;
    char buffer[65536];
    std::size_t read = 0;
    // Reads to the end of the output before closing; closing early could cut the program off in
    // mid-write.
    while ((read = std::fread(buffer, 1, sizeof buffer, output)) > 0) {
        trace.append(buffer, read);
    }
    const int waited = pclose(output);
    // WEXITSTATUS has a meaning only after a normal exit, so WIFEXITED is asked first; a failed
    // wait also gives -1.
    status = waited != -1 && WIFEXITED(waited) ? WEXITSTATUS(waited) : -1;
    return trace;
}

std::string traceDigest(const std::string& trace)
{
    std::uint64_t hash = 14695981039346656037ull;
    // Taken as unsigned char, since a negative char would be sign-extended and disturb the upper
    // bits of the hash. The product wraps modulo 2^64, as the hash requires.
    for (unsigned char byte : trace) {
        hash = (hash ^ byte) * 1099511628211ull;
    }
    std::ostringstream digits;
    // Padded with zeros to a constant width: 0x1f would print as 000000000000001f.
    digits << std::hex << std::setw(16) << std::setfill('0') << hash;
    return digits.str();
}

}  // namespace bench
}  // namespace dtwst2
