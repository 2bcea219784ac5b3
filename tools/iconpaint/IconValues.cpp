/*
 * Turns the text of a statement's arguments into numbers and colours. Evaluate() runs a recursive
 * descent reader in which Sum calls Product, Product calls Unary, and Unary calls Sum again for
 * parentheses, all moving one shared position through the text. ParseColour() works on fixed
 * positions instead. Both report bad input as an IconError with file and line.
 */
#include "tools/iconpaint/IconValues.h"

#include <cctype>
#include <cmath>

#include "tools/iconpaint/IconSource.h"

namespace iconpaint {

namespace {

// Keeps references to the file name and the text, so both must outlive the reader; the position is
// not reset, so one reader serves one Whole() call.
class ExpressionReader {
public:
    ExpressionReader(const std::string& file, size_t line, const std::string& text) : file_(file), line_(line), text_(text) {}
    double Whole() {
        const double v = Sum();
        // Sum stops at the first character it cannot use, so leftovers as in "2 3" or "4)" are
        // errors. Blanks are not skipped.
        if (pos_ != text_.size()) Fail();
        return v;
    }

private:
    [[noreturn]] void Fail() const { throw IconError(file_, line_, "\"" + text_ + "\" is not a number"); }
    double Sum() {
        double v = Product();
        while (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) {
            const char op = text_[pos_++];
            const double r = Product();
            // Folding from the left makes 7-2-1 equal 4.
            v = op == '+' ? v + r : v - r;
        }
        return v;
    }
    double Product() {
        double v = Unary();
        while (pos_ < text_.size() && (text_[pos_] == '*' || text_[pos_] == '/' || text_[pos_] == '%')) {
            const char op = text_[pos_++];
            const double r = Unary();
            if (op != '*' && r == 0) throw IconError(file_, line_, "division by zero in \"" + text_ + "\"");
            // The remainder takes the sign of the left operand: -7%3 is -1.
            v = op == '*' ? v * r : op == '/' ? v / r : std::fmod(v, r);
        }
        return v;
    }
    double Unary() {
        if (pos_ < text_.size() && text_[pos_] == '-') {
            ++pos_;
            return -Unary();
        }
        if (pos_ < text_.size() && text_[pos_] == '(') {
            ++pos_;
            const double v = Sum();
            if (pos_ >= text_.size() || text_[pos_] != ')') Fail();
            ++pos_;
            return v;
        }
        const size_t start = pos_;
        while (pos_ < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '.')) ++pos_;
        if (start == pos_) Fail();
        const std::string number = text_.substr(start, pos_ - start);
        size_t used = 0;
        double v = 0;
        try {
            v = std::stod(number, &used);
        } catch (const std::exception&) {
            Fail();
        }
        // The scan above lets several dots through; for "1.2.3" stod uses only three of the five
        // characters.
        if (used != number.size()) Fail();
        return v;
    }

    const std::string& file_;
    size_t line_;
    const std::string& text_;
    size_t pos_ = 0;
};

}  // namespace

double Evaluate(const std::string& file, size_t line, const std::string& expression) {
    const double v = ExpressionReader(file, line, expression).Whole();
    // Catches products and sums that overflow to infinity.
    if (!std::isfinite(v)) throw IconError(file, line, "\"" + expression + "\" is out of range");
    return v;
}

gfx::Rgba ParseColour(const std::string& file, size_t line, const std::string& text) {
    const auto bad = [&] { return IconError(file, line, "\"" + text + "\" is not a colour (#RRGGBB or #RRGGBBAA)"); };
    if (text.size() != 7 && text.size() != 9) throw bad();
    if (text[0] != '#') throw bad();
    uint8_t v[4] = {0, 0, 0, 255};
    for (size_t i = 1; i < text.size(); i += 2) {
        const std::string pair = text.substr(i, 2);
        // Checked before stoul, which would accept a sign or a leading blank.
        if (!std::isxdigit(static_cast<unsigned char>(pair[0])) || !std::isxdigit(static_cast<unsigned char>(pair[1]))) throw bad();
        // i runs 1, 3, 5, 7 and so fills v[0] to v[3]; without the last pair alpha stays 255.
        v[i / 2] = static_cast<uint8_t>(std::stoul(pair, nullptr, 16));
    }
    return gfx::Rgba{v[0], v[1], v[2], v[3]};
}

}  // namespace iconpaint
