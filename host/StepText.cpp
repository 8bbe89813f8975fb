#include "host/StepText.h"

namespace detwist {

std::string stepText(dtwst2::clientCommunication::IStep& step)
{
    std::string text = step.toString();
    if (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    return text;
}

bool isStepOfKind(const std::string& text, const std::string& kind)
{
    return text.compare(0, kind.size(), kind) == 0;
}

std::uint32_t fnv1a32(const std::string& text)
{
    const std::uint32_t offsetBasis = 2166136261u;
    const std::uint32_t prime = 16777619u;
    std::uint32_t hash = offsetBasis;
    for (const char character : text) {
        hash ^= static_cast<unsigned char>(character);
        hash *= prime;
    }
    return hash;
}

}  // namespace detwist
