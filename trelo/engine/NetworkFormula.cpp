#include "trelo/engine/NetworkFormula.h"

#include <cmath>

#include "platform/NumberText.h"
#include "trelo/engine/TEngine.h"

namespace trelo {

namespace {

constexpr const char* InputLetters = "xyzuv";

std::string number(Extended v)
{
    return exactFixedText(v);
}

// A sum written term by term, evaluated from the left as the engine adds. The reader gives "-"
// a higher rank than "+", so a + b - c reads as a + (b - c): before a "-" the sum so far is put
// in parentheses while it holds a "+" outside any.
class Sum {
public:
    // + factor × w, written as "+factor*w" or "-factor*|w|" (s - f×|w| is s + f×w to the last
    // bit); the first term as "factor*w" or "0-factor*|w|".
    void addProduct(const std::string& factor, Extended w)
    {
        add(factor + "*" + number(std::fabs(w)), std::signbit(w));
    }
    // + v, written as "+v" or "-|v|".
    void addNumber(Extended v) { add(number(std::fabs(v)), std::signbit(v)); }

    bool empty() const { return text_.empty(); }
    const std::string& text() const { return text_; }

private:
    void add(const std::string& term, bool subtracted)
    {
        if (text_.empty()) {
            text_ = (subtracted ? "0-" : "") + term;
        } else if (subtracted) {
            if (plusOutside_)
                text_ = "(" + text_ + ")";
            text_ += "-" + term;
            plusOutside_ = false;
        } else {
            text_ += "+" + term;
            plusOutside_ = true;
        }
    }

    std::string text_;
    bool plusOutside_ = false;
};

// The node function of net input `sum`: 1 / (exp((s - Thr) × (-Coef)) + 1), written as
// 1/(exp((Thr-s)*Coef)+1), equal to the last bit: Thr - s is -(s - Thr) exactly.
std::string node(const std::string& sum, const NodeFunction& f)
{
    std::string exponent =
        (std::signbit(f.Thr) ? "0-" : "") + number(std::fabs(f.Thr)) + "-(" + sum + ")";
    if (f.Coef != 1)
        exponent =
            "(" + exponent + ")*" +
            (std::signbit(f.Coef) ? "(0-" + number(std::fabs(f.Coef)) + ")" : number(f.Coef));
    return "1/(exp(" + exponent + ")+1)";
}

// Input i normalised to the working range: ((x - Min) × Width) / (Max - Min) + Lower.
std::string normalisedInput(const Network& n, int i)
{
    const std::string x(1, InputLetters[i - 1]);
    const Extended range = n.MaxX[i] - n.MinX[i];
    return "((" + x + (std::signbit(n.MinX[i]) ? "+" : "-") + number(std::fabs(n.MinX[i])) + ")*" +
           number(TEngine::RangeWidth) + "/" + number(range) + "+" + number(TEngine::RangeLower) +
           ")";
}

}  // namespace

std::string networkFormula(const Network& n, const NodeFunction& f, int output, bool negated)
{
    const int inputs = n.NofIpNd - 1;
    // The bias node's value times a weight: the weight itself when the value is 1, nothing at 0.
    const auto addBias = [&f](Sum& sum, Extended w) {
        if (f.Bias == 1)
            sum.addNumber(w);
        else if (f.Bias != 0)
            sum.addProduct(number(f.Bias), w);
    };

    Sum outputSum;
    for (int j = 1; j <= n.NofHdNd - 1; ++j) {
        Sum hiddenSum;
        for (int i = 1; i <= inputs; ++i)
            hiddenSum.addProduct(normalisedInput(n, i), n.WghtIH[i][j]);
        addBias(hiddenSum, n.WghtIH[n.NofIpNd][j]);
        outputSum.addProduct(node(hiddenSum.text(), f), n.WghtHO[j][output]);
    }
    addBias(outputSum, n.WghtHO[n.NofHdNd][output]);

    // Back to the output's scale: ((o - Lower) / Width) × (Max - Min) + Min.
    Sum estimate;
    estimate.addProduct("(" + node(outputSum.empty() ? "0" : outputSum.text(), f) + "-" +
                            number(TEngine::RangeLower) + ")/" + number(TEngine::RangeWidth),
                        n.MaxY[output] - n.MinY[output]);
    estimate.addNumber(n.MinY[output]);
    return negated ? "0-(" + estimate.text() + ")" : estimate.text();
}

}  // namespace trelo
