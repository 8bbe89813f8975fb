#ifndef UTILITIES_FILEWRITER_H
#define UTILITIES_FILEWRITER_H

#include <boost/scoped_ptr.hpp>

#include <cstddef>
#include <string>

namespace utilities {

struct SFileWriterData;

// Writes characters, byte ranges and texts to a new file and turns every failed write into a
// std::runtime_error with the system's text for the error. Writing after close throws
// "File is closed".
class FileWriter {
public:
    // Creates or truncates the file for writing in text mode; throws the system's error text
    // (without the path) when it cannot.
    explicit FileWriter(const std::string& path);
    // Closes the file when it is still open, ignoring any error.
    ~FileWriter();

    // Writes one character and returns it as the character output does (as unsigned char).
    int put(char c);
    // Writes count bytes and returns count.
    std::size_t write(const char* bytes, std::size_t count);
    // Writes the text up to its first NUL; returns the non-negative result of the output.
    int writeString(const std::string& text);

    // Closes the file; a second close does nothing. Throws when closing reports an error, and
    // the file counts as closed all the same.
    void close();

private:
    void checkOpen() const;

    boost::scoped_ptr<SFileWriterData> m_data;
};

}  // namespace utilities

#endif
