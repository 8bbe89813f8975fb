#ifndef SWAPENGINE_MODEL_CNAMEGENERATOR_H
#define SWAPENGINE_MODEL_CNAMEGENERATOR_H

#include <string>

namespace dtwst2 {
namespace data {

// Hands out the keys of unnamed points: prefix "!Z" from 0 gives "!Z0", "!Z1", "!Z2", ...
class CNameGenerator {
public:
    CNameGenerator(const std::string& prefix, int counter);

    // The prefix followed by the counter's decimal text; the counter advances at every call.
    // Should the text fail, the answer is empty and the counter is still advanced.
    std::string nextName();

private:
    std::string prefix_;
    int counter_;
};

}  // namespace data
}  // namespace dtwst2

#endif
