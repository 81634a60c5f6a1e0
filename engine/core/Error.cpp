/*
 * Turns whatever was thrown into a shared Error that can outlive its catch block, and logs it with
 * its place of origin.
 */
#include "engine/core/Error.hpp"

#include "engine/core/Log.hpp"

#include <fmt/core.h>

#include <string_view>

namespace engine {

Error::Error(std::string message, std::source_location origin)
    : _message(std::move(message))
    , _origin(origin)
{
}

std::string Error::stackTrace() const
{
    const std::string_view path = _origin.file_name();
    // Without a slash, rfind() gives npos, and adding 1 wraps to 0, so the whole name is kept.
    return fmt::format("\tat {} ({}:{})", _origin.function_name(), path.substr(path.rfind('/') + 1), _origin.line());
}

std::string Error::typeName() const
{
    return "Error";
}

std::string Error::toString() const
{
    return typeName() + ": " + _message;
}

ErrorPtr currentError()
{
    // The pointer returned for an Error shares ownership of this exception_ptr while pointing at
    // the error inside, which therefore lives as long as the pointer does.
    const auto exception = std::make_shared<std::exception_ptr>(std::current_exception());
    try {
        std::rethrow_exception(*exception);
    } catch (const Error& error) {
        // Sharing the thrown object itself keeps its type without asking every error for a way to be copied.
        return {exception, &error};
    } catch (const std::exception& error) {
        return std::make_shared<Error>(Error(error.what()));
    } catch (...) {
        return std::make_shared<Error>("Unknown exception");
    }
}

void reportCurrentError(const char* activity) noexcept
{
    const ErrorPtr error = currentError();
    Logger("engine").error(
        fmt::format("Uncaught error in {}: {}\n{}", activity, error->message(), error->stackTrace()));
}

}
