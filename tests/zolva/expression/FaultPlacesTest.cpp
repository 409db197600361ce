#include "zolva/expression/FaultPlaces.h"
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/zolva/expression/Evaluate.h"

namespace zolva {

namespace {

// The places named are where the evaluator finds the error: a spot found whatever the values
// first, in the order of the formula; else every operation that can fault at some values.
TEST(FaultPlaces, MarkWhereTheErrorArises)
{
    const struct {
        std::string formula;
        FaultKind kind;
        std::vector<int> columns;  // empty: no place
        bool certain;
    } table[] = {
        // An operator short of values, or a number that does not convert.
        {"x*+y", FaultKind::Flagged, {2}, true},
        {"x^^2+y", FaultKind::Flagged, {2}, true},
        {"x**2", FaultKind::Flagged, {2}, true},
        {"2*-x", FaultKind::Flagged, {2}, true},
        {"x+ 1.2.3", FaultKind::Flagged, {4}, true},
        {"1/x*+y", FaultKind::Flagged, {4}, true},  // certain before possible
        // Failing those: the divisions and logarithms, which fail at some values.
        {"ln(x)+1/y", FaultKind::Flagged, {1, 8}, false},
        {"x*y", FaultKind::Flagged, {}, false},
        // A ")" without "(".
        {"sin(x+y))", FaultKind::Unmatched, {9}, true},
        {")", FaultKind::Unmatched, {1}, true},
        {"(x))+(y)", FaultKind::Unmatched, {4}, true},
        {"(x)", FaultKind::Unmatched, {}, true},
        // Floating-point faults, by kind.
        {"(x-3)^0.5+acos(y)", FaultKind::InvalidOperation, {6, 11}, false},
        {"x^(-1)+ln(y)+sin(y)", FaultKind::DivisionByZero, {2, 8}, false},
        {"x^-1", FaultKind::DivisionByZero, {}, false},  // "^" finds one value: no power
        {"exp(x)*2e3", FaultKind::Overflow, {1, 7, 9}, false},
        {"sin(x)+1", FaultKind::Overflow, {}, false},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.formula);
        const std::optional<FaultPlace> place = faultPlace(row.formula, row.kind);
        ASSERT_EQ(place.has_value(), !row.columns.empty());
        if (!place)
            continue;
        EXPECT_EQ(place->columns, row.columns);
        EXPECT_EQ(place->certain, row.certain);
    }
}

// A spot found whatever the values is where the evaluator flags, at any values.
TEST(FaultPlaces, CertainSpotsAreFlaggedAtAnyValues)
{
    for (const char* formula : {"x*+y", "x^^2+y", "x**2", "2*-x", "x+ 1.2.3"}) {
        SCOPED_TRACE(formula);
        for (const Extended x : {-2.0L, 0.5L, 3.0L})
            EXPECT_TRUE(evaluateFormula(formula, xyz(x, x + 1)).flag);
    }
}

TEST(FaultPlaces, MarkTheColumnsUnderTheFormula)
{
    EXPECT_EQ(placeLines("Function", "x*+y", *faultPlace("x*+y", FaultKind::Flagged)),
              "Function, column 2: \"*\" finds fewer than two values to work on\n"
              "  x*+y\n"
              "   ^");
    EXPECT_EQ(placeLines("Max X", "ln(x)+1/y", *faultPlace("ln(x)+1/y", FaultKind::Flagged)),
              "Max X, columns 1 and 8: one of the places marked: a division by zero or the "
              "logarithm of a negative value, at some values of the unknowns\n"
              "  ln(x)+1/y\n"
              "  ^      ^");
}

// A formula with thousands of places that may fault lists and marks the first ten and counts the
// others, so that its message fits a box on the screen.
TEST(FaultPlaces, ListTheFirstTenPlacesAndCountTheRest)
{
    std::string formula = "1";
    for (int k = 0; k < 11; ++k)
        formula += "/x";
    const std::string lines =
        placeLines("Function", formula, *faultPlace(formula, FaultKind::Flagged));
    EXPECT_TRUE(
        lines.starts_with("Function, columns 2, 4, 6, 8, 10, 12, 14, 16, 18, 20 and 1 more: "))
        << lines;
    EXPECT_TRUE(lines.ends_with("\n   ^ ^ ^ ^ ^ ^ ^ ^ ^ ^")) << lines;

    std::string wide = "1";
    while (wide.size() + 2 <= 32767)  // the longest function the window holds
        wide += "/x";
    const std::string many = placeLines("Function", wide, *faultPlace(wide, FaultKind::Flagged));
    EXPECT_NE(many.find(" and 16373 more: "), std::string::npos) << many.substr(0, 200);
    EXPECT_EQ(std::count(many.begin(), many.end(), '^'), 10);
}

}  // namespace

}  // namespace zolva
