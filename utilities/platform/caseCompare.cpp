#include "utilities/platform/caseCompare.h"

#include <cctype>

namespace utilities {
namespace platform {

int compareIgnoreCase(const char* a, const char* b)
{
    return compareIgnoreCaseN(a, b, static_cast<std::size_t>(-1));
}

int compareIgnoreCaseN(const char* a, const char* b, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const int left = std::tolower(static_cast<unsigned char>(a[i]));
        const int right = std::tolower(static_cast<unsigned char>(b[i]));
        if (left != right || left == 0) {
            return left - right;
        }
    }
    return 0;
}

}  // namespace platform
}  // namespace utilities
