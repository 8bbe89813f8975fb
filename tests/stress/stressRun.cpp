// stress-run STACK_KIB COMMAND [ARGUMENTS...]
// Runs the command with its standard output thrown away and its stack limited to STACK_KIB
// KiB, as a host process of that stack would run it, and prints one line: the name of its
// last argument (the model file), the command's end, its time and its peak memory. Exits with the command's status, or 128 + the signal that
// ended it (a stack overflow ends it with SIGSEGV).

#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

[[noreturn]] void runLimited(rlim_t stackBytes, char** command)
{
    rlimit stack = {};
    getrlimit(RLIMIT_STACK, &stack);
    stack.rlim_cur = stackBytes;
    const int output = open("/dev/null", O_WRONLY);
    if (setrlimit(RLIMIT_STACK, &stack) != 0 || output < 0 || dup2(output, STDOUT_FILENO) < 0) {
        std::perror("stress-run: cannot limit the stack or throw away the output");
        _exit(127);
    }
    execv(command[0], command);
    std::perror("stress-run: cannot run the command");
    _exit(127);
}

}  // namespace

int main(int argc, char** argv)
{
    const long stackKib = argc >= 3 ? std::strtol(argv[1], nullptr, 10) : 0;
    if (stackKib <= 0) {
        std::fprintf(stderr, "usage: stress-run STACK_KIB COMMAND [ARGUMENTS...]\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("stress-run: fork");
        return 127;
    }
    if (child == 0) {
        runLimited(static_cast<rlim_t>(stackKib) * 1024, argv + 2);
    }
    int status = 0;
    rusage usage = {};
    if (wait4(child, &status, 0, &usage) != child) {
        std::perror("stress-run: wait");
        return 127;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double peakMib = static_cast<double>(usage.ru_maxrss) / 1024.0;

    std::string end;
    int exitStatus = 0;
    if (WIFEXITED(status)) {
        exitStatus = WEXITSTATUS(status);
        end = "exit " + std::to_string(exitStatus);
    } else {
        exitStatus = 128 + WTERMSIG(status);
        end = std::string("killed by ") + strsignal(WTERMSIG(status));
    }
    const char* model = std::strrchr(argv[argc - 1], '/');
    std::printf("%s: %s, %.2f s, peak memory %.1f MiB (stack limit %ld KiB)\n",
                model != nullptr ? model + 1 : argv[argc - 1],
                end.c_str(), seconds, peakMib, stackKib);
    return exitStatus;
}
