/*
 * Compares NUL-terminated texts without regard to case by folding one character at a time in the
 * current locale, stopping at the first difference or at the common end.
 */
#include "utilities/platform/caseCompare.h"

#include <cctype>
#include <cstdint>
#include <cwctype>

namespace utilities {
namespace platform {

int compareIgnoreCase(const char* a, const char* b)
{
    // The largest size_t serves as no limit, leaving the NUL to end the loop.
    return compareIgnoreCaseN(a, b, static_cast<std::size_t>(-1));
}

int compareIgnoreCaseN(const char* a, const char* b, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const int left = std::tolower(static_cast<unsigned char>(a[i]));
        const int right = std::tolower(static_cast<unsigned char>(b[i]));
        // Equal zeros mean both texts ended together; stopping there keeps the loop from reading
        // past them.
        if (left != right || left == 0) {
            return left - right;
        }
    }
    return 0;
}

namespace {

std::uint32_t foldedWide(wchar_t c)
{
    return static_cast<std::uint32_t>(std::towlower(static_cast<std::wint_t>(c)));
}

}  // namespace

int compareIgnoreCaseWide(const wchar_t* a, const wchar_t* b)
{
    for (std::size_t i = 0;; ++i) {
        const std::uint32_t left = foldedWide(a[i]);
        const std::uint32_t right = foldedWide(b[i]);
        if (left != right) {
            // Compared rather than subtracted, since a 32-bit unsigned difference could wrap and
            // give the wrong sign.
            return left < right ? -1 : 1;
        }
        if (left == 0) {
            return 0;
        }
    }
}

}  // namespace platform
}  // namespace utilities
