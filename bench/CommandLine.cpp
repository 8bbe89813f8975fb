/*
 * Parses and answers the command lines of the bench programs. Faults travel as strings, with ""
 * for success, so a caller can pass a fault from splitArguments or readCount on to
 * refuseCommandLine and return its status. Parsing stops at the first fault, and what was read
 * before it stays in the caller's containers.
 */
#include "bench/CommandLine.h"

#include <algorithm>
#include <iostream>

namespace dtwst2 {
namespace bench {
namespace {

const int refusedStatus = 2;

bool isHelp(const char* argument)
{
    return std::string(argument) == "--help" || std::string(argument) == "-h";
}

}  // namespace

bool asksForHelp(int argc, char** argv)
{
    return std::any_of(argv + 1, argv + argc, isHelp);
}

int printHelp(const std::string& usage)
{
    std::cout << usage;
    // The flush forces the text out, so that a failed write shows in the stream's state before the
    // status is chosen.
    return std::cout.flush() ? 0 : 1;
}

int refuseCommandLine(const std::string& program, const std::string& fault,
                      const std::string& usage)
{
    std::cerr << program << ": " << fault << '\n' << usage;
    return refusedStatus;
}

std::string splitArguments(int argc, char** argv, const std::vector<SOption>& known,
                           std::map<std::string, std::string>& options,
                           std::vector<std::string>& operands)
{
    for (int index = 1; index < argc; ++index) {
        const std::string argument = argv[index];
        // An empty argument and a lone "-" count as operands, while "-5" is looked up as an
        // option.
        if (argument.size() < 2 || argument[0] != '-') {
            operands.push_back(argument);
            continue;
        }
        const std::vector<SOption>::const_iterator option =
            std::find_if(known.begin(), known.end(),
                         [&argument](const SOption& each) { return each.name == argument; });
        if (option == known.end()) {
            return "unknown option '" + argument + "'";
        }
        if (options.count(argument) != 0) {
            return "option '" + argument + "' given twice";
        }
        if (option->takesValue && index + 1 == argc) {
            return argument + " needs a value";
        }
        // The next argument is taken as the value whatever it looks like: "--scale --help" gives
        // --scale the value "--help".
        options[argument] = option->takesValue ? argv[++index] : "";
    }
    return "";
}

std::string readCount(const std::string& what, const std::string& text, unsigned long least,
                      unsigned long greatest, unsigned long& value)
{
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
        return "bad " + what + " '" + text + "' (expected a whole number)";
    }
    // Leading zeros must not count as digits: "007" becomes "7". For "000" the search finds
    // nothing, and the minimum keeps the last zero, giving "0".
    const std::size_t firstDigit = std::min(text.find_first_not_of('0'), text.size() - 1);
    const std::string digits = text.substr(firstDigit);
    // A number of more digits than greatest is larger; one of no more fits an unsigned long long.
    const bool tooLarge =
        digits.size() > std::to_string(greatest).size() || std::stoull(digits) > greatest;
    if (tooLarge) {
        return what + " " + text + " is too large (at most " + std::to_string(greatest) + ")";
    }
    const unsigned long read = static_cast<unsigned long>(std::stoull(digits));
    if (read < least) {
        return what + " " + text + " is too small (at least " + std::to_string(least) + ")";
    }
    value = read;
    return "";
}

}  // namespace bench
}  // namespace dtwst2
