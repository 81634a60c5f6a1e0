#pragma once

#include "engine/core/Xml.hpp"

#include <optional>
#include <string_view>

// What the targets of readers of XML share: the rule that what the reader accepts is well formed.
namespace fuzzing {

/// Reads the document as the game does. A refusal gives none. What is accepted must be well formed: every name, text
/// and value is UTF-8 of characters that XML allows, each text comes without the white space around it, and the
/// document is refused once a second root, a NUL or a declaration follows it. Otherwise the run stops with a report.
std::optional<engine::XmlElement> readWellFormedXml(std::string_view document);

}
