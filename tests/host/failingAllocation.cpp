// Preloaded into a program, this makes its Nth call of malloc fail, N from
// DETWIST_FAIL_ALLOCATION (none when unset or 0), as memory that runs out at that moment would.
// At exit it writes the number of calls, and whether one failed, to the file
// DETWIST_ALLOCATION_REPORT: "calls 1234 failed 1". Nothing here allocates.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

extern "C" void* __libc_malloc(std::size_t size) noexcept;

namespace {

unsigned long calls = 0;
unsigned long failing = 0;
bool failed = false;

// Read once the environment is there; calls before count all the same.
__attribute__((constructor)) void readFailingCall()
{
    const char* text = std::getenv("DETWIST_FAIL_ALLOCATION");
    failing = text == nullptr ? 0 : std::strtoul(text, nullptr, 10);
}

__attribute__((destructor)) void report()
{
    const char* path = std::getenv("DETWIST_ALLOCATION_REPORT");
    if (path == nullptr) {
        return;
    }
    char line[64];
    const int length = std::snprintf(line, sizeof line, "calls %lu failed %d\n", calls, failed);
    const int file = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file >= 0 && length > 0) {
        (void)!write(file, line, static_cast<std::size_t>(length));
        close(file);
    }
}

}  // namespace

extern "C" void* malloc(std::size_t size) noexcept
{
    if (++calls == failing) {
        failed = true;
        errno = ENOMEM;
        return nullptr;
    }
    return __libc_malloc(size);
}
