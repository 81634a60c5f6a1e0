/*
 * Evaluates expressions straight from their text, without building a tree first, and fills such
 * results into longer texts. A Parser goes from choice through operation down to operand, and each
 * step takes what it has read off the front of the same remaining text. Values are numbers or
 * texts and convert when an operator asks for the other kind. Variables are looked up from the
 * innermost Scope outwards.
 */
#include "tools/bake/source/Expression.hpp"

#include "tools/bake/source/Functions.hpp"
#include "tools/bake/support/Error.hpp"
#include "tools/bake/support/Text.hpp"

#include <cctype>
#include <cmath>

namespace bake {

namespace {

// A higher precedence binds tighter. `apply` receives both sides already evaluated, so "and" and
// "or" do not skip their right side.
struct Operator {
    std::string_view sign;
    int precedence;
    Value (*apply)(const Value&, const Value&);
};

using Operand = const Value&;

// Longer signs come first, so that "<=" is not taken for "<".
constexpr Operator OPERATORS[] = {
    {"or", 1, [](Operand a, Operand b) { return Value(a.isTrue() || b.isTrue()); }},
    {"and", 2, [](Operand a, Operand b) { return Value(a.isTrue() && b.isTrue()); }},
    {"==", 3, [](Operand a, Operand b) { return Value(a == b); }},
    {"!=", 3, [](Operand a, Operand b) { return Value(a != b); }},
    {"<=", 3, [](Operand a, Operand b) { return Value(a.number() <= b.number()); }},
    {">=", 3, [](Operand a, Operand b) { return Value(a.number() >= b.number()); }},
    {"<", 3, [](Operand a, Operand b) { return Value(a.number() < b.number()); }},
    {">", 3, [](Operand a, Operand b) { return Value(a.number() > b.number()); }},
    {"+", 4, [](Operand a, Operand b) { return Value(a.number() + b.number()); }},
    {"-", 4, [](Operand a, Operand b) { return Value(a.number() - b.number()); }},
    {"*", 5, [](Operand a, Operand b) { return Value(a.number() * b.number()); }},
    {"/", 5, [](Operand a, Operand b) { return Value(a.number() / b.number()); }},
    {"%", 5, [](Operand a, Operand b) { return Value(a.number() - b.number() * std::floor(a.number() / b.number())); }},
};

/// Evaluates while it reads, by precedence climbing.
class Parser {
public:
    Parser(std::string_view text, const Scope& scope)
        : _rest(text)
        , _scope(scope)
    {
    }

    Value whole()
    {
        Value value = choice();
        // Catches leftovers such as the second number in "1 2", where no operator follows the
        // first.
        if (!trimmed(_rest).empty()) {
            throw Error("unexpected \"{}\"", _rest);
        }
        return value;
    }

private:
    Value choice()
    {
        Value condition = operation(1);
        if (!accept("?")) {
            return condition;
        }
        // Reading is evaluating, so both branches are worked out and an error in the one not
        // chosen still surfaces. The recursion lets a further choice follow the colon without
        // parentheses.
        const Value yes = choice();
        expect(":");
        const Value no = choice();
        return condition.isTrue() ? yes : no;
    }

    Value operation(int lowestPrecedence)
    {
        Value left = operand();
        while (const Operator* found = acceptOperator(lowestPrecedence)) {
            // Asking for one precedence more on the right groups equal signs to the left: in 10 -
            // 4 - 3 the right side stops after 4, which gives 6 and then 3.
            left = found->apply(left, operation(found->precedence + 1));
        }
        return left;
    }

    const Operator* acceptOperator(int lowestPrecedence)
    {
        for (const Operator& candidate : OPERATORS) {
            // A sign that binds too loosely is not consumed; it stays for the loop of an outer
            // operation.
            if (candidate.precedence >= lowestPrecedence && accept(candidate.sign)) {
                return &candidate;
            }
        }
        return nullptr;
    }

    Value operand()
    {
        // The minus takes just the next operand, so -2 + 3 is 1. The same goes for "!", which
        // negates before any comparison.
        if (accept("-")) {
            return -operand().number();
        }
        if (accept("!")) {
            return Value(!operand().isTrue());
        }
        if (accept("(")) {
            Value value = choice();
            expect(")");
            return value;
        }
        if (accept("'")) {
            // Spaces inside the quotes are kept. There is no escape, so a text cannot contain a
            // single quote.
            std::string text = takeWhile([](unsigned char c) { return c != '\''; });
            expect("'");
            return text;
        }
        if (accept("#")) {
            return "#" + takeWhile([](unsigned char c) { return std::isxdigit(c); });
        }
        // A word may hold dots, so that 0.5 is read in one piece. Whatever parses as a number is
        // one, before variables are considered.
        const std::string word = takeWhile([](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; });
        if (word.empty()) {
            throw Error("a value is missing");
        }
        if (const auto number = parseNumber(word)) {
            return *number;
        }
        // A parenthesis after the word makes it a function call; otherwise it is a variable, whose
        // value stays text until a number is needed.
        return accept("(") ? callFunction(word, arguments()) : Value(_scope.get(word));
    }

    std::vector<Value> arguments()
    {
        std::vector<Value> values;
        do {
            // At least one argument is read, so an empty pair of parentheses fails because a value
            // is missing.
            values.push_back(choice());
        } while (accept(","));
        expect(")");
        return values;
    }

    template <typename Test>
    std::string takeWhile(Test test)
    {
        std::string taken;
        for (; !_rest.empty() && test(_rest.front()); _rest.remove_prefix(1)) {
            taken += _rest.front();
        }
        return taken;
    }

    bool accept(std::string_view sign)
    {
        // Leading space is dropped even when the sign does not follow. This is what lets spaces
        // stand between any two parts of an expression.
        takeWhile([](unsigned char c) { return std::isspace(c); });
        const bool found = _rest.starts_with(sign);
        _rest.remove_prefix(found ? sign.size() : 0);
        return found;
    }

    void expect(std::string_view sign)
    {
        if (!accept(sign)) {
            throw Error("\"{}\" is missing", sign);
        }
    }

    std::string_view _rest;
    const Scope& _scope;
};

}

Value::Value(double number)
    : _content(number)
{
}

Value::Value(std::string text)
    : _content(std::move(text))
{
}

double Value::number() const
{
    const double* number = std::get_if<double>(&_content);
    return number ? *number : toNumber(std::get<std::string>(_content));
}

std::string Value::text() const
{
    const double* number = std::get_if<double>(&_content);
    // Infinity and NaN may occur midway, as in 1 / 0, and are refused once the value is spelled
    // out. Truth tests and comparisons with == go through here too.
    if (number && !std::isfinite(*number)) {
        throw Error("the result is not a finite number");
    }
    return number ? toText(*number) : std::get<std::string>(_content);
}

bool Value::isTrue() const
{
    // Truth goes by the spelling: an empty text, "0" and "false" are false, and other texts such
    // as "no" are true.
    const std::string spelling = text();
    return !spelling.empty() && spelling != "0" && spelling != "false";
}

bool Value::operator==(const Value& other) const
{
    const auto mine = parseNumber(text());
    // When the left side spells a number, the right side must spell the same one, so '1.0' == 1
    // holds. Otherwise the texts must match exactly.
    return mine ? mine == parseNumber(other.text()) : text() == other.text();
}

const std::string& Scope::get(std::string_view name) const
{
    // The nearest scope wins, so an inner variable hides an outer one of the same name.
    for (const Scope* scope = this; scope; scope = scope->outer) {
        if (const auto entry = scope->variables.find(name); entry != scope->variables.end()) {
            return entry->second;
        }
    }
    throw Error("unknown variable \"{}\"", name);
}

Value evaluate(std::string_view expression, const Scope& scope)
{
    return Parser(expression, scope).whole();
}

std::string interpolate(std::string_view text, const Scope& scope)
{
    std::string result;
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        // The first closing brace ends the expression, so an expression cannot contain one, even
        // inside quotes.
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos) {
            throw Error("\"}}\" is missing in \"{}\"", text);
        }
        result += text.substr(0, open);
        result += within(text.substr(open, close + 1 - open),
                         [&] { return evaluate(text.substr(open + 1, close - open - 1), scope).text(); });
        // Continues behind the brace, so a value that contains braces itself is not evaluated
        // again. For "a{1+2}b" the result grows from "a" to "a3", and the rest "b" follows at the
        // end.
        text.remove_prefix(close + 1);
    }
    return result += text;
}

}
