#ifndef TESTS_SWAPENGINE_SWAPLOGIC_SWAPERTESTMODEL_H
#define TESTS_SWAPENGINE_SWAPLOGIC_SWAPERTESTMODEL_H

#include "swapengine/steps/CStepBase.h"
#include "swapengine/swaplogic/CSwaperBase.h"
#include "tests/swapengine/steps/StepTestModel.h"

#include <string>

namespace dtwst2 {
namespace testModels {

// Unpaired points X (net "nx") and Y ("ny"), pair PX of X1 and X2, pair PY of Y1 and Y2, and an
// unused point T, which the checker proposes as partner and which is the allowed list.
struct SwaperTestModel {
    SwaperTestModel();

    // The point or pair point of that name.
    data::CConnectionPointBase* operator[](const std::string& name) const;

    StepTestModel model;
    data::PointListPtr allowed;
    std::map<std::string, data::CConnectionPointBase*> byName;
};

// The step's class: "Fake", "Simple", "Strict", "KXBStrict", "PairToSimple", "KXBPairToSimple".
std::string kindOf(const clientCommunication::StepPtr& step);

}  // namespace testModels
}  // namespace dtwst2

#endif
