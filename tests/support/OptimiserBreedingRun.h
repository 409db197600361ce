#pragma once
// A run of 10-(x-1)^2-(y-2)^2 under x+y < 1 after its first generation, ready to be bred either by
// the engine or by the plain generation written step by step (OptimiserPlainGeneration.h). The
// benchmark times both on it; a test checks that both breed alike.
#include <cstdint>
#include <memory>
#include <string>

#include "tests/support/OptimiserPlainGeneration.h"
#include "zolva/engine/ConstraintSet.h"
#include "zolva/engine/GeneticOperators.h"
#include "zolva/expression/CompiledFormula.h"
#include "zolva/expression/Equation.h"

namespace zolva {

struct BreedingRun {
    static constexpr const char* Function = "10-(x-1)^2-(y-2)^2";
    static constexpr const char* Constraint = "x+y";

    BreedingRun(const RunConditions& conditions, ConstraintMethod constraintMethod,
                std::uint32_t seed)
        : c(conditions), method(constraintMethod)
    {
        random.setSeedSource([seed] { return seed; });
        PopEmergenc(*genes, c, random);
        RunContext run = context();
        stopped = Evaluations(0, *genes, fitness, bestVal, bestSol, run).has_value();
    }
    // The constraints point into the run itself.
    BreedingRun(const BreedingRun&) = delete;
    BreedingRun& operator=(const BreedingRun&) = delete;

    static TRpnSet compile()
    {
        TRpnSet rpn;
        std::string text;
        StdToRPlshN(Function, text, rpn[0]);
        StdToRPlshN(Constraint, text, rpn[1]);
        return rpn;
    }

    RunContext context()
    {
        return RunContext{c, {1, 2, 0, 0, 0}, method, function, constraints, random};
    }

    void breed(bool plainGeneration, int gen)
    {
        RunContext run = context();
        if (plainGeneration) {
            plain::GAOperation(*genes, fitness, c, random);
            stopped = plain::Evaluations(gen, *genes, fitness, bestVal, bestSol, run).has_value();
        } else {
            GAOperation(*genes, fitness, c, random);
            stopped = Evaluations(gen, *genes, fitness, bestVal, bestSol, run).has_value();
        }
    }

    // Same genes, fitness, best value and solution, and the generator at the same draw.
    bool sameAs(const BreedingRun& other) const
    {
        for (int i = 0; i < c.NofPop; ++i) {
            if (fitness[i] != other.fitness[i])
                return false;
            for (int u = 0; u < c.NofUkw; ++u)
                for (int b = 0; b < c.NofGen; ++b)
                    if ((*genes)[u][i][b] != (*other.genes)[u][i][b])
                        return false;
        }
        return bestVal == other.bestVal && bestSol == other.bestSol &&
               random.seed() == other.random.seed();
    }

    RunConditions c;
    ConstraintMethod method;
    TRpnSet rpn = compile();
    CompiledFormula function{rpn[0]};
    ConstraintSet constraints{rpn, {true, false}, {"1", "1"}};
    Random random;
    std::unique_ptr<TGeneTable> genes = std::make_unique<TGeneTable>();
    TFitTable fitness{};
    Extended bestVal = NoBestValue;
    TUkwValues bestSol{};
    bool stopped = false;  // an evaluation failed
};

}  // namespace zolva
