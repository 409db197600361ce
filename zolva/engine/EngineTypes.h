#pragma once
// The optimiser's conditions and the tables of one run. Tables are indexed from 0: unknown slot
// (the position in the unknowns list), then individual, then gene position (0 = most
// significant).
#include <array>
#include <cstdint>

#include "platform/Extended.h"
#include "zolva/expression/TokenList.h"
#include "zolva/expression/Unknowns.h"

namespace zolva {

inline constexpr int UnknownSlots = 5;
inline constexpr int PopulationCapacity = 511;
inline constexpr int GeneCapacity = 101;

// Limits that CndtConfirm applies; they keep every index inside the tables.
inline constexpr int PopulationLimit = 500;
inline constexpr int GeneLimit = 100;

// One gene per byte, 0 or 1.
using TGeneString = std::array<std::uint8_t, GeneCapacity>;
using TGeneTable = std::array<std::array<TGeneString, PopulationCapacity>, UnknownSlots>;
using TChromosome = std::array<TGeneString, UnknownSlots>;
using TUkwValues = ValuesList;
using TFitTable = std::array<Extended, PopulationCapacity>;
// The compiled function (0) and constraints (1 and 2), each a token list in RPN order.
using TRpnSet = std::array<TokenList, 3>;

// The run conditions and the bounds of the unknowns, per slot; all 0 after SetAgainCnd.
struct RunConditions {
    int NofUkw = 0;
    int NofPop = 0;
    int NofGen = 0;
    int MaxItr = 0;
    Extended PrbCrs = 0;
    Extended PrbMut = 0;
    std::array<Extended, UnknownSlots> MinVal{};
    std::array<Extended, UnknownSlots> MaxVal{};
};

// The constraint methods, numbered as the window's items of them; None applies no constraints.
enum class ConstraintMethod { None = -1, Penalty = 0, Discard = 1, Graded = 2 };

}  // namespace zolva
