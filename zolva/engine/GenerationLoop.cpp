#include "zolva/engine/GenerationLoop.h"

#include <cmath>

#include "platform/FloatFaults.h"
#include "zolva/engine/ChromosomeCode.h"
#include "zolva/engine/ConstraintMethods.h"
#include "zolva/engine/GeneticOperators.h"
#include "zolva/engine/GradedPenalty.h"
#include "zolva/engine/RobustSearch.h"

namespace zolva {

namespace {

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
    const bool graded = run.method == ConstraintMethod::Graded;
    GradedGeneration generation;  // filled only for the graded penalty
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
        if (graded) {
            const Extended violation = ConstraintViolation(run, values, stopFlag);
            if (stopFlag)
                return;
            constraintFlag = violation > 0;
            generation.values[i] = f;
            generation.violations[i] = violation;
        }
        if (!constraintFlag && f > bestVal) {
            bestVal = f;
            for (int u = 0; u < c.NofUkw; ++u)
                bestSol[u] = values[u];
        }
        fitness[i] = f;
    }
    if (graded)
        GradedFitness(generation, c.NofPop, fitness);
}

namespace {

// One step of a run: the first generation, or breeding and evaluating the next one.
using RunStep = std::function<void(bool& stopFlag)>;

// The generations of either search, with `start` making generation 0 and `breed` generation
// state.Gen; both leave the population's fitness in state.Fitness.
GenerationsEnd runGenerations(Gauge& gauge, RunContext& run, const SolutionDisplay& displaySols,
                              RunState& state, bool resume, ProgressLog* progress,
                              const RunStep& start, const RunStep& breed)
{
    const RunConditions& c = run.conditions;
    // A new run counts its generations from 0 to MaxItr; a resumed one the MaxItr after the
    // last generation bred, as the longer run it continues would have.
    const int base = resume ? state.Gen - 1 : 0;
    const int limit = base + c.MaxItr;
    bool stopFlag = false;
    int evaluated = 0;
    const auto showIfDue = [&] {
        if ((state.Gen % 100 == 0 || state.Gen == limit) && state.BestVal != NoBestValue)
            displaySols(c.NofUkw, state.BestVal, state.BestSol, run.unknowns);
    };
    const auto recordProgress = [&] {
        if (progress)
            progress->record(state.Gen, state.BestVal, state.Fitness, c.NofPop);
    };
    if (resume) {
        run.random.setSeed(state.seed);
        showIfDue();  // the last generation bred before, where the longer run would show it
    } else {
        if (progress)
            progress->restart();
        start(stopFlag);
        if (!stopFlag)
            ++evaluated;
    }
    const auto end = [&](RunEnd how) {
        state.seed = run.random.seed();
        return GenerationsEnd{how, limit, evaluated};
    };
    if (stopFlag)
        return end(RunEnd::Stopped);
    if (!resume)
        recordProgress();
    int shown = gauge.position();
    while (state.Gen <= limit) {
        showProgress(gauge, shown, state.Gen - base, limit - base);
        if (run.dialogs.escapePressed())
            return end(RunEnd::Escaped);
        ++state.Gen;
        breed(stopFlag);
        if (stopFlag)
            return end(RunEnd::Stopped);
        ++evaluated;
        recordProgress();
        showIfDue();
    }
    return end(RunEnd::Completed);
}

}  // namespace

GenerationsEnd ExecutionGA(Gauge& gauge, RunContext& run, const SolutionDisplay& displaySols,
                           RunState& state, bool resume, ProgressLog* progress)
{
    const auto start = [&](bool& stopFlag) {
        state.Fitness.fill(0);
        PopEmergenc(state.Genes, run.conditions, run.random);
        Evaluations(0, state.Genes, state.Fitness, state.BestVal, state.BestSol, run, stopFlag);
    };
    const auto breed = [&](bool& stopFlag) {
        GAOperation(state.Genes, state.Fitness, run.conditions, run.random);
        Evaluations(state.Gen, state.Genes, state.Fitness, state.BestVal, state.BestSol, run,
                    stopFlag);
    };
    return runGenerations(gauge, run, displaySols, state, resume, progress, start, breed);
}

GenerationsEnd ExecutionRobust(Gauge& gauge, RunContext& run, const SolutionDisplay& displaySols,
                               RunState& state, bool resume, ProgressLog* progress)
{
    const auto start = [&](bool& stopFlag) {
        RobustStart(run, state.Robust, state.BestVal, state.BestSol, stopFlag);
        if (!stopFlag)
            state.Fitness = RobustFitness(run, state.Robust);
    };
    const auto breed = [&](bool& stopFlag) {
        RobustGeneration(run, state.Robust, state.BestVal, state.BestSol, stopFlag);
        if (!stopFlag)
            state.Fitness = RobustFitness(run, state.Robust);
    };
    return runGenerations(gauge, run, displaySols, state, resume, progress, start, breed);
}

}  // namespace zolva
