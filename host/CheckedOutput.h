#ifndef HOST_CHECKEDOUTPUT_H
#define HOST_CHECKEDOUTPUT_H

#include <cstdio>
#include <streambuf>

namespace detwist {

// A stream buffer that writes through a C stream, as std::cout does, and keeps the errno of
// its first failed write or flush ("No space left on device" on a full disk): a stream that
// failed tells only that it failed, and errno is long overwritten when the program ends.
class CheckedOutput : public std::streambuf {
public:
    explicit CheckedOutput(std::FILE* file);

    bool failed() const { return failed_; }
    // The errno of the first failure; 0 when the C stream gave none.
    int error() const { return error_; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char_type* text, std::streamsize count) override;
    int sync() override;

private:
    // Notes the first failure; answers whether it succeeded.
    bool check(bool succeeded);

    std::FILE* file_;
    bool failed_ = false;
    int error_ = 0;
};

}  // namespace detwist

#endif
