/*
 * Reads the parts of a received request and builds the two common kinds of reply. The query and
 * form body are decoded anew at each call.
 */
#include "sandbox/server/http/Request.hpp"

namespace sandbox {

std::string_view Request::path() const
{
    // Without a "?" find gives npos and substr takes the whole target. The view points into
    // target.
    return std::string_view(target).substr(0, target.find('?'));
}

engine::Form Request::query() const
{
    const auto mark = target.find('?');
    return mark == std::string::npos ? engine::Form() : engine::Form::decode(target.substr(mark + 1));
}

engine::OptionalText Request::field(std::string_view name) const
{
    // The query wins over the body, even with an empty value.
    if (auto value = query().get(name)) {
        return value;
    }
    // Comparing the start lets through a type followed by "; charset=UTF-8".
    const bool isForm = header("Content-Type").value_or("").starts_with("application/x-www-form-urlencoded");
    return isForm ? engine::Form::decode(body).get(name) : std::nullopt;
}

engine::OptionalText Request::header(std::string_view name) const
{
    for (const engine::HttpHeader& candidate : headers) {
        if (engine::equalsIgnoringCase(candidate.name, name)) {
            return candidate.value;
        }
    }
    return std::nullopt;
}

Reply jsonReply(const engine::Json& value)
{
    return {status::OK, {{"Content-Type", "application/json; charset=UTF-8"}}, value.dump()};
}

Reply textReply(std::string text, int statusCode)
{
    return {statusCode, {{"Content-Type", "text/plain; charset=UTF-8"}}, std::move(text)};
}

}
