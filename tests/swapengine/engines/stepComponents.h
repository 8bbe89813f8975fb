#ifndef TESTS_SWAPENGINE_ENGINES_STEPCOMPONENTS_H
#define TESTS_SWAPENGINE_ENGINES_STEPCOMPONENTS_H

#include "swapengine/interfaces/IStep.h"

#include <set>

namespace dtwst2 {
namespace testSteps {

// The components of the points that one of the engine's steps exchanges: a single one for an
// exchange that stays on its component.
std::set<const data::IComponent*> componentsOf(clientCommunication::IStep& step);

}  // namespace testSteps
}  // namespace dtwst2

#endif
