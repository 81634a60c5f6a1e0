#pragma once

#include "engine/core/Error.hpp"

namespace reelhaven {

class StackTraceGenerator;

/// The texts of an error and its chain of causes, for the logs.
namespace OrvaneErrorFormatter {

std::string formatErrorMessageWithCode(const engine::Error& error);

/// The codes of the chain, outermost first, joined by commas.
std::string listErrorCodes(const engine::Error& error);

/// Whether any link of the chain has the code.
bool chainHasCode(const engine::Error& error, int code);

/// One indented line for each link, then the root's message and stack trace.
std::string formatCause(const engine::Error& error);

/// Installs the process's source of stack traces. Without one each error is asked itself.
void setStackTraceGenerator(std::unique_ptr<const StackTraceGenerator> generator);

}

}
