#ifndef BENCH_COMMANDLINE_H
#define BENCH_COMMANDLINE_H

#include <map>
#include <string>
#include <vector>

namespace dtwst2 {
namespace bench {

// The command lines of the bench programs: "--help" or "-h" anywhere prints the usage on
// standard output and exits 0; a wrong command line prints what is wrong, then the usage, on
// standard error and exits 2.

// True when one of the arguments after the program's name is "--help" or "-h".
bool asksForHelp(int argc, char** argv);

// Prints the usage on standard output; the exit status: 0, or 1 when it could not be written.
int printHelp(const std::string& usage);

// Prints "program: fault" and the usage on standard error; the exit status of a wrong command
// line, 2.
int refuseCommandLine(const std::string& program, const std::string& fault,
                      const std::string& usage);

// An option of a command line: "--scale", which takes the next argument as its value, or
// "--unused-points", which takes none.
struct SOption {
    std::string name;
    bool takesValue;
};

// Splits the arguments after the program's name into the options given, each with its value
// ("" for one that takes none), and the others, in order; an argument of a dash and more is an
// option. Answers the first fault, "unknown option '--bogus'", "option '--scale' given twice"
// or "--scale needs a value", or "".
std::string splitArguments(int argc, char** argv, const std::vector<SOption>& known,
                           std::map<std::string, std::string>& options,
                           std::vector<std::string>& operands);

// Reads text as a whole decimal number from least to greatest; answers the fault, "--scale
// 3000000000 is too large (at most 2147483647)", value untouched, or "" with value set.
std::string readCount(const std::string& what, const std::string& text, unsigned long least,
                      unsigned long greatest, unsigned long& value);

}  // namespace bench
}  // namespace dtwst2

#endif
