#ifndef SWAPENGINE_TOOLS_CCOMPAREBYFIRSTCONNECTIONLENGTH_H
#define SWAPENGINE_TOOLS_CCOMPAREBYFIRSTCONNECTIONLENGTH_H

namespace dtwst2 {

namespace data {
class CConnectionPointBase;
}  // namespace data

namespace tools {

// Orders points by decreasing length of their first connection; a point without connections
// counts as length 0, so two unused points compare equal.
class CCompareByFirstConnectionLength {
public:
    bool operator()(const data::CConnectionPointBase* a, const data::CConnectionPointBase* b) const;
};

}  // namespace tools
}  // namespace dtwst2

#endif
