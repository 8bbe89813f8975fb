#ifndef HOST_STEPTEXT_H
#define HOST_STEPTEXT_H

#include "swapengine/interfaces/IStep.h"

#include <cstdint>
#include <string>

namespace detwist {

// The step's toString without its one trailing line feed: "CSimpleSwapStep: ... A2\n" =>
// "CSimpleSwapStep: ... A2"; a text without one stays as it is.
std::string stepText(dtwst2::clientCommunication::IStep& step);

// Whether the step's text is that of a step of the kind: ("CSimpleSwapStep: ...",
// "CSimpleSwapStep") => true.
bool isStepOfKind(const std::string& text, const std::string& kind);

// FNV-1a over the bytes of text, 32 bits: "" => 2166136261, "a" => 0xe40c292c.
std::uint32_t fnv1a32(const std::string& text);

}  // namespace detwist

#endif
