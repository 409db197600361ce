#include "zolva/engine/GenerationLoop.h"

#include <cmath>
#include <memory>

#include "platform/FloatFaults.h"
#include "zolva/engine/ChromosomeCode.h"
#include "zolva/engine/ConstraintMethods.h"
#include "zolva/engine/GeneticOperators.h"
#include "zolva/expression/Equation.h"

namespace zolva {

namespace {

// The working storage of one run.
struct RunTables {
    TGeneTable Genes;
    TFitTable Fitness;
    TRpnSet Rpn;
    Extended BestVal = NoBestValue;
    TUkwValues BestSol{};
    bool StopFlag = false;
    int Gen = 0;
};

void compile(const std::string& formula, Field& rpnField, TokenList& rpn)
{
    std::string rpnText;
    StdToRPlshN(formula, rpnText, rpn);
    rpnField.setText(rpnText);
}

// Writes back the genes of values that the discard method replaced.
void storeValues(TGeneTable& genes, int i, const TUkwValues& values, const RunConditions& c)
{
    TChromosome chromosome;
    for (int u = 0; u < c.NofUkw; ++u)
        chromosome[u] = genes[u][i];
    EncodeFrVal(chromosome, values, c);
    for (int u = 0; u < c.NofUkw; ++u)
        genes[u][i] = chromosome[u];
}

// Moves the gauge to gen × 100 / maxItr (nearest, ties to even), painting only a new position.
void showProgress(Gauge& gauge, int& shown, int gen, int maxItr)
{
    const Extended percent =
        fp::divide(static_cast<Extended>(gen) * 100, static_cast<Extended>(maxItr), "progress");
    const int position = static_cast<int>(std::nearbyint(percent));
    if (position != shown) {
        gauge.setPosition(position);
        shown = position;
    }
}

}  // namespace

void PopEmergenc(TGeneTable& genes, const RunConditions& c, Random& random)
{
    random.reseed();
    for (int i = 0; i < c.NofPop; ++i)
        for (int u = 0; u < c.NofUkw; ++u)
            for (int b = 0; b < c.NofGen; ++b)
                genes[u][i][b] = random.nextBelow(2) == 1 ? 1 : 0;
}

void Evaluations(int gen, TGeneTable& genes, TFitTable& fitness, Extended& bestVal,
                 TUkwValues& bestSol, RunContext& run, bool& stopFlag)
{
    const RunConditions& c = run.conditions;
    if (gen == 0)
        bestVal = NoBestValue;
    for (int i = 0; i < c.NofPop; ++i) {
        TUkwValues values{};
        for (int u = 0; u < c.NofUkw; ++u)
            values[u] = DecodeValue(genes[u][i], c.NofGen, c.MinVal[u], c.MaxVal[u]);
        bool constraintFlag = false;
        if (run.method == ConstraintMethod::Discard) {
            DiscardGene(run, values, constraintFlag, stopFlag);
            if (stopFlag)
                return;
            if (constraintFlag)
                storeValues(genes, i, values, c);
        }
        Extended f = run.function.evaluate(c.NofUkw, run.unknowns, values, stopFlag, run.dialogs);
        if (stopFlag)
            return;
        if (run.method == ConstraintMethod::Penalty) {
            PenaltyFunc(run, values, f, bestVal, constraintFlag, stopFlag);
            if (stopFlag)
                return;
        }
        if (!constraintFlag && f > bestVal) {
            bestVal = f;
            for (int u = 0; u < c.NofUkw; ++u)
                bestSol[u] = values[u];
        }
        fitness[i] = f;
    }
}

RunOutcome ExecutionGA(const DisplayElements& elements, const RunConditions& c,
                       UnknownsList unknowns, Random& random, const SolutionDisplay& displaySols,
                       ProgressLog* progress)
{
    const EquationElements& equation = elements.Equation;
    equation.EditFunctEqn.setText(elements.EditFunctEqn.text());
    equation.EditCnst1Eqn.setText(elements.EditCnst1Eqn.text());
    equation.EditCnst2Eqn.setText(elements.EditCnst2Eqn.text());
    equation.EditCnst1RHV.setText(elements.EditCnst1RHV.text());
    equation.EditCnst2RHV.setText(elements.EditCnst2RHV.text());

    const auto run = std::make_unique<RunTables>();
    compile(elements.EditFunctEqn.text(), equation.EditFunctRPN, run->Rpn[0]);
    const std::array<bool, 2> inUse{elements.CBCnstrnt1.checked(), elements.CBCnstrnt2.checked()};
    if (inUse[0])
        compile(elements.EditCnst1Eqn.text(), equation.EditCnst1RPN, run->Rpn[1]);
    if (inUse[1])
        compile(elements.EditCnst2Eqn.text(), equation.EditCnst2RPN, run->Rpn[2]);
    run->Fitness.fill(0);

    const CompiledFormula function(run->Rpn[0]);
    ConstraintSet constraints(run->Rpn, inUse, {&elements.EditCnst1RHV, &elements.EditCnst2RHV});
    const int item = elements.RGCnstMthd.itemIndex();
    const ConstraintMethod method = item == 0   ? ConstraintMethod::Penalty
                                    : item == 1 ? ConstraintMethod::Discard
                                                : ConstraintMethod::None;
    RunContext context{c, unknowns, method, function, constraints, random, elements.dialogs};

    const auto recordProgress = [&] {
        if (progress)
            progress->record(run->Gen, run->BestVal, run->Fitness, c.NofPop);
    };
    if (progress)
        progress->restart();
    PopEmergenc(run->Genes, c, random);
    Evaluations(0, run->Genes, run->Fitness, run->BestVal, run->BestSol, context, run->StopFlag);
    if (run->StopFlag)
        return {RunEnd::Stopped, run->Gen};
    recordProgress();
    int shown = elements.Gauge1.position();
    while (run->Gen <= c.MaxItr) {
        showProgress(elements.Gauge1, shown, run->Gen, c.MaxItr);
        if (elements.dialogs.escapePressed())
            return {RunEnd::Escaped, run->Gen};
        ++run->Gen;
        GAOperation(run->Genes, run->Fitness, c, random);
        Evaluations(run->Gen, run->Genes, run->Fitness, run->BestVal, run->BestSol, context,
                    run->StopFlag);
        if (run->StopFlag)
            return {RunEnd::Stopped, run->Gen};
        recordProgress();
        if (run->Gen % 100 == 0 || run->Gen == c.MaxItr)
            displaySols(c.NofUkw, run->BestVal, run->BestSol, unknowns);
    }
    return {RunEnd::Completed, run->Gen};
}

}  // namespace zolva
