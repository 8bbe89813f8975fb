#ifndef UTILITIES_PLATFORM_LEADINGINTEGER_H
#define UTILITIES_PLATFORM_LEADINGINTEGER_H

#include <cstdint>

namespace utilities {
namespace platform {

// Reads a decimal integer at the start of a zero-terminated text the way atoi and a 32-bit atol
// do: white space skipped, an optional sign, digits up to the first other character; 0 when no
// digit follows. A value beyond the 32-bit range clamps to its nearest end:
// " -12ab" => -12, "99999999999" => 2147483647, "-99999999999" => -2147483648.
std::int32_t readLeadingInt32(const char* text);

}  // namespace platform
}  // namespace utilities

#endif
