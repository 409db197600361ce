#pragma once
// The captions that the main window shows beside its fields, check box and memos ("\r" breaks a
// label into two lines). The window labels its controls with them, and messages name a field by
// its caption, so a user finds the field a message speaks of.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Elements.h"
#include "platform/Extended.h"

namespace trelo::caption {

inline constexpr const char* EditNofIpNd = "Number of Nodes\ron Input Layer";
inline constexpr const char* EditNofHdNd = "Number of Nodes\ron Hidden Layer";
inline constexpr const char* EditNofOpNd = "Number of Nodes\ron Output Layer";
inline constexpr const char* EditThrshld = "Threshold of \rSigmoid Function";
inline constexpr const char* CheckBox2 = "Use Bias Nodes";
inline constexpr const char* EditTolranc = "Tolerance of \rConvergence";
inline constexpr const char* EditMaxIter = "Maximum \rIteration ";
inline constexpr const char* EditNofData = "Number of Super-\rvised Data";
inline constexpr const char* EditNofEstm = "Number of Data \r to Estimate";
inline constexpr const char* EditErrorNorm = "ErrorNorm";
inline constexpr const char* EditLbIter = "Iteration";
inline constexpr const char* EditCoefSgm = "Coeff of Sigmoid \rFunction";
inline constexpr const char* EditRlxParm = "Learning Rate";
inline constexpr const char* EditAccParm = "Momentum";
inline constexpr const char* EditIterInc = "Increment for maximum iteration";
inline constexpr const char* MemoLoadData = "Supervised Data";
inline constexpr const char* MemoResults = "Results";

}  // namespace trelo::caption

namespace trelo {

// A caption on one line, as a message names it: "Tolerance of \rConvergence" reads "Tolerance of
// Convergence", "Number of Super-\rvised Data" reads "Number of Supervised Data".
std::string captionName(std::string_view caption);

// A field's value; a ConversionError names the field by its caption.
std::int32_t intField(const Field& field, std::string_view caption);
Extended realField(const Field& field, std::string_view caption);

}  // namespace trelo
