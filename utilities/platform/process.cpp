/*
 * Answers questions about the running process through Linux's /proc, the password database and the
 * standard thread library, writing an output argument only on success.
 */
#include "utilities/platform/process.h"

#include "utilities/platform/systemPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace utilities {
namespace platform {

bool executablePath(std::size_t bufferSize, std::string& path)
{
    std::vector<char> buffer(bufferSize);
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    // readlink cuts a long name silently and adds no terminator, so a completely filled buffer
    // counts as failure: with bufferSize 16, a name of 15 characters passes and one of 16 does
    // not.
    if (length <= 0 || static_cast<std::size_t>(length) >= bufferSize) {
        return false;
    }
    path = portablePath(std::string(buffer.data(), static_cast<std::size_t>(length)));
    return true;
}

bool userName(std::size_t bufferSize, std::string& name)
{
    long recordSize = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> record(recordSize > 0 ? static_cast<std::size_t>(recordSize) : 16384);
    struct passwd entry;
    struct passwd* found = nullptr;
    // getpwuid_r also returns 0 when the user has no entry, leaving found null, hence the separate
    // test.
    if (::getpwuid_r(::geteuid(), &entry, record.data(), record.size(), &found) != 0
        || found == nullptr || std::strlen(found->pw_name) + 1 > bufferSize) {
        return false;
    }
    name = found->pw_name;
    return true;
}

bool windowsDirectory(std::string&)
{
    return false;
}

void sleepMilliseconds(unsigned milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace platform
}  // namespace utilities
