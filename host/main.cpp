// detwist [--trace] MODEL.json: builds the model of a model file through the library's
// factories, runs the engine once per entry of its runs and prints a summary, or with
// --trace the exact record of every callback and of the step lists. detwist --help (or -h)
// prints the usage.
#include "host/ModelError.h"
#include "host/ModelReader.h"
#include "host/ModelRunner.h"
#include "host/SummaryPrinter.h"
#include "host/TracePrinter.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <string>

namespace {

const int refusedStatus = 2;
const char* const usage =
    "usage: detwist [--trace] MODEL.json\n"
    "  --trace     print the record of every callback and step instead of a summary\n"
    "  -h, --help  print this usage and exit\n";

struct Arguments {
    bool help = false;
    bool trace = false;
    std::string modelPath;
};

bool isHelp(const char* argument)
{
    return std::string(argument) == "--help" || std::string(argument) == "-h";
}

bool parseArguments(int argc, char** argv, Arguments& arguments)
{
    if (std::any_of(argv + 1, argv + argc, isHelp)) {
        arguments.help = true;
        return true;
    }
    int next = 1;
    if (next < argc && std::string(argv[next]) == "--trace") {
        arguments.trace = true;
        ++next;
    }
    if (next + 1 != argc || std::string(argv[next]).rfind("--", 0) == 0) {
        return false;
    }
    arguments.modelPath = argv[next];
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    Arguments arguments;
    if (!parseArguments(argc, argv, arguments)) {
        std::cerr << usage;
        return refusedStatus;
    }
    if (arguments.help) {
        std::cout << usage;
        return std::cout.flush() ? 0 : 1;
    }

    detwist::ModelDescription model;
    try {
        model = detwist::readModelFile(arguments.modelPath);
    } catch (const detwist::ModelError& error) {
        std::cerr << arguments.modelPath << ": " << error.what() << '\n';
        return refusedStatus;
    }

    try {
        if (arguments.trace) {
            detwist::TracePrinter printer(std::cout);
            detwist::runModel(model, printer);
        } else {
            detwist::SummaryPrinter printer(std::cout);
            detwist::runModel(model, printer);
        }
    } catch (const std::exception& error) {
        std::cerr << "detwist: " << error.what() << '\n';
        return 1;
    }
    std::cout.flush();
    return std::cout ? 0 : 1;
}
