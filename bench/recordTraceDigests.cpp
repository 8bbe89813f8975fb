// record-trace-digests DETWIST EXAMPLES_DIR WORK_DIR
// Prints the digest of the trace of every example and every generated trace case, one line
// each: "example NAME DIGEST" or "generated CASE DIGEST". What it prints for the engine as it
// stands is the record that the trace test compares later engines with.

#include "bench/CommandLine.h"
#include "bench/TraceCases.h"

#include <boost/filesystem.hpp>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <vector>

namespace {

const char* const usage =
    "usage: record-trace-digests DETWIST EXAMPLES_DIR WORK_DIR\n"
    "Runs the host program DETWIST with --trace on every .json file of EXAMPLES_DIR and on\n"
    "every generated trace case, written to WORK_DIR, and prints a comment line, then the\n"
    "digest of each trace, one line each: \"example NAME DIGEST\" or \"generated CASE DIGEST\".\n"
    "  -h, --help  prints this usage\n";

// The digest of the trace of the file; false, with a message, when the program failed.
bool digestOf(const std::string& detwist, const std::string& modelPath, std::string& digest)
{
    int status = 0;
    const std::string trace = dtwst2::bench::traceOf(detwist, modelPath, status);
    if (status != 0) {
        std::cerr << "record-trace-digests: " << modelPath << ": exit status " << status << '\n';
        return false;
    }
    digest = dtwst2::bench::traceDigest(trace);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    namespace fs = boost::filesystem;
    if (dtwst2::bench::asksForHelp(argc, argv)) {
        return dtwst2::bench::printHelp(usage);
    }
    if (argc != 4) {
        return dtwst2::bench::refuseCommandLine("record-trace-digests", "three arguments needed",
                                                usage);
    }
    const std::string detwist = argv[1];
    std::vector<fs::path> examples;
    boost::system::error_code error;
    for (fs::directory_iterator entry(argv[2], error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        if (entry->path().extension() == ".json") {
            examples.push_back(entry->path());
        }
    }
    if (error) {
        std::cerr << "record-trace-digests: " << argv[2] << ": " << error.message() << '\n';
        return 1;
    }
    std::sort(examples.begin(), examples.end());
    std::cout << "# Digests of the traces of detwist --trace, recorded by record-trace-digests.\n";
    std::string digest;
    for (const fs::path& example : examples) {
        if (!digestOf(detwist, example.string(), digest)) {
            return 1;
        }
        std::cout << "example " << example.filename().string() << ' ' << digest << '\n';
    }
    const fs::path modelPath = fs::path(argv[3]) / "trace-case.json";
    for (const dtwst2::bench::STraceCase& traceCase : dtwst2::bench::traceCases()) {
        std::ofstream model(modelPath.string());
        dtwst2::bench::writeTraceCaseModel(traceCase, model);
        model.close();
        if (!model) {
            std::cerr << "record-trace-digests: " << modelPath.string() << ": cannot be written\n";
            return 1;
        }
        if (!digestOf(detwist, modelPath.string(), digest)) {
            return 1;
        }
        std::cout << "generated " << dtwst2::bench::traceCaseName(traceCase) << ' ' << digest
                  << '\n';
    }
    fs::remove(modelPath);
    return 0;
}
