#include "utilities/platform/leadingInteger.h"

#include <cctype>
#include <limits>

namespace utilities {
namespace platform {

std::int32_t readLeadingInt32(const char* text)
{
    const char* cursor = text;
    while (std::isspace(static_cast<unsigned char>(*cursor))) {
        ++cursor;
    }
    const bool negative = *cursor == '-';
    if (*cursor == '-' || *cursor == '+') {
        ++cursor;
    }
    // The magnitude of the most negative value is one more than the largest positive one.
    const std::int64_t limit = negative ? std::int64_t(1) << 31 : (std::int64_t(1) << 31) - 1;
    std::int64_t magnitude = 0;
    for (; *cursor >= '0' && *cursor <= '9'; ++cursor) {
        if (magnitude < limit) {
            magnitude = magnitude * 10 + (*cursor - '0');
        }
    }
    if (magnitude > limit) {
        magnitude = limit;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace platform
}  // namespace utilities
