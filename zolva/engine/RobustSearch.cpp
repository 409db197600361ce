/*
 * Runs a differential evolution in which each individual carries its own F and CR. RobustStart
 * resets the best value and scatters a random population. Each RobustGeneration builds one trial
 * per individual from three others, evaluates it under the run's constraint method and may let it
 * replace its parent. RobustFitness gives the fitness table of the current population. Every
 * evaluated feasible individual can update bestVal and bestSol, and the first fault from an
 * evaluation ends the step and is returned.
 */
#include "zolva/engine/RobustSearch.h"

#include <algorithm>
#include <utility>

#include "platform/FloatFaults.h"
#include "zolva/engine/ConstraintMethods.h"
#include "zolva/engine/GradedPenalty.h"
#include "zolva/engine/RunState.h"

namespace zolva {

namespace {

// How often an individual draws a new F or CR, and the range of a new F.
constexpr Extended RedrawChance = 0.1L;
// A redrawn F is 0.1 plus 0.9 times a draw, so for a draw in [0, 1) it lies from 0.1 up to 1.0.
constexpr Extended LeastScale = 0.1L;
constexpr Extended ScaleSpan = 0.9L;
// A population whose every unknown lies within this part of its range has converged: the next
// generation starts afresh from random points, the best so far kept aside.
constexpr Extended RestartSpread = 1E-8L;

// Evaluates `one.point` under the run's constraint method; false when the discard method
// discarded it unevaluated. Faulty when an evaluation failed.
Checked<bool> evaluate(RunContext& run, RobustIndividual& one, Extended bestVal,
                       std::int64_t& evaluations)
{
    // Under discard, the constraints are checked first. A point that breaks them is never
    // evaluated, and evaluations does not grow for it.
    if (run.method == ConstraintMethod::Discard) {
        Checked<Slacks> slacks = ConstraintSlacks(run, one.point);
        if (slacks.faulty())
            return {false, std::move(slacks.fault)};
        if (!MeetsConstraints(run, slacks.value))
            return {false};
    }
    const RunConditions& c = run.conditions;
    Evaluation f = run.function.evaluate(c.NofUkw, run.unknowns, one.point);
    // Counts every function evaluation, including one that then faults.
    ++evaluations;
    if (f.faulty())
        return {false, std::move(f.fault)};
    // These defaults stand for the methods other than penalty and graded: no violation, feasible,
    // and the raw value as fitness.
    one.violation = 0;
    one.feasible = true;
    one.fitness = f.value;
    if (run.method == ConstraintMethod::Penalty) {
        Checked<Penalised> penalty = PenaltyFunc(run, one.point, f.value, bestVal);
        if (penalty.faulty())
            return {false, std::move(penalty.fault)};
        one.fitness = penalty.value.value;
        // Under penalty, fitness is the penalised value and feasibility means no penalty applied.
        // The violation stays 0.
        one.feasible = !penalty.value.penalised;
    } else if (run.method == ConstraintMethod::Graded) {
        Checked<Extended> violation = ConstraintViolation(run, one.point);
        if (violation.faulty())
            return {false, std::move(violation.fault)};
        one.violation = violation.value;
        // Graded keeps the raw value as fitness. The lower rank of infeasible individuals comes
        // later, in RobustFitness through GradedFitness.
        one.feasible = one.violation <= 0;
    }
    return {true};
}

void keepBest(const RobustIndividual& one, int nofUkw, Extended& bestVal, TUkwValues& bestSol)
{
    // Only feasible individuals can become the best. Because the comparison is strict, a tie keeps
    // the earlier best.
    if (!one.feasible || !(one.fitness > bestVal))
        return;
    bestVal = one.fitness;
    for (int u = 0; u < nofUkw; ++u)
        bestSol[u] = one.point[u];
}

// Whether the trial replaces its parent.
bool replaces(ConstraintMethod method, const RobustIndividual& trial,
              const RobustIndividual& parent)
{
    // Under graded, a feasible trial beats an infeasible parent. Between two feasible ones the
    // larger value wins, and between two infeasible ones the smaller violation wins. Ties go to
    // the trial.
    if (method == ConstraintMethod::Graded) {
        if (trial.feasible != parent.feasible)
            return trial.feasible;
        return trial.feasible ? trial.fitness >= parent.fitness
                              : trial.violation <= parent.violation;
    }
    // Under the other methods, fitness decides first. On equal fitness the trial wins unless it is
    // infeasible and its parent is feasible.
    if (trial.fitness != parent.fitness)
        return trial.fitness > parent.fitness;
    return trial.feasible || !parent.feasible;
}

// Three individuals for the mutant, distinct from `i` and from each other where the population
// allows it.
std::array<int, 3> drawOthers(int i, int nofPop, Random& random)
{
    const auto n = static_cast<std::uint32_t>(nofPop);
    std::array<int, 3> picked{};
    for (int k = 0; k < 3; ++k) {
        for (;;) {
            picked[k] = static_cast<int>(random.nextBelow(n));
            // With fewer than four individuals, three distinct others cannot exist, so any draw is
            // taken, including i itself and repeats.
            if (nofPop < 4)
                break;
            bool repeated = picked[k] == i;
            // The loop redraws until a pick differs from i and from the earlier picks, so the
            // number of values drawn from random varies.
            for (int j = 0; j < k; ++j)
                repeated = repeated || picked[j] == picked[k];
            if (!repeated)
                break;
        }
    }
    return picked;
}

// A value beyond a bound lands halfway between the parent's value and that bound.
Extended withinBounds(Extended value, Extended parent, Extended minVal, Extended maxVal)
{
    // Example: with bounds 0..10, parent 4 and mutant -6, the result is (0 + 4) / 2 = 2. A parent
    // within the bounds keeps the result within them.
    if (value < minVal)
        return (minVal + parent) / 2;
    if (value > maxVal)
        return (maxVal + parent) / 2;
    return value;
}

RobustIndividual trialOf(const std::vector<RobustIndividual>& individuals, int i,
                         const RunConditions& c, Random& random)
{
    const RobustIndividual& parent = individuals[i];
    RobustIndividual trial = parent;
    // Each redraw test uses a draw whether or not it succeeds. The order of draws is fixed: the F
    // test, the CR test, the three others, the forced unknown, then one draw per unknown.
    if (random.nextReal() < RedrawChance)
        trial.scale = LeastScale + ScaleSpan * random.nextReal();
    if (random.nextReal() < RedrawChance)
        trial.crossover = random.nextReal();
    const std::array<int, 3> r = drawOthers(i, c.NofPop, random);
    // The forced unknown takes the mutant value even when CR is 0, so every trial changes at least
    // one unknown.
    const int forced = static_cast<int>(random.nextBelow(static_cast<std::uint32_t>(c.NofUkw)));
    for (int u = 0; u < c.NofUkw; ++u) {
        // nextReal is drawn for every unknown, the forced one included, because it is evaluated
        // before the u != forced test.
        if (!(random.nextReal() < trial.crossover) && u != forced)
            continue;
        // mutant = r0 + F * (r1 - r2). For example, r0 2, r1 5, r2 3 and F 0.5 give 3.
        const Extended difference = individuals[r[1]].point[u] - individuals[r[2]].point[u];
        const Extended mutant =
            fp::checked(individuals[r[0]].point[u] + trial.scale * difference, "robust search");
        trial.point[u] = withinBounds(mutant, parent.point[u], c.MinVal[u], c.MaxVal[u]);
    }
    return trial;
}

// Whether every unknown of the population lies within RestartSpread of its range.
bool converged(const std::vector<RobustIndividual>& individuals, const RunConditions& c)
{
    for (int u = 0; u < c.NofUkw; ++u) {
        // Seeds low and high from the first individual, which requires a nonempty population.
        Extended low = individuals.front().point[u];
        Extended high = low;
        for (const RobustIndividual& one : individuals) {
            low = std::min(low, one.point[u]);
            high = std::max(high, one.point[u]);
        }
        // Example: over a range 0..100, the population has converged on this unknown when all its
        // values lie within 1E-6 of each other. Any wider unknown ends the test.
        if (high - low > RestartSpread * (c.MaxVal[u] - c.MinVal[u]))
            return false;
    }
    return true;
}

// A new random population (the discard method's replacements as in the first generation).
std::optional<Fault> scatter(RunContext& run, RobustPopulation& population, Extended& bestVal,
                             TUkwValues& bestSol)
{
    const RunConditions& c = run.conditions;
    for (RobustIndividual& one : population.individuals) {
        // The reset clears the earlier F, CR, fitness and violation before a new point is drawn.
        one = RobustIndividual{};
        NewValueGen(one.point, c, run.random);
        if (run.method == ConstraintMethod::Discard) {
            Checked<bool> replaced = DiscardGene(run, one.point);
            if (replaced.faulty())
                return std::move(replaced.fault);
        }
        Checked<bool> evaluated = evaluate(run, one, bestVal, population.evaluations);
        if (evaluated.faulty())
            return std::move(evaluated.fault);
        if (!evaluated.value)
            return std::nullopt;
        keepBest(one, c.NofUkw, bestVal, bestSol);
    }
    return std::nullopt;
}

}  // namespace

std::optional<Fault> RobustStart(RunContext& run, RobustPopulation& population, Extended& bestVal,
                                 TUkwValues& bestSol)
{
    const RunConditions& c = run.conditions;
    // bestVal is reset here, so a start forgets the best of any earlier run. bestSol is written
    // only when something feasible is evaluated.
    bestVal = NoBestValue;
    population.individuals.assign(static_cast<std::size_t>(c.NofPop), RobustIndividual{});
    population.evaluations = 0;
    run.random.reseed();
    return scatter(run, population, bestVal, bestSol);
}

std::optional<Fault> RobustGeneration(RunContext& run, RobustPopulation& population,
                                      Extended& bestVal, TUkwValues& bestSol)
{
    const RunConditions& c = run.conditions;
    // A single individual always has zero spread, so without the NofPop > 1 guard it would be
    // rescattered every generation.
    if (c.NofPop > 1 && converged(population.individuals, c))
        return scatter(run, population, bestVal, bestSol);
    // Trials are built from the unchanged current generation and written into next, so a
    // replacement earlier in the loop does not change later trials.
    std::vector<RobustIndividual> next = population.individuals;
    for (int i = 0; i < c.NofPop; ++i) {
        RobustIndividual trial = trialOf(population.individuals, i, c, run.random);
        Checked<bool> evaluated = evaluate(run, trial, bestVal, population.evaluations);
        if (evaluated.faulty())
            return std::move(evaluated.fault);
        // A trial the discard method rejected leaves its parent in place.
        if (!evaluated.value)
            continue;
        // keepBest runs before the replacement test, so a feasible trial can become the best even
        // when it does not replace its parent.
        keepBest(trial, c.NofUkw, bestVal, bestSol);
        if (replaces(run.method, trial, population.individuals[i]))
            next[i] = trial;
    }
    population.individuals = std::move(next);
    return std::nullopt;
}

TFitTable RobustFitness(const RunContext& run, const RobustPopulation& population)
{
    // Entries past the population stay zero.
    TFitTable fitness{};
    const int n = static_cast<int>(population.individuals.size());
    // Under every method but graded, this is the stored fitness, penalised where the penalty
    // method applied.
    if (run.method != ConstraintMethod::Graded) {
        for (int i = 0; i < n; ++i)
            fitness[i] = population.individuals[i].fitness;
        return fitness;
    }
    GradedGeneration generation;
    for (int i = 0; i < n; ++i) {
        generation.values[i] = population.individuals[i].fitness;
        generation.violations[i] = population.individuals[i].violation;
    }
    // Graded fitness needs the whole population, because its base is the lowest feasible value
    // among all individuals.
    GradedFitness(generation, n, fitness);
    return fitness;
}

}  // namespace zolva
