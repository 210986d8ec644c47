/*
 * Replaces the parts of a text in braces with their values. Each part gets its own evaluator,
 * whose functions call one another from the loosest operator down to single operands and eat the
 * source from the front, computing as they read. A value is a number or a view into the source or
 * the scope, so both must outlive the evaluation, and a string is made only at the end. Errors are
 * thrown through the element the text belongs to.
 */
#include "engine/scene/Expression.h"

#include <cctype>
#include <cmath>
#include <numbers>
#include <variant>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace {

/// Recursive descent, one function for each level of precedence.
class Evaluator {
public:
    Evaluator(std::string_view source, const Scope& scope, const Element& where)
        : source_(source), rest_(source), scope_(scope), where_(where) {}

    std::string evaluate() {
        const Value value = choice();
        // Reading stops at the first thing that fits nowhere, so whatever is left is an error: "1
        // 2" yields 1 and leaves the 2.
        if (!trim(rest_).empty()) fail(fmt::format("cannot read \"{}\"", rest_));
        // Text passes through unchanged: a name that holds "1.50" gives "1.50" by itself, but 1.5
        // once it is added to 0.
        if (const auto* text = std::get_if<std::string_view>(&value)) return std::string(*text);
        // Rounding, and adding zero, turn the likes of -1e-17 into a plain 0.
        return fmt::format("{:.9g}", std::round(std::get<double>(value) * 1e6) / 1e6 + 0.0);
    }

private:
    using Value = std::variant<double, std::string_view>;

    [[noreturn]] void fail(std::string_view message) const {
        where_.fail(fmt::format("{} in {{{}}}", message, source_));
    }

    // The point belongs to words so that "1.5" is read in one piece.
    static bool inWord(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; }

    bool take(std::string_view token) {
        // Blanks go even when the token does not match; operand relies on this to find its word at
        // the very front.
        rest_ = trim(rest_);
        if (!rest_.starts_with(token)) return false;
        // A token made of letters must end where the word ends, or "or" would be taken from
        // "orbit".
        if (inWord(token.back()) && rest_.size() > token.size() && inWord(rest_[token.size()])) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    void expect(std::string_view token) {
        if (!take(token)) fail(fmt::format("\"{}\" is missing", token));
    }

    static std::optional<double> asNumber(const Value& value) {
        if (const auto* real = std::get_if<double>(&value)) return *real;
        return parseFloat(std::get<std::string_view>(value));
    }

    double number(const Value& value) const {
        if (const auto real = asNumber(value)) return *real;
        fail(fmt::format("\"{}\" is not a number", std::get<std::string_view>(value)));
    }

    static bool truth(const Value& value) {
        const auto* text = std::get_if<std::string_view>(&value);
        return text ? isTrue(*text) : std::get<double>(value) != 0;
    }

    // Values that both read as numbers are compared as numbers, so the texts "1" and "1.0" are
    // equal. A number never equals text that is not one.
    static bool same(const Value& a, const Value& b) {
        const auto first = asNumber(a), second = asNumber(b);
        return first && second ? *first == *second : a == b;
    }

    static Value flag(bool holds) { return holds ? 1.0 : 0.0; }

    // Both branches are worked out whichever is chosen, because reading and computing are one
    // step; an error in the other branch still fails. The last branch may be a choice itself, so
    // choices can be chained.
    Value choice() {
        const Value condition = either();
        if (!take("?")) return condition;
        const Value yes = choice();
        expect(":");
        const Value no = choice();
        return truth(condition) ? yes : no;
    }

    Value either() {
        // The right side is called first on purpose. With the left side first, a true value would
        // skip the call and leave its text unread.
        Value left = both();
        while (take("or")) left = flag(truth(both()) || truth(left));
        return left;
    }

    Value both() {
        // The right side comes first here too, or a false left side would leave it unread.
        Value left = comparison();
        while (take("and")) left = flag(truth(comparison()) && truth(left));
        return left;
    }

    Value comparison() {
        // At most one comparison is made: "1 < 2 < 3" leaves "< 3", which evaluate reports.
        const Value left = sum();
        if (take("==")) return flag(same(left, sum()));
        if (take("!=")) return flag(!same(left, sum()));
        // The signs of two characters are tried before "<" and ">", which would otherwise match
        // their first half and leave "=" behind.
        if (take("<=")) return flag(number(left) <= number(sum()));
        if (take(">=")) return flag(number(left) >= number(sum()));
        if (take("<")) return flag(number(left) < number(sum()));
        if (take(">")) return flag(number(left) > number(sum()));
        return left;
    }

    Value sum() {
        // The loop groups from the left, so 10 - 4 - 3 is 3 and not 9.
        for (Value left = product();;) {
            if (take("+"))
                left = number(left) + number(product());
            else if (take("-"))
                left = number(left) - number(product());
            else
                return left;
        }
    }

    Value product() {
        for (Value left = operand();;) {
            if (take("*"))
                left = number(left) * number(operand());
            else if (take("/"))
                left = number(left) / number(operand());
            else if (take("%"))
                left = std::fmod(number(left), number(operand()));
            else
                return left;
        }
    }

    Value operand() {
        if (take("-")) return -number(operand());
        if (take("!")) return flag(!truth(operand()));
        if (take("(")) {
            const Value inner = choice();
            expect(")");
            return inner;
        }
        if (take("'")) {
            // The text is cut before anything trims it, so blanks inside the quotes survive.
            // Without a closing quote it runs to the end, and expect then fails.
            const std::string_view text = rest_.substr(0, rest_.find('\''));
            rest_.remove_prefix(text.size());
            expect("'");
            return text;
        }
        std::size_t length = 0;
        while (length < rest_.size() && inWord(rest_[length])) ++length;
        const std::string_view word = rest_.substr(0, length);
        rest_.remove_prefix(length);
        // A parenthesis after the word decides for a function, so a scope value called "min" does
        // not get in its way.
        if (take("(")) return call(word);
        // Searching from the back lets the latest name win, which is how inner names hide outer
        // ones.
        for (auto named = scope_.rbegin(); named != scope_.rend(); ++named)
            if (named->name == word) return std::string_view(named->value);
        if (const auto literal = parseFloat(word)) return static_cast<double>(*literal);
        fail(fmt::format("there is no value \"{}\"", word));
    }

    double call(std::string_view function) {
        constexpr double radiansPerDegree = std::numbers::pi / 180;
        const double a = number(choice());
        // A missing second argument repeats the first, so min(4) is 4.
        const double b = take(",") ? number(choice()) : a;
        expect(")");
        // Angles are in degrees: sin(90) is 1.
        if (function == "sin") return std::sin(a * radiansPerDegree);
        if (function == "cos") return std::cos(a * radiansPerDegree);
        if (function == "abs") return std::abs(a);
        if (function == "floor") return std::floor(a);
        if (function == "sqrt") return std::sqrt(a);
        if (function == "min") return std::min(a, b);
        if (function == "max") return std::max(a, b);
        fail(fmt::format("there is no function \"{}\"", function));
    }

    std::string_view source_, rest_;
    const Scope& scope_;
    const Element& where_;
};

}  // namespace

// This judges spelling, not value, so "0.0" counts as true. A false comparison is written out as
// "0" and therefore works as a condition.
bool isTrue(std::string_view text) { return !text.empty() && text != "0" && text != "false"; }

std::string substitute(const std::string& text, const Scope& scope, const Element& where) {
    std::string result;
    std::string_view rest = text;
    for (std::size_t open; (open = rest.find('{')) != std::string_view::npos;) {
        // The first closing brace ends the expression, even one inside quotes. Inserted values are
        // not searched for braces again: "a{1 + 2}b" becomes "a3b" and is done.
        const std::size_t close = rest.find('}', open);
        if (close == std::string_view::npos) where.fail(fmt::format("\"}}\" is missing in \"{}\"", text));
        result += rest.substr(0, open);
        result += Evaluator(rest.substr(open + 1, close - open - 1), scope, where).evaluate();
        rest.remove_prefix(close + 1);
    }
    result += rest;
    return result;
}
