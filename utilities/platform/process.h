#ifndef UTILITIES_PLATFORM_PROCESS_H
#define UTILITIES_PLATFORM_PROCESS_H

#include <cstddef>
#include <string>

namespace utilities {
namespace platform {

// The full name of the process's executable, as a drive path where a mapped drive covers it.
// False when the system cannot tell it or it needs bufferSize characters or more.
bool executablePath(std::size_t bufferSize, std::string& path);

// The name of the user the process runs as; false when it cannot be told or needs bufferSize
// characters or more (terminator included).
bool userName(std::size_t bufferSize, std::string& name);

// The Windows directory. This system has none, so the answer is always false.
bool windowsDirectory(std::string& directory);

// Suspends the calling thread for the given milliseconds.
void sleepMilliseconds(unsigned milliseconds);

}  // namespace platform
}  // namespace utilities

#endif
