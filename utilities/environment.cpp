/*
 * Reads, sets and lists the variables of the process through the platform layer, adding trimming,
 * upper-casing and splitting on top. EnvPathList takes its text from getEnv, keeps it as a member
 * and walks it with a tokenizer built by entriesOf.
 */
#include "utilities/environment.h"

#include "utilities/platform/environment.h"
#include "utilities/platform/process.h"
#include "utilities/strings.h"

namespace utilities {

namespace {

// The tokenizer holds iterators into value and not a copy, so value must outlive it and stay
// unchanged while it is used.
EnvPathList::Tokenizer entriesOf(const std::string& value)
{
    return EnvPathList::Tokenizer(value, boost::char_separator<char>(";"));
}

}  // namespace

std::string getEnv(const std::string& name)
{
    std::string value;
    platform::readVariable(name, value);
    return value;
}

bool readEnv(const std::string& name, std::string& value)
{
    std::string text;
    if (!platform::readVariable(name, text)) {
        return false;
    }
    value = trim(text);
    return true;
}

bool setEnv(const std::string& name, const std::string& value)
{
    return platform::setVariable(name, value);
}

bool environmentBlock(std::map<std::string, std::string>& variables)
{
    for (const std::string& entry : platform::environmentEntries()) {
        const std::size_t equals = entry.find('=');
        const std::string name = entry.substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : entry.substr(equals + 1);
        variables.insert({toUpper(name), value});
    }
    return true;
}

void sleepMs(unsigned milliseconds)
{
    platform::sleepMilliseconds(milliseconds);
}

EnvPathList::EnvPathList(const char* name) : value(getEnv(name ? name : "")), entries(entriesOf(value))
{
}

// Copying other.entries would leave iterators into the other object's text. value is declared
// before entries, so it is ready when entriesOf reads it.
EnvPathList::EnvPathList(const EnvPathList& other) : value(other.value), entries(entriesOf(value))
{
}

EnvPathList& EnvPathList::operator=(const EnvPathList& other)
{
    value = other.value;
    entries = entriesOf(value);
    return *this;
}

}  // namespace utilities
