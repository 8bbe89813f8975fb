#include "utilities/FileReader.h"

#include "utilities/platform/files.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace utilities {

namespace {

const int blockSize = 8192;
const int pushbackSize = 1024;
const int lineBufferSize = 4096;

std::runtime_error systemError(const std::string& path)
{
    return std::runtime_error(path + ": " + std::strerror(errno));
}

}  // namespace

struct SFileReaderData {
    std::string name;
    std::FILE* file = nullptr;
    char buffer[blockSize];
    int index = 0;
    int count = 0;
    int line = 1;
    char pushback[pushbackSize];
    int pushCount = 0;
};

FileReader::FileReader(const std::string& path) : m_data(new SFileReaderData)
{
    m_data->name = path;
    m_data->file = platform::openFile(path, "rb");
    if (m_data->file == nullptr) {
        throw systemError(path);
    }
    refill();
}

FileReader::~FileReader()
{
    std::fclose(m_data->file);
}

void FileReader::refill()
{
    m_data->index = 0;
    m_data->count = static_cast<int>(std::fread(m_data->buffer, 1, blockSize, m_data->file));
}

int FileReader::get()
{
    SFileReaderData& data = *m_data;
    if (data.pushCount > 0) {
        --data.pushCount;
        return static_cast<signed char>(data.pushback[data.pushCount]);
    }
    if (data.index == data.count) {
        if (data.count != blockSize) {
            throw std::runtime_error("Unexpected end of file");
        }
        refill();
        if (data.count == 0) {
            throw std::runtime_error("End of file");
        }
    }
    const char byte = data.buffer[data.index++];
    if (byte == '\n') {
        ++data.line;
    }
    return static_cast<signed char>(byte);
}

void FileReader::unget(char c)
{
    if (m_data->pushCount == pushbackSize) {
        throw std::runtime_error("Push-back buffer full");
    }
    m_data->pushback[m_data->pushCount++] = c;
}

void FileReader::seek(int offset)
{
    if (std::fseek(m_data->file, offset, SEEK_SET) != 0) {
        throw systemError(m_data->name);
    }
    m_data->pushCount = 0;
    refill();
}

int FileReader::tell() const
{
    const long position = std::ftell(m_data->file);
    return static_cast<int>(position) - m_data->count + m_data->index - m_data->pushCount;
}

int FileReader::line() const
{
    return m_data->line;
}

std::string FileReader::name() const
{
    return m_data->name;
}

namespace {

// After a piece that filled the buffer, with crsToMove CRs taken off its end: the CRs there and
// after it end the line when an LF (taken with them) or the end of the file follows. Otherwise
// they belong to the line and go back to the file, with the character after them, to start its
// next piece. glibc's ungetc takes back any number of characters (the C standard promises one).
bool endsLine(std::FILE* file, std::size_t crsToMove)
{
    std::size_t crs = crsToMove;
    int next = std::fgetc(file);
    while (next == '\r') {
        ++crs;
        next = std::fgetc(file);
    }
    if (next == '\n' || next == EOF) {
        return true;
    }
    std::ungetc(next, file);
    for (; crs > 0; --crs) {
        std::ungetc('\r', file);
    }
    return false;
}

}  // namespace

bool readLine(std::string& line, std::FILE* file)
{
    char buffer[lineBufferSize];
    if (std::fgets(buffer, lineBufferSize, file) == nullptr) {
        return false;
    }
    const std::size_t length = std::strlen(buffer);
    std::size_t kept = length;
    while (kept > 0 && (buffer[kept - 1] == '\r' || buffer[kept - 1] == '\n')) {
        --kept;
    }
    if (length == lineBufferSize - 1 && buffer[length - 1] != '\n') {
        // A piece of CRs alone keeps them, or the next call would read them again.
        const std::size_t crsToMove = kept > 0 ? length - kept : 0;
        if (!endsLine(file, crsToMove)) {
            kept = length - crsToMove;
        }
    }
    line.assign(buffer, kept);
    return true;
}

}  // namespace utilities
