/*
 * Copies what the printers need from the engine's steps into records and writes lengths as whole
 * numbers.
 */
#include "host/RunReport.h"

#include "host/StepText.h"

#include <cmath>

namespace detwist {

std::vector<StepRecord> readSteps(const dtwst2::StepList& steps)
{
    std::vector<StepRecord> records;
    for (const boost::shared_ptr<dtwst2::clientCommunication::IStep>& step : steps) {
        StepRecord record;
        record.step = step;
        record.valid = step->isValid();
        record.text = stepText(*step);
        step->getChanges(record.changes, false);
        records.push_back(record);
    }
    return records;
}

std::string lengthText(double length)
{
    // std::to_string on the double itself would give "412.000000"; llround rounds halves away from
    // zero.
    return std::to_string(std::llround(length));
}

}  // namespace detwist
