#include "swapengine/model/CNameGenerator.h"

#include <boost/lexical_cast.hpp>

namespace dtwst2 {
namespace data {

CNameGenerator::CNameGenerator(const std::string& prefix, int counter)
    : prefix_(prefix), counter_(counter)
{
}

std::string CNameGenerator::nextName()
{
    const int number = counter_;
    ++counter_;
    try {
        return prefix_ + boost::lexical_cast<std::string>(number);
    } catch (const boost::bad_lexical_cast&) {
        return std::string();
    }
}

}  // namespace data
}  // namespace dtwst2
