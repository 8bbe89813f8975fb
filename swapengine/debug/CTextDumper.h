#ifndef SWAPENGINE_DEBUG_CTEXTDUMPER_H
#define SWAPENGINE_DEBUG_CTEXTDUMPER_H

#include <boost/scoped_ptr.hpp>

#include <cstdio>
#include <string>

namespace dtwst2 {

namespace data {
class CConnectionPointBase;
}
struct SSwapInput;
struct STextDumperData;

// Writes points, messages and sections as indented text for inspection while developing. It
// owns the stream it is given and closes it; while it has none, every writer does nothing.
class CTextDumper {
public:
    CTextDumper();
    // Takes over an open stream, which the dumper closes.
    explicit CTextDumper(std::FILE* stream);
    CTextDumper(const CTextDumper&) = delete;
    CTextDumper& operator=(const CTextDumper&) = delete;
    ~CTextDumper();

    // Closes the stream and resets the depth to 0; without a stream, changes nothing.
    void close();
    void setDepth(unsigned depth);
    // "---" once per level of depth.
    void writeIndent();
    // "[" then "%4s-%s," of name and net per simple point, then "]"; no newline:
    // a simple point A1 on net CLK => "[  A1-CLK,]".
    void dumpPoint(data::CConnectionPointBase* point);
    // The indented line " #MSG#text".
    void dumpMessage(const std::string& text);
    // The section's first ends one per line, "//DST", then for each second end the first
    // point it is wired to on the component of the first first end ("empty." when none).
    void dumpGroup(const SSwapInput& input, const std::string& title);
    // "{ [a] <--> [b]//note  }" on one indented line.
    void dumpPair(data::CConnectionPointBase* a, data::CConnectionPointBase* b,
                  const std::string& note);

private:
    boost::scoped_ptr<STextDumperData> data_;
};

}  // namespace dtwst2

#endif
