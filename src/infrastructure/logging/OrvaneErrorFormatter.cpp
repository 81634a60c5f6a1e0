#include "infrastructure/logging/OrvaneErrorFormatter.hpp"

#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/logging/StackTraceGenerator.hpp"

#include <fmt/core.h>

namespace reelhaven::OrvaneErrorFormatter {

namespace {

constexpr std::string_view INDENT = "   ";
constexpr int NO_CODE = -1;

std::unique_ptr<const StackTraceGenerator> stackTraceGenerator;

const OrvaneError* asLink(const engine::Error* error)
{
    return dynamic_cast<const OrvaneError*>(error);
}

engine::OptionalText stackTraceOf(const engine::Error& error)
{
    return stackTraceGenerator ? stackTraceGenerator->generateStackTrace(error) : error.stackTrace();
}

}

std::string formatErrorMessageWithCode(const engine::Error& error)
{
    const OrvaneError* link = asLink(&error);
    return link ? fmt::format("error code = {}: {}", link->code().value_or(NO_CODE), link->message()) : error.message();
}

std::string listErrorCodes(const engine::Error& error)
{
    std::vector<std::string> codes;
    for (const OrvaneError* link = asLink(&error); link; link = asLink(link->cause().get())) {
        codes.push_back(link->code() ? std::to_string(*link->code()) : "NaN");
    }
    return engine::join(codes, ",");
}

bool chainHasCode(const engine::Error& error, int code)
{
    for (const OrvaneError* link = asLink(&error); link; link = asLink(link->cause().get())) {
        if (link->code() == code) {
            return true;
        }
    }
    return false;
}

std::string formatCause(const engine::Error& error)
{
    std::string text;
    std::string indent(INDENT);
    const engine::Error* current = &error;
    while (const OrvaneError* link = asLink(current)) {
        indent += INDENT;
        text += fmt::format("\n{}{} {}", indent, link->typeName(), formatErrorMessageWithCode(*link));
        current = link->cause().get();
    }
    if (current) {
        text += indent + current->message();
        if (const engine::OptionalText trace = stackTraceOf(*current)) {
            text += "\n " + *trace;
        }
    }
    return text;
}

void setStackTraceGenerator(std::unique_ptr<const StackTraceGenerator> generator)
{
    stackTraceGenerator = std::move(generator);
}

}
