#include "swapengine/tools/CComplexPointDetector.h"

namespace dtwst2 {
namespace tools {

CComplexPointDetector::CComplexPointDetector() : complex_(true) {}

CComplexPointDetector::~CComplexPointDetector() {}

void CComplexPointDetector::visit(data::CConnectionPointBase*)
{
    complex_ = false;
}

void CComplexPointDetector::visitPair(data::CPairConnectionPoint*) {}

void CComplexPointDetector::visitSimple(data::CConnectionPoint*)
{
    complex_ = false;
}

void CComplexPointDetector::visitOther(data::CConnectionPointBase*)
{
    complex_ = false;
}

}  // namespace tools
}  // namespace dtwst2
