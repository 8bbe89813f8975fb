#ifndef UTILITIES_FILEREADER_H
#define UTILITIES_FILEREADER_H

#include <boost/scoped_ptr.hpp>

#include <cstdio>
#include <string>

namespace utilities {

struct SFileReaderData;

// Hands out the bytes of a file one at a time from a block buffer of its own, with push-back,
// a line counter for messages, and seek and tell. The end of the file is an exception, so a
// byte of any value can be returned. Every failure is a std::runtime_error.
class FileReader {
public:
    // Opens the file for binary reading; throws "<path>: <system error text>" when it cannot.
    explicit FileReader(const std::string& path);
    ~FileReader();

    // The next byte as a signed char widened to int (bytes 128 to 255 come back negative).
    // At the end it throws "End of file" when the last block was full, else "Unexpected end of
    // file": a file of 8192 bytes gives "End of file" once, then "Unexpected end of file".
    int get();

    // Pushes a byte back; the next get returns it first, the last pushed first. Throws
    // "Push-back buffer full" when 1024 bytes are already pushed back.
    void unget(char c);

    // Goes to an offset from the start of the file, empties the push-back and reads the block
    // there; the line counter keeps its value. Throws "<path>: <system error text>" when the
    // file cannot be positioned there, leaving the reader as it was.
    void seek(int offset);

    // The offset of the byte that the next get of the file would return, push-back counted.
    int tell() const;

    // The current line number, 1 at the start; each LF read raises it.
    int line() const;

    std::string name() const;

private:
    void refill();

    boost::scoped_ptr<SFileReaderData> m_data;
};

// Reads one line of an open stdio file into line, without its ending: the LF and the CRs before
// it, or the CRs before the end of the file. CRs followed by more of the line belong to it:
// "ab\r\rnext\n" => "ab\r\rnext". At most 4095 characters per call, so a longer line comes in
// pieces that joined give the line (5000 characters: 4095, then 905); a line of exactly 4095
// comes whole, its ending with it. A piece never ends in a CR unless it is all CRs: CRs at its
// end that the line goes on after start the next piece (4094 x + "\rnext\n" => 4094 x, then
// "\rnext"). False, with line unchanged, at the end of the file or on a read error.
bool readLine(std::string& line, std::FILE* file);

}  // namespace utilities

#endif
