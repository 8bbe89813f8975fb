/*
 * Reads, changes and lists the environment shared by the whole process, handing out copies, so
 * later changes do not affect texts already returned.
 */
#include "utilities/platform/environment.h"

#include <cstdlib>

extern char** environ;

namespace utilities {
namespace platform {

bool readVariable(const std::string& name, std::string& value)
{
    const char* text = std::getenv(name.c_str());
    if (text == nullptr) {
        return false;
    }
    value = text;
    return true;
}

bool setVariable(const std::string& name, const std::string& value)
{
    if (name.empty() || name.find('=') != std::string::npos) {
        return false;
    }
    // A variable therefore cannot be set to an empty text here; removing one that is not set
    // succeeds.
    if (value.empty()) {
        return ::unsetenv(name.c_str()) == 0;
    }
    return ::setenv(name.c_str(), value.c_str(), 1) == 0;
}

std::vector<std::string> environmentEntries()
{
    std::vector<std::string> entries;
    // The list ends at a null pointer, and environ itself may be null when the environment has
    // been cleared.
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        entries.emplace_back(*entry);
    }
    return entries;
}

}  // namespace platform
}  // namespace utilities
