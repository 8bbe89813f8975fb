/*
 * Supplies the base part of a connection, which holds no ends and so copies none.
 */
#include "swapengine/interfaces/IConnection.h"

namespace dtwst2 {
namespace data {

IConnection::IConnection() {}

IConnection::IConnection(const IConnection&) {}

IConnection& IConnection::operator=(const IConnection&)
{
    return *this;
}

IConnection::~IConnection() {}

}  // namespace data
}  // namespace dtwst2
