// detwist [--trace] MODEL.json: builds the model of a model file through the library's
// factories, runs the engine once per entry of its runs and prints a summary, or with
// --trace the exact record of every callback and of the step lists. detwist --help (or -h)
// prints the usage, detwist --version the library's version.
#include "host/CheckedOutput.h"
#include "host/ControlCharacters.h"
#include "host/ModelError.h"
#include "host/ModelReader.h"
#include "host/ModelRunner.h"
#include "host/SummaryPrinter.h"
#include "host/TracePrinter.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <new>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

const int failedStatus = 1;
const int refusedStatus = 2;
const char* const usage =
    "usage: detwist [--trace] MODEL.json\n"
    "  --trace     print the record of every callback and step instead of a summary\n"
    "  --version   print the library's version and exit\n"
    "  -h, --help  print this usage and exit\n";

struct Arguments {
    bool help = false;
    bool version = false;
    bool trace = false;
    std::optional<std::string> modelPath;
};

bool isHelp(const char* argument)
{
    return std::string(argument) == "--help" || std::string(argument) == "-h";
}

bool isVersion(const char* argument)
{
    return std::string(argument) == "--version";
}

bool isEndOfOptions(const char* argument)
{
    return std::string(argument) == "--";
}

// The fault of the command line, "unknown option '--bogus'"; empty when it is right. After
// "--" every argument is a file: "detwist -- -h" reads the model file "-h".
std::string parseArguments(int argc, char** argv, Arguments& arguments)
{
    char** const optionsEnd = std::find_if(argv + 1, argv + argc, isEndOfOptions);
    if (std::any_of(argv + 1, optionsEnd, isHelp)) {
        arguments.help = true;
        return "";
    }
    if (std::any_of(argv + 1, optionsEnd, isVersion)) {
        arguments.version = true;
        return "";
    }
    for (int index = 1; index < argc; ++index) {
        if (argv + index == optionsEnd) {
            continue;
        }
        const std::string argument = argv[index];
        const bool isOption = argv + index < optionsEnd && argument.rfind('-', 0) == 0;
        if (isOption && argument == "--trace" && arguments.modelPath) {
            return "option '--trace' after the model file";
        }
        if (isOption && argument == "--trace" && arguments.trace) {
            return "option '--trace' given twice";
        }
        if (isOption && argument == "--trace") {
            arguments.trace = true;
        } else if (isOption) {
            return "unknown option '" + argument + "'";
        } else if (arguments.modelPath) {
            return "more than one model file: '" + *arguments.modelPath + "', '" + argument + "'";
        } else {
            arguments.modelPath = argument;
        }
    }
    return arguments.modelPath ? "" : "no model file given";
}

void printError(const std::string& line)
{
    std::cerr << detwist::escapedForMessage(line) << '\n';
}

// Exits through main's return value: a run whose output was lost is a failed run.
int outputStatus(std::ostream& out, const detwist::CheckedOutput& output)
{
    out.flush();
    if (!output.failed()) {
        return 0;
    }
    printError(std::string("detwist: cannot write the output") +
               (output.error() != 0 ? std::string(": ") + std::strerror(output.error()) : ""));
    return failedStatus;
}

// The program's work; what it throws beyond a refused model file reaches main.
int runProgram(int argc, char** argv)
{
    detwist::CheckedOutput output(stdout);
    std::ostream out(&output);

    Arguments arguments;
    const std::string fault = parseArguments(argc, argv, arguments);
    if (!fault.empty()) {
        printError("detwist: " + fault);
        std::cerr << usage;
        return refusedStatus;
    }
    if (arguments.help || arguments.version) {
        out << (arguments.help ? usage : "detwist " DTWST2_VERSION "\n");
        return outputStatus(out, output);
    }

    const std::string& path = *arguments.modelPath;
    detwist::ModelDescription model;
    try {
        model = detwist::readModelFile(path);
    } catch (const detwist::ModelError& error) {
        printError(path + ": " + error.what());
        return refusedStatus;
    }
    for (const std::string& warning : model.warnings) {
        printError(path + ": " + warning);
    }

    std::vector<int> failedRuns;
    if (arguments.trace) {
        detwist::TracePrinter printer(out);
        failedRuns = detwist::runModel(model, printer);
    } else {
        detwist::SummaryPrinter printer(out);
        failedRuns = detwist::runModel(model, printer);
    }
    const int status = outputStatus(out, output);
    // A failed run fails the program, which says why where every failure is told.
    for (const int run : failedRuns) {
        printError("detwist: run " + std::to_string(run) +
                   ": the engine stopped on an error inside the run");
    }
    return failedRuns.empty() ? status : failedStatus;
}

const char* const outOfMemory = "detwist: out of memory\n";
std::terminate_handler runtimeTerminate = nullptr;

// Memory can run out where no exception may pass: the JSON library takes memory to destroy a
// value. Then too the program says so and fails; anything else goes as the runtime takes it.
[[noreturn]] void terminateForFailure()
{
    try {
        if (std::current_exception()) {
            std::rethrow_exception(std::current_exception());
        }
    } catch (const std::bad_alloc&) {
        std::fputs(outOfMemory, stderr);
        std::_Exit(failedStatus);
    } catch (...) {
    }
    runtimeTerminate();
    std::abort();
}

}  // namespace

// No failure ends the program without its reason; out of memory, the message allocates nothing.
int main(int argc, char** argv)
{
    runtimeTerminate = std::set_terminate(terminateForFailure);
    try {
        return runProgram(argc, argv);
    } catch (const std::bad_alloc&) {
        std::fputs(outOfMemory, stderr);
    } catch (const std::exception& error) {
        printError(std::string("detwist: ") + error.what());
    } catch (...) {
        std::fputs("detwist: an unknown failure\n", stderr);
    }
    return failedStatus;
}
