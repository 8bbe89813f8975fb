#ifndef UTILITIES_PLATFORM_CLOCK_H
#define UTILITIES_PLATFORM_CLOCK_H

#include <cstdint>
#include <ctime>

namespace utilities {
namespace platform {

// The current time as a 32-bit count of seconds since 1970-01-01 00:00:00 UTC.
std::int32_t currentTime();

// The local calendar time of a 32-bit time in the process's time zone. Times before 1970 are
// converted like any other. False when the system cannot convert the time.
bool localTime(std::int32_t time, std::tm& calendar);

}  // namespace platform
}  // namespace utilities

#endif
