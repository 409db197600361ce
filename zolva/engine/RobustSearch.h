#pragma once
// The robust search: self-adaptive differential evolution over the unknowns' real values, in
// place of the genetic algorithm's gene strings. Each individual carries its own scale factor F
// and crossover rate CR. Every generation, individual i makes one trial point: with probability
// 0.1 each, F is drawn anew from [0.1, 1) and CR from [0, 1); the mutant is r1 + F (r2 - r3) of
// three other individuals drawn at random; each unknown comes from the mutant with probability
// CR (one unknown, drawn at random, always does), the rest from i; a value beyond a bound lands
// halfway between i's value and that bound. The trial replaces i in the next generation when it
// is at least as good, and then passes its F and CR on. Once every unknown of the population
// lies within 1E-8 of its range, the next generation is a fresh random population instead (the
// best point so far is kept as the run's best), so that the rest of the budget looks for another
// basin. The run's generator draws everything, so a seed repeats a run and a continued run is the
// longer run.
//
// How a point counts under the run's constraint method:
// - none or penalty: its value, penalised as the designed loop does; at equal values a point that
//   meets the constraints wins;
// - graded penalty: a point that meets the constraints beats one that does not, two that meet
//   them compare by value and two that do not by the sum of their excesses;
// - discard: a point that breaks a constraint (by the discard margin) is discarded before its
//   function is evaluated; the first generation is drawn as the designed loop draws replacements.
// Every function evaluation is counted; a run of G generations (0..G) evaluates at most
// population × (G + 1) points.
#include <cstdint>
#include <optional>
#include <vector>

#include "zolva/engine/EngineTypes.h"
#include "zolva/engine/RunContext.h"
#include "zolva/expression/Evaluation.h"

namespace zolva {

// One individual and how it counts.
struct RobustIndividual {
    TUkwValues point{};
    Extended fitness = 0;  // the value as the constraint method ranks it
    Extended violation = 0;  // graded penalty: the sum of the excesses; otherwise 0
    bool feasible = true;  // meets every constraint in force as the method counts it
    Extended scale = 0.5L;  // F
    Extended crossover = 0.9L;  // CR
};

// What a robust run leaves for its continuation, besides the best solution and the generator.
struct RobustPopulation {
    std::vector<RobustIndividual> individuals;
    std::int64_t evaluations = 0;  // function evaluations so far
};

// The first generation: resets the population, reseeds the generator and evaluates NofPop random
// points, keeping the best feasible one in `bestVal` and `bestSol` (from NoBestValue). An
// evaluation that fails ends the call with its fault.
std::optional<Fault> RobustStart(RunContext& run, RobustPopulation& population, Extended& bestVal,
                                 TUkwValues& bestSol);

// One generation of trial points and replacements, or of fresh random points after the population
// has converged; keeps the best feasible point as above.
std::optional<Fault> RobustGeneration(RunContext& run, RobustPopulation& population,
                                      Extended& bestVal, TUkwValues& bestSol);

// The population's fitness as the progress chart reads it: the value as ranked, and for the
// graded penalty the designed loop's graded fitness.
TFitTable RobustFitness(const RunContext& run, const RobustPopulation& population);

}  // namespace zolva
