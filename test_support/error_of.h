#pragma once

#include "runtime/error.h"

namespace zantovel::testing {

// The number of the runtime error that the call throws, or 0 when it throws none; lets a
// table row name the error it expects beside the value it expects.
template <class Call> int errorOf(Call&& call)
{
    try {
        call();
    } catch (const runtime::Error& error) {
        return error.number();
    }
    return 0;
}

} // namespace zantovel::testing
