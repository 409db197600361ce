#pragma once
// A network as a value: its shape, weights, acceleration tables, the ranges that normalised its
// samples, how many updates trained it and the error norm last measured for its weights. The
// engine gives and takes it whole; the network file writes and reads it.
#include <cstdint>

#include "trelo/engine/InitialWeights.h"
#include "trelo/engine/NetworkTables.h"

namespace trelo {

struct Network {
    std::int32_t NofIpNd = 0;  // inputs + bias node
    std::int32_t NofHdNd = 0;  // hidden nodes + bias node
    std::int32_t NofOpNd = 0;  // outputs
    InitialWeights Init = InitialWeights::ZeroToOne;  // how a fresh run draws the weights
    TWghtTable WghtIH{};
    TWghtTable WghtHO{};
    // The acceleration tables: each weight's previous step, its last change, which the next
    // change adds times the momentum (heavy-ball momentum). Zero at a fresh start, kept by a
    // continued run and by network files.
    TWghtTable AccIHTable{}, AccHOTable{};
    TNodeRow MaxX{}, MinX{};
    TNodeRow MaxY{}, MinY{};
    std::int64_t Updates = 0;  // training steps made since the weights were drawn
    Extended LastErrNorm = 0;  // the error norm last measured for these weights
};

}  // namespace trelo
