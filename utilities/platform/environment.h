#ifndef UTILITIES_PLATFORM_ENVIRONMENT_H
#define UTILITIES_PLATFORM_ENVIRONMENT_H

#include <string>
#include <vector>

namespace utilities {
namespace platform {

// Reads a variable; false, with value untouched, when it is not set.
bool readVariable(const std::string& name, std::string& value);

// Sets a variable for the whole process; an empty value removes it. False when the system
// refuses (an empty name, or one holding '=').
bool setVariable(const std::string& name, const std::string& value);

// Every entry of the process environment as 'name=value', in the system's order.
std::vector<std::string> environmentEntries();

}  // namespace platform
}  // namespace utilities

#endif
