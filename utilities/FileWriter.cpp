/*
 * Wraps a stdio stream whose pointer is null once the file is closed. Each write first goes
 * through checkOpen and then turns a failed stdio call into an exception, while close and the
 * destructor share the pointer so that the stream is closed once.
 */
#include "utilities/FileWriter.h"

#include "utilities/platform/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace utilities {

namespace {

// Call it straight after the failing call: another library call may overwrite errno.
std::runtime_error systemError()
{
    return std::runtime_error(std::strerror(errno));
}

}  // namespace

struct SFileWriterData {
    std::FILE* file = nullptr;
};

FileWriter::FileWriter(const std::string& path) : m_data(new SFileWriterData)
{
    m_data->file = platform::openFile(path, "w");
    if (m_data->file == nullptr) {
        // The destructor does not run after this throw; the scoped_ptr member frees the data, and
        // there is no stream to close.
        throw systemError();
    }
}

FileWriter::~FileWriter()
{
    if (m_data->file != nullptr) {
        std::fclose(m_data->file);
    }
}

void FileWriter::checkOpen() const
{
    if (m_data->file == nullptr) {
        throw std::runtime_error("File is closed");
    }
}

int FileWriter::put(char c)
{
    checkOpen();
    const int written = std::fputc(c, m_data->file);
    if (written == EOF) {
        throw systemError();
    }
    return written;
}

std::size_t FileWriter::write(const char* bytes, std::size_t count)
{
    checkOpen();
    // A partial write counts as a failure as well, though some of the bytes may have gone out.
    if (std::fwrite(bytes, 1, count, m_data->file) != count) {
        throw systemError();
    }
    return count;
}

int FileWriter::writeString(const std::string& text)
{
    checkOpen();
    const int result = std::fputs(text.c_str(), m_data->file);
    if (result == EOF) {
        throw systemError();
    }
    return result;
}

void FileWriter::close()
{
    if (m_data->file == nullptr) {
        return;
    }
    std::FILE* file = m_data->file;
    // Cleared before fclose, since the stream is gone even when fclose fails and the destructor
    // must not close it again.
    m_data->file = nullptr;
    if (std::fclose(file) != 0) {
        throw systemError();
    }
}

}  // namespace utilities
