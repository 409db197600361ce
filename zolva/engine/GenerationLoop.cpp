/*
 * Drives a run generation by generation: runGenerations does the counting, progress, Escape
 * polling, logging and display, while ExecutionGA and ExecutionRobust supply the steps that make
 * generation 0 and breed each later one. Evaluations decodes each individual, applies the
 * constraint method and keeps the best feasible value and solution in the caller's variables.
 * Every exit stores the generator's seed in the state, which a resumed run restores.
 */
#include "zolva/engine/GenerationLoop.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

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

// gen × 100 / maxItr, to the nearest whole number, ties to even.
int percentOf(int gen, int maxItr)
{
    // The quotient stays in Extended until rounding: generation 5 of 40 gives 12.5, which rounds
    // to 12.
    const Extended percent =
        fp::divide(static_cast<Extended>(gen) * 100, static_cast<Extended>(maxItr), "progress");
    return static_cast<int>(std::nearbyint(percent));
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

std::optional<Fault> Evaluations(int gen, TGeneTable& genes, TFitTable& fitness, Extended& bestVal,
                                 TUkwValues& bestSol, RunContext& run, int* made)
{
    const RunConditions& c = run.conditions;
    int counted = 0;
    // Refreshed after each evaluation, so whichever return is taken the caller sees the count so
    // far.
    const auto count = [&counted, made] {
        if (made)
            *made = counted;
    };
    // Only generation 0 resets the best value; afterwards it changes only by rising, so it never
    // falls across generations.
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
            Checked<bool> replaced = DiscardGene(run, values);
            if (replaced.faulty()) {
                // A discard fault comes before this individual's function evaluation, so made
                // counts only the earlier ones.
                count();
                return std::move(replaced.fault);
            }
            constraintFlag = replaced.value;
            // Replaced values are written back so that breeding continues from the feasible point,
            // not the rejected one.
            if (constraintFlag)
                storeValues(genes, i, values, c);
        }
        Evaluation evaluation = run.function.evaluate(c.NofUkw, run.unknowns, values);
        // Counted before the fault test, so a failing evaluation is included in made.
        ++counted;
        count();
        if (evaluation.faulty())
            return std::move(evaluation.fault);
        Extended f = evaluation.value;
        if (run.method == ConstraintMethod::Penalty) {
            Checked<Penalised> penalty = PenaltyFunc(run, values, f, bestVal);
            if (penalty.faulty())
                return std::move(penalty.fault);
            f = penalty.value.value;
            constraintFlag = penalty.value.penalised;
        }
        // The graded method records the raw value and violation; GradedFitness overwrites the
        // fitness table after the loop, while the best-value test below still uses the raw value.
        if (graded) {
            Checked<Extended> violation = ConstraintViolation(run, values);
            if (violation.faulty())
                return std::move(violation.fault);
            constraintFlag = violation.value > 0;
            generation.values[i] = f;
            generation.violations[i] = violation.value;
        }
        // Strict comparison: with bestVal 3 and f 3 the earlier solution stays.
        if (!constraintFlag && f > bestVal) {
            bestVal = f;
            for (int u = 0; u < c.NofUkw; ++u)
                bestSol[u] = values[u];
        }
        fitness[i] = f;
    }
    if (graded)
        GradedFitness(generation, c.NofPop, fitness);
    return std::nullopt;
}

bool BestValueGained(Extended before, Extended after)
{
    // Relative test: from 1000 to 1000.0005 the rise 5E-4 is below the threshold 1E-3 and does not
    // count; to 1000.002 it does.
    return after - before > 1E-6L * std::max(std::fabs(before), std::fabs(after));
}

namespace {

// One step of a run: the first generation, or breeding and evaluating the next one; the fault
// that stopped it, if any.
using RunStep = std::function<std::optional<Fault>()>;

// The generations of either search, with `start` making generation 0 and `breed` generation
// state.Gen; both leave the population's fitness in state.Fitness.
GenerationsEnd runGenerations(RunContext& run, const RunCallbacks& callbacks, RunState& state,
                              bool resume, ProgressLog* log, const RunStep& start,
                              const RunStep& breed)
{
    const RunConditions& c = run.conditions;
    // A new run counts its generations from 0 to MaxItr; a resumed one the MaxItr after the
    // last generation bred, as the longer run it continues would have.
    const int base = resume ? state.Gen - 1 : 0;
    // Example: if the earlier run left Gen 51 and MaxItr is 50, base is 50 and limit 100, and the
    // loop breeds generations 52 to 101.
    const int limit = base + c.MaxItr;
    int evaluated = 0;
    // The generations from here on are the last tenth of those counted.
    const int lastTenth = limit - std::max(1, (limit - base) / 10) + 1;
    // Gains count from lastTenth on: base 0 and limit 50 give 50 - 5 + 1 = 46; limit 5 gives 5,
    // since at least one generation counts.
    bool gainedLate = false;
    const auto showIfDue = [&] {
        if ((state.Gen % 100 == 0 || state.Gen == limit) && state.BestVal != NoBestValue)
            callbacks.result(RunResult{c.NofUkw, state.BestVal, state.BestSol, run.unknowns});
    };
    const auto record = [&] {
        if (log)
            log->record(state.Gen, state.BestVal, state.Fitness, c.NofPop);
    };
    const auto end = [&](RunEnd how, std::optional<Fault> fault = std::nullopt) {
        state.seed = run.random.seed();
        return GenerationsEnd{how, limit, evaluated, std::move(fault)};
    };
    // A resumed run skips generation 0: it restores the seed and breeds on from the saved
    // population.
    if (resume) {
        run.random.setSeed(state.seed);
        showIfDue();  // the last generation bred before, where the longer run would show it
    } else {
        if (log)
            log->restart();
        if (std::optional<Fault> fault = start())
            return end(RunEnd::Stopped, std::move(fault));
        ++evaluated;
        record();
    }
    while (state.Gen <= limit) {
        // Reported before Escape is polled and before breeding, so it shows the share of
        // generations already done.
        callbacks.progress(RunProgress{percentOf(state.Gen - base, limit - base), {}});
        if (callbacks.escapePressed())
            return end(RunEnd::Escaped);
        // Advanced first, so breed() evaluates under the number of the generation being made.
        ++state.Gen;
        // Taken before breed(), which raises state.BestVal through its reference.
        const Extended before = state.BestVal;
        if (std::optional<Fault> fault = breed())
            return end(RunEnd::Stopped, std::move(fault));
        if (state.Gen >= lastTenth && BestValueGained(before, state.BestVal))
            gainedLate = true;
        ++evaluated;
        record();
        showIfDue();
    }
    GenerationsEnd completed = end(RunEnd::Completed);
    completed.stillImproving = gainedLate;
    return completed;
}

}  // namespace

GenerationsEnd ExecutionGA(RunContext& run, const RunCallbacks& callbacks, RunState& state,
                           bool resume, ProgressLog* log)
{
    // Shared by both steps; after a fault it holds the stopped generation's count, which becomes
    // stoppedPart.
    int made = 0;
    const auto start = [&] {
        state.Fitness.fill(0);
        PopEmergenc(state.Genes, run.conditions, run.random);
        return Evaluations(0, state.Genes, state.Fitness, state.BestVal, state.BestSol, run, &made);
    };
    const auto breed = [&] {
        // Selection reads the previous generation's fitness before Evaluations overwrites it.
        GAOperation(state.Genes, state.Fitness, run.conditions, run.random);
        return Evaluations(state.Gen, state.Genes, state.Fitness, state.BestVal, state.BestSol, run,
                           &made);
    };
    GenerationsEnd generations = runGenerations(run, callbacks, state, resume, log, start, breed);
    if (generations.end == RunEnd::Stopped)
        generations.stoppedPart = made;
    return generations;
}

GenerationsEnd ExecutionRobust(RunContext& run, const RunCallbacks& callbacks, RunState& state,
                               bool resume, ProgressLog* log)
{
    // The robust steps report no partial count, so stoppedPart stays 0 after a fault.
    const auto start = [&] {
        std::optional<Fault> fault = RobustStart(run, state.Robust, state.BestVal, state.BestSol);
        // Copied only on success; a fault leaves state.Fitness as it was.
        if (!fault)
            state.Fitness = RobustFitness(run, state.Robust);
        return fault;
    };
    const auto breed = [&] {
        std::optional<Fault> fault =
            RobustGeneration(run, state.Robust, state.BestVal, state.BestSol);
        if (!fault)
            state.Fitness = RobustFitness(run, state.Robust);
        return fault;
    };
    return runGenerations(run, callbacks, state, resume, log, start, breed);
}

}  // namespace zolva
