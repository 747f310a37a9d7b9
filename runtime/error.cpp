#include "runtime/error.h"

#include <utility>

namespace zantovel::runtime {

Error::Error(ErrorNumber number, std::string description)
    : number_(number), description_(std::move(description))
{
}

Error overflowError()
{
    return Error(ErrorNumber::overflow, "Препълване");
}

} // namespace zantovel::runtime
