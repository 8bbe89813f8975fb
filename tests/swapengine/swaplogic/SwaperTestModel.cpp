/*
 * Lays out the points and pairs for the swaper tests, reachable by name, and turns the class of a
 * step into text that expectations can be compared with.
 */
#include "tests/swapengine/swaplogic/SwaperTestModel.h"

#include "swapengine/steps/CFakeStep.h"
#include "swapengine/steps/CKXBPairToSimpleStep.h"
#include "swapengine/steps/CKXBStrictPairSwapStep.h"

namespace dtwst2 {
namespace testModels {

SwaperTestModel::SwaperTestModel() : allowed(new data::PointList)
{
    const std::pair<const char*, const char*> simplePoints[] = {
        {"X", "nx"}, {"Y", "ny"}, {"X1", "x1"}, {"X2", "x2"}, {"Y1", "y1"}, {"Y2", "y2"}};
    std::map<std::string, data::CConnectionPoint*> simple;
    int x = 0;
    for (const auto& point : simplePoints) {
        simple[point.first] = model.point(point.first, x, 0, point.second);
        byName[point.first] = simple[point.first];
        // X, Y, X1, X2, Y1 and Y2 land at x = 0, 3, 6, 9, 12 and 15, with T apart at 30.
        x += 3;
    }
    byName["PX"] = model.pair(simple["X1"], simple["X2"], "PX");
    byName["PY"] = model.pair(simple["Y1"], simple["Y2"], "PY");
    byName["T"] = model.point("T", 30, 0);
    allowed->push_back(byName["T"]);
    model.checker()->candidates = {{1.0, "T"}};
}

data::CConnectionPointBase* SwaperTestModel::operator[](const std::string& name) const
{
    // at() throws std::out_of_range for an unknown name, so a typing error does not pass as a null
    // point.
    return byName.at(name);
}

// dynamic_cast also matches subclasses, so a derived class must be tried before its base. A null
// step matches none of the casts and gives "unknown".
std::string kindOf(const clientCommunication::StepPtr& step)
{
    using namespace clientCommunication;
    if (dynamic_cast<CKXBPairToSimpleStep*>(step.get())) {
        return "KXBPairToSimple";
    }
    if (dynamic_cast<CPairToSimpleStep*>(step.get())) {
        return "PairToSimple";
    }
    if (dynamic_cast<CKXBStrictPairSwapStep*>(step.get())) {
        return "KXBStrict";
    }
    if (dynamic_cast<CStrictPairSwapStep*>(step.get())) {
        return "Strict";
    }
    if (dynamic_cast<CSimpleSwapStep*>(step.get())) {
        return "Simple";
    }
    if (dynamic_cast<fakeObjects::CFakeStep*>(step.get())) {
        return "Fake";
    }
    return "unknown";
}

}  // namespace testModels
}  // namespace dtwst2
