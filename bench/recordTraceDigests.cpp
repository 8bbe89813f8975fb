// record-trace-digests DETWIST EXAMPLES_DIR WORK_DIR
// Prints the digest of the trace of every example and every generated trace case, one line
// each: "example NAME DIGEST" or "generated CASE DIGEST". What it prints for the engine as it
// stands is the record that the trace test compares later engines with.

#include "bench/TraceCases.h"

#include <boost/filesystem.hpp>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <vector>

namespace {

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
    if (argc != 4) {
        std::cerr << "usage: record-trace-digests DETWIST EXAMPLES_DIR WORK_DIR\n";
        return 2;
    }
    const std::string detwist = argv[1];
    std::vector<fs::path> examples;
    for (const fs::directory_entry& entry : fs::directory_iterator(argv[2])) {
        if (entry.path().extension() == ".json") {
            examples.push_back(entry.path());
        }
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
        {
            std::ofstream model(modelPath.string());
            dtwst2::bench::writeTraceCaseModel(traceCase, model);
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
