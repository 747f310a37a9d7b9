/*
 * Builds the runtime's errors and the Bulgarian texts that report them.
 */
#include "runtime/error.h"

#include <string>
#include <utility>

namespace zantovel::runtime {

Error::Error(ErrorNumber number, std::string description)
    : number_(number), description_(std::move(description))
{
}

// An overflow error gives its number 6 in quotes, a colon, a blank line, then the description.
std::string errorReport(const Error& error)
{
    return "Грешка при изпълнение '" + std::to_string(error.number()) + "':\n\n" +
           error.description();
}

std::string unexpectedErrorReport(std::string_view what)
{
    return "Неочаквана грешка:\n\n" + std::string(what);
}

Error overflowError()
{
    return Error(ErrorNumber::overflow, "Препълване");
}

// The index goes into the text, so index 3 is reported as '3'.
Error missingElementError(int index)
{
    return Error(ErrorNumber::missingElement,
                 "Елементът '" + std::to_string(index) + "' на масива от контроли не съществува");
}

} // namespace zantovel::runtime
