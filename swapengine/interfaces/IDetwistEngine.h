#ifndef SWAPENGINE_INTERFACES_IDETWISTENGINE_H
#define SWAPENGINE_INTERFACES_IDETWISTENGINE_H

#include "geometry/Export.h"
#include "swapengine/interfaces/IStep.h"
#include "swapengine/interfaces/SGroupSpec.h"

#include <boost/shared_ptr.hpp>

#include <list>
#include <map>
#include <string>
#include <vector>

namespace dtwst2 {

typedef std::list<boost::shared_ptr<clientCommunication::IStep> > StepList;

class DTWST2_API IDetwistEngine {
public:
    IDetwistEngine();
    IDetwistEngine(const IDetwistEngine& other);
    IDetwistEngine& operator=(const IDetwistEngine& other);
    virtual ~IDetwistEngine();

    // One run over the requested groups, by component name. False when it was cancelled or
    // would have increased the crossings.
    virtual bool run(const std::map<std::string, std::vector<SGroupSpec> >& requests) = 0;
    // The engine's own step list, not a copy; it grows over the runs of one engine.
    virtual boost::shared_ptr<StepList> getSteps() = 0;
};

}  // namespace dtwst2

#endif
