/*
 * Turns each field into its text before joining, so that numbers and strings can share one line.
 */
#include "sandbox/server/tables/Wire.hpp"

namespace sandbox {

std::string joined(const engine::Json::Array& fields, std::string_view separator)
{
    std::vector<std::string> texts;
    texts.reserve(fields.size());
    for (const engine::Json& field : fields) {
        texts.push_back(field.text());
    }
    return engine::join(texts, separator);
}

}
