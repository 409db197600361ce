/*
 * Decides whether a run may continue from an earlier one. It compares the two problems in a fixed
 * order and names only the first difference it finds. Constraints are compared only where they are
 * used.
 */
#include "zolva/engine/Problem.h"

namespace zolva {

namespace {

// The constraints as far as they shape a run: the texts of one not in use do not count.
bool sameConstraints(const Problem& a, const Problem& b)
{
    for (std::size_t k = 0; k < 2; ++k) {
        const ConstraintText& x = a.constraints[k];
        const ConstraintText& y = b.constraints[k];
        // Both problems must agree on used. When both have a constraint unused, differences in its
        // formula and right-hand text are ignored.
        if (x.used != y.used || (x.used && (x.formula != y.formula || x.rightHand != y.rightHand)))
            return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> ContinuationChange(const Problem& was, const Problem& now)
{
    const RunConditions& a = was.conditions;
    const RunConditions& b = now.conditions;
    const char* changed = nullptr;
    // Only the first change in this order is reported. For example, new bounds together with a new
    // population report only the bounds. The names, refine and continueRun are never compared.
    if (now.function != was.function || now.unknowns != was.unknowns)
        changed = "the function has changed";
    else if (!sameConstraints(was, now))
        changed = "the constraints have changed";
    else if (now.method != was.method)
        changed = "the constraint method has changed";
    else if (now.robust != was.robust)
        changed = "the search has changed";
    else if (a.MinVal != b.MinVal || a.MaxVal != b.MaxVal)
        changed = "the bounds have changed";
    else if (a.NofPop != b.NofPop)
        changed = "the population has changed";
    else if (a.NofGen != b.NofGen)
        changed = "the number of genes has changed";
    if (changed)
        return std::string("The run cannot be continued: ") + changed + ".";
    return std::nullopt;
}

}  // namespace zolva
