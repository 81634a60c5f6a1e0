#pragma once

#include <exception>
#include <memory>
#include <source_location>
#include <string>

namespace engine {

/// The base of every failure, whether it is thrown or handed to a promise.
class Error : public std::exception {
public:
    explicit Error(std::string message, std::source_location origin = std::source_location::current());

    const std::string& message() const { return _message; }
    const char* what() const noexcept override { return _message.c_str(); }

    /// Where the error was made, as an indented line.
    std::string stackTrace() const;

    virtual std::string typeName() const;
    virtual std::string toString() const;

private:
    std::string _message;
    std::source_location _origin;
};

using ErrorPtr = std::shared_ptr<const Error>;

/// The exception being handled, with its own type if it is an Error. Call it only inside a catch block.
ErrorPtr currentError();

/// Logs the exception being handled as an error. Call it only inside a catch block.
void reportCurrentError(const char* activity) noexcept;

/// Runs one event's work, so that an exception ends that event and nothing else.
template <typename Work>
void guarded(const char* activity, Work&& work) noexcept
{
    try {
        work();
    } catch (...) {
        reportCurrentError(activity);
    }
}

}
