#ifndef UTILITIES_ENVIRONMENT_H
#define UTILITIES_ENVIRONMENT_H

#include <boost/tokenizer.hpp>

#include <map>
#include <string>

namespace utilities {

// The variable's value; empty when it is not set.
std::string getEnv(const std::string& name);

// The variable's value with white space trimmed at both ends; false, with value untouched,
// when it is not set. A variable of spaces only gives '' and true.
bool readEnv(const std::string& name, std::string& value);

// Sets name=value for the whole process; an empty value removes the variable. False when the
// system refuses.
bool setEnv(const std::string& name, const std::string& value);

// Adds every variable of the process to the map under its upper-cased name; a key already in
// the map keeps its value, so of 'Path=x' and then 'PATH=y' the map holds 'PATH' => 'x'. The
// map is not emptied first. False when the environment cannot be read.
bool environmentBlock(std::map<std::string, std::string>& variables);

// Suspends the calling thread.
void sleepMs(unsigned milliseconds);

// The ';'-separated entries of one variable, without empty entries: ';a;;b;' => 'a', 'b'.
// A copy has its own text to walk over.
struct EnvPathList {
    using Tokenizer = boost::tokenizer<boost::char_separator<char>>;

    explicit EnvPathList(const char* name);
    EnvPathList(const EnvPathList& other);
    EnvPathList& operator=(const EnvPathList& other);

    std::string value;
    Tokenizer entries;
};

}  // namespace utilities

#endif
