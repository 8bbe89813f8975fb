/*
 * Passes characters straight on to a C stream and keeps the errno of the first write or flush that
 * fails; later failures leave that value alone.
 */
#include "host/CheckedOutput.h"

#include <cerrno>

namespace detwist {

CheckedOutput::CheckedOutput(std::FILE* file) : file_(file) {}

bool CheckedOutput::check(bool succeeded)
{
    if (!succeeded && !failed_) {
        failed_ = true;
        error_ = errno;
    }
    return succeeded;
}

CheckedOutput::int_type CheckedOutput::overflow(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof())) {
        return traits_type::not_eof(c);
    }
    // Cleared first, so that a failure which sets no errno is noted as 0 and not as a leftover
    // value.
    errno = 0;
    return check(std::fputc(c, file_) != EOF) ? c : traits_type::eof();
}

std::streamsize CheckedOutput::xsputn(const char_type* text, std::streamsize count)
{
    errno = 0;
    const std::size_t written = std::fwrite(text, 1, static_cast<std::size_t>(count), file_);
    check(written == static_cast<std::size_t>(count));
    return static_cast<std::streamsize>(written);
}

int CheckedOutput::sync()
{
    errno = 0;
    return check(std::fflush(file_) == 0) ? 0 : -1;
}

}  // namespace detwist
