/*
 * Writes a readable text trace of points, messages, pairs and sections to a stream the dumper
 * owns. The stream pointer doubles as the on/off switch: each writer returns at once while it is
 * null. Points are turned into text by describePoint, and dumpGroup and dumpPair build their lines
 * from dumpPoint and writeIndent. The depth only changes the indentation of lines written after
 * setDepth.
 */
#include "swapengine/debug/CTextDumper.h"

#include "swapengine/debug/pointRecords.h"
#include "swapengine/model/CConnectionPointBase.h"
#include "swapengine/model/SSwapInput.h"

namespace dtwst2 {

struct STextDumperData {
    STextDumperData() : stream(nullptr), depth(0) {}

    std::FILE* stream;
    unsigned depth;
};

CTextDumper::CTextDumper() : data_(new STextDumperData) {}

CTextDumper::CTextDumper(std::FILE* stream) : data_(new STextDumperData)
{
    data_->stream = stream;
}

CTextDumper::~CTextDumper()
{
    // close may already have run; it then finds a null stream and returns, so the file is closed
    // once. The data object itself is freed afterwards by the scoped_ptr.
    close();
}

void CTextDumper::close()
{
    if (!data_->stream) {
        return;
    }
    std::fclose(data_->stream);
    // Nulling the pointer is what turns a second close, or a later write, into a no-op.
    data_->stream = nullptr;
    data_->depth = 0;
}

void CTextDumper::setDepth(unsigned depth)
{
    data_->depth = depth;
}

void CTextDumper::writeIndent()
{
    if (!data_->stream) {
        return;
    }
    for (unsigned level = 0; level < data_->depth; ++level) {
        std::fprintf(data_->stream, "---");
    }
}

void CTextDumper::dumpPoint(data::CConnectionPointBase* point)
{
    if (!data_->stream) {
        return;
    }
    std::fprintf(data_->stream, "[");
    for (const SPointRecord& record : describePoint(point)) {
        // The width pads but never cuts: "A1" is written as "  A1", while "RESET" keeps its five
        // letters. A pair point gives two entries inside one bracket.
        std::fprintf(data_->stream, "%4s", record.pointName.c_str());
        std::fprintf(data_->stream, "-");
        std::fprintf(data_->stream, "%s", record.netName.c_str());
        std::fprintf(data_->stream, ",");
    }
    std::fprintf(data_->stream, "]");
}

void CTextDumper::dumpMessage(const std::string& text)
{
    if (!data_->stream) {
        return;
    }
    writeIndent();
    std::fprintf(data_->stream, " #MSG#%s\n", text.c_str());
}

void CTextDumper::dumpGroup(const SSwapInput& input, const std::string& title)
{
    if (!data_->stream) {
        return;
    }
    writeIndent();
    std::fprintf(data_->stream, " #group begin(%s)#\n", title.c_str());
    data::IComponent* component = nullptr;
    for (data::CConnectionPointBase* point : *input.firstEnds) {
        writeIndent();
        dumpPoint(point);
        // The first end that has a component supplies it for the whole section; ends after it are
        // not asked.
        if (!component) {
            component = point->getComponent();
        }
        std::fprintf(data_->stream, "\n");
    }
    writeIndent();
    std::fprintf(data_->stream, "//DST\n");
    for (data::CConnectionPointBase* farPoint : *input.secondEnds) {
        // No component was found, for instance because the list of first ends is empty. One error
        // line replaces all second ends, and the closing line is still written.
        if (!component) {
            writeIndent();
            std::fprintf(data_->stream, "ERROR!\n");
            break;
        }
        writeIndent();
        data::PointListPtr linked = farPoint->getConnectedPoints(component);
        if (linked->empty()) {
            std::fprintf(data_->stream, "empty.");
        } else {
            dumpPoint(linked->front());
            std::fprintf(data_->stream, "\n");
        }
    }
    writeIndent();
    std::fprintf(data_->stream, " #group end#\n");
}

void CTextDumper::dumpPair(data::CConnectionPointBase* a, data::CConnectionPointBase* b,
                           const std::string& note)
{
    if (!data_->stream) {
        return;
    }
    // One indent serves the whole line, as dumpPoint adds neither indentation nor a newline.
    writeIndent();
    std::fprintf(data_->stream, "{ ");
    dumpPoint(a);
    std::fprintf(data_->stream, " <--> ");
    dumpPoint(b);
    std::fprintf(data_->stream, "//%s  }\n", note.c_str());
}

}  // namespace dtwst2
