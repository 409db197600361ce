/*
 * Rebuilds the problem that an exported Zolva problem text describes, the way Zolva's Solve
 * prepares it, and runs Zolva's GA engine on it in-process. The random source is tied to the given
 * seed before the run, and the callbacks report nothing and never signal Escape. The engine's
 * result is mapped back from its order of unknowns to input order, and its sign is undone for a
 * minimum. Any message from the run, or a missing result, comes back as the error text only.
 */
#include "trelo/handlers/BestSetting.h"

#include "platform/Errors.h"
#include "platform/NumberText.h"
#include "platform/Random.h"
#include "zolva/engine/TEngine.h"
#include "zolva/expression/Equation.h"
#include "zolva/problem/ProblemFile.h"

namespace trelo {

namespace {

// A bound as Zolva reads its field: a formula of numbers.
Extended boundValue(const std::string& text)
{
    zolva::TokenList rpn;
    std::string rpnText;
    // The text becomes reverse Polish tokens that are evaluated with empty lists of unknowns and
    // values, so a bound can hold only numbers and operators.
    zolva::StdToRPlshN(text, rpnText, rpn);
    return zolva::ComputRPolN(rpn, 0, zolva::UnknownsList{}, zolva::ValuesList{}).value;
}

// The problem as Zolva's Solve hands it to its engine after opening the file.
zolva::Problem solvedProblem(const zolva::ProblemText& text)
{
    zolva::Problem p;
    p.function = text.function;
    p.unknowns = zolva::unknownsOf(text.function);
    p.method = zolva::ConstraintMethod::None;
    p.robust = text.settings.robust.value_or(false);
    p.refine = text.settings.refine.value_or(false);
    zolva::RunConditions& c = p.conditions;
    c.NofUkw = zolva::unknownsCount(p.unknowns);
    // The five condition texts fill NofPop, NofGen and MaxItr as integers, then PrbCrs and PrbMut
    // as Extended, in that order.
    c.NofPop = textToInt(text.conditions[0]);
    c.NofGen = textToInt(text.conditions[1]);
    c.MaxItr = textToInt(text.conditions[2]);
    c.PrbCrs = textToExtended(text.conditions[3]);
    c.PrbMut = textToExtended(text.conditions[4]);
    for (int u = 0; u < c.NofUkw; ++u) {
        // Each entry of p.unknowns is an unknown's number counted from 1; for unknowns {2, 5}, u =
        // 1 reads the bounds of row 4.
        const auto row = static_cast<std::size_t>(p.unknowns[static_cast<std::size_t>(u)] - 1);
        c.MaxVal[static_cast<std::size_t>(u)] = boundValue(text.upper[row]);
        c.MinVal[static_cast<std::size_t>(u)] = boundValue(text.lower[row]);
    }
    return p;
}

}  // namespace

BestSetting searchBestSetting(const std::string& problemText, bool minimised, std::uint32_t seed)
{
    const zolva::ProblemText text = zolva::readProblemText(problemText, "the exported problem");
    const zolva::Problem problem = solvedProblem(text);
    Random random;
    zolva::TEngine engine(random);
    // The seed is fixed for the next reseed only after the engine is built on `random`.
    random.fixNextReseed(seed);
    zolva::RunCallbacks callbacks;
    callbacks.compiled = [](int, const std::string&) {};
    callbacks.progress = [](const zolva::RunProgress&) {};
    callbacks.escapePressed = [] { return false; };
    callbacks.result = [](const zolva::RunResult&) {};
    const zolva::RunReport report = engine.ExecutionGA(problem, callbacks);
    // A message {"X"} gives "Best Setting: the search found no setting: X".
    if (!report.messages.empty() || !report.result)
        return {0,
                {},
                "Best Setting: the search found no setting" +
                    (report.messages.empty() ? std::string() : ": " + report.messages[0])};
    const zolva::RunResult& r = *report.result;
    BestSetting best;
    best.value = minimised ? -r.value : r.value;
    best.point.assign(static_cast<std::size_t>(r.count), 0);
    // Result value u goes to the place of its unknown's number minus 1.
    for (int u = 0; u < r.count; ++u)
        best.point[static_cast<std::size_t>(r.unknowns[static_cast<std::size_t>(u)] - 1)] =
            r.point[static_cast<std::size_t>(u)];
    return best;
}

}  // namespace trelo
