/*
 * Reads the system clock as 32-bit seconds and converts such times through localtime_r, which
 * fills the caller's own structure.
 */
#include "utilities/platform/clock.h"

namespace utilities {
namespace platform {

std::int32_t currentTime()
{
    return static_cast<std::int32_t>(std::time(nullptr));
}

bool localTime(std::int32_t time, std::tm& calendar)
{
    const std::time_t systemTime = time;
    return ::localtime_r(&systemTime, &calendar) != nullptr;
}

}  // namespace platform
}  // namespace utilities
