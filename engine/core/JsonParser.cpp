#include "engine/core/Error.hpp"
#include "engine/core/Json.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

/// Values are written, compared and destroyed by recursion, so their depth needs a bound.
constexpr std::size_t MAX_DEPTH = 128;

class Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json takeResult() { return std::move(_result); }

    bool null() override { return add(nullptr); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(number_integer_t value) override { return add(value); }
    bool number_unsigned(number_unsigned_t value) override { return add(value); }
    bool number_float(number_float_t value, const string_t&) override { return add(value); }
    bool string(string_t& value) override { return add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(Json::object()); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Json::array()); }
    bool end_array() override { return close(); }

    bool key(string_t& name) override
    {
        _open.back().key = std::move(name);
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override
    {
        // The parser's own message quotes the input, which may hold a session key.
        throw Error(fmt::format("Invalid JSON at byte {}", position));
    }

private:
    struct OpenValue {
        Json value;
        std::string key;
    };

    bool add(Json value)
    {
        if (_open.empty()) {
            _result = std::move(value);
        } else if (OpenValue& parent = _open.back(); parent.value.isArray()) {
            parent.value.push(std::move(value));
        } else {
            parent.value.set(parent.key, std::move(value));
        }
        return true;
    }

    bool open(Json value)
    {
        if (_open.size() == MAX_DEPTH) {
            throw Error("Invalid JSON: nested too deeply");
        }
        _open.push_back({.value = std::move(value)});
        return true;
    }

    bool close()
    {
        Json finished = std::move(_open.back().value);
        _open.pop_back();
        return add(std::move(finished));
    }

    std::vector<OpenValue> _open;
    Json _result;
};

}

Json Json::parse(std::string_view text)
{
    // The parser takes a NUL byte for the end of the text, and would read whatever follows it as though it were not
    // there. JSON has no place for one outside a text, and a text must escape it.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        throw Error(fmt::format("Invalid JSON at byte {}: a NUL byte", nul + 1));
    }
    Builder builder;
    nlohmann::json::sax_parse(text, &builder);
    return builder.takeResult();
}

}
