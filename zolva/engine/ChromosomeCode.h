#pragma once
// The chain code between an unknown's gene string and its value. A string of G genes stands for
// a level from 0 (the lower bound) to 2^G - 1 (the upper bound), levels spaced evenly. Position 0
// is the most significant; gene 0 equals digit 0, and each further digit is 1 when the digit
// before it equals the gene at its own position.
#include "zolva/engine/EngineTypes.h"

namespace zolva {

// The level of the first `nofGen` genes. Exact for every length: up to 64 genes it is built as
// an integer, above that it is summed in Extended from the highest power down.
Extended DecodeLevel(const TGeneString& genes, int nofGen);

// Writes the genes of an integer-valued level into positions 0..nofGen-1; a level outside
// 0..2^G - 1 (or beyond what Extended holds of it) is taken as the nearest end.
void EncodeLevel(Extended level, int nofGen, TGeneString& genes);

// The value of a gene string within [minVal, maxVal].
Extended DecodeValue(const TGeneString& genes, int nofGen, Extended minVal, Extended maxVal);

// Fills slots 0..NofUkw-1 of `values` from the chromosome; other slots are left as they are.
void DecodeToVal(const TChromosome& chromosome, TUkwValues& values, const RunConditions& c);

// Rewrites positions 0..NofGen-1 of slots 0..NofUkw-1 with the genes of the highest level whose
// value does not exceed each value (up to rounding). Equal bounds give level 0; a value above its
// upper bound gives the highest level.
void EncodeFrVal(TChromosome& chromosome, const TUkwValues& values, const RunConditions& c);

}  // namespace zolva
