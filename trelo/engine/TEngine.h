#pragma once
// The network engine: the one network of the program (shape, weights, ranges), its samples as
// numbers, and the steps that normalise them, train the network and estimate with it. It takes
// values and gives values; the handler logic reads and writes the window.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/Random.h"
#include "trelo/engine/Network.h"
#include "trelo/engine/ValueRows.h"

namespace trelo {

// What one error measurement gives: the error norm and whether training goes on.
struct Convergence {
    Extended ErrNorm = 0;
    bool goOn = true;
};

// The engine's network store is a Network, which network() gives and setNetwork() takes.
class TEngine : public Network {
public:
    explicit TEngine(Random& random) : random_(random) {}

    void IntlzArrays();  // clears the sample columns in use
    // Makes the weight, step and range tables hold the shape NofIpNd, NofHdNd, NofOpNd; values
    // already held keep their places.
    void fitTables();
    // Bytes the weight and step tables take for the shape NofIpNd, NofHdNd, NofOpNd.
    static Extended tableBytes(int NofIpNd, int NofHdNd, int NofOpNd);
    // Reseeds the generator and draws every weight as Init says: no update made, no norm
    // measured.
    void GnrtIniWght();

    // The supervised samples (each row its inputs, then its outputs, on the raw scale) into
    // SupvX and SupvY with `bias` behind the inputs, their ranges found and the samples
    // normalised. A column whose samples all hold one value has no range: its 1-based number
    // (inputs first) comes back and nothing is normalised; with `keepConstantInputs` only an
    // output does, and an input of one value reads as TransfRange's fixed value.
    [[nodiscard]] std::optional<int> DataConfirm(const ValueRows& samples, Extended bias,
                                                 bool keepConstantInputs = false);
    // The rows to estimate (inputs, raw scale) into EstmX, normalised with MaxX and MinX.
    void InptConfirm(const ValueRows& rows, Extended bias);

    // Range normalisation between the raw scale and the working range 0.1..0.9.
    static constexpr Extended RangeWidth = 0.8L;  // of the working range
    static constexpr Extended RangeLower = 0.1L;  // end of the working range
    static void FindMaxMinX(const TSmplTable& table, int rows, int columns, TNodeRow& Max,
                            TNodeRow& Min);
    // A column of a range of zero width (one value in the samples) carries no information: each
    // of its values reads 0, adding nothing to a node's sum, so a row whose value differs is
    // estimated as one that holds the samples' value.
    static void TransfRange(TSmplTable& table, const TNodeRow& Max, const TNodeRow& Min, int rows,
                            int columns);
    static void RTransRange(TNodeRow& row, const TNodeRow& Max, const TNodeRow& Min, int columns);

    // Forward pass and one on-line back-propagation step.
    // h and o grow to the layers' sizes when smaller.
    void NeuralCompt(ConstRow x, TNodeRow& h, TNodeRow& o, Extended Coef, Extended Thr) const;
    // AccHO and AccIH grow to the weight tables' shapes when smaller.
    void BackPropgtn(ConstRow x, ConstRow h, ConstRow o, ConstRow t, TWghtTable& AccHO,
                     TWghtTable& AccIH, Extended Eta, Extended Alpha);

    // One training step on sample x, t with heavy-ball momentum: step = g + Alpha × previous step,
    // weight += step, where g is BackPropgtn's gradient step; the previous steps are
    // AccIHTable and AccHOTable, which it then updates.
    void MomentumStep(ConstRow x, ConstRow h, ConstRow o, ConstRow t, Extended Eta, Extended Alpha);

    // Asked now and then within a long measurement, so that the window keeps painting; true
    // when Escape was pressed.
    using Poll = std::function<bool()>;
    // The error norm over samples 1..NSmpl, and whether it is above Tol.
    Convergence EstCnvrgnce(int NSmpl, Extended Coef, Extended Thr, Extended Tol) const;
    // One row's share of an error norm: the sum over the outputs of (o - t) × (o - t) + `sum`,
    // where o is the network's output for the normalised inputs x and t the normalised targets.
    Extended addRowError(ConstRow x, ConstRow t, Extended Coef, Extended Thr, Extended sum) const;

    // The estimated outputs (1..NofOpNd, raw scale) for one normalised row of inputs.
    std::vector<Extended> EstimateOut(ConstRow x, Extended Coef, Extended Thr) const;

    const Network& network() const { return *this; }
    void setNetwork(const Network& network) { static_cast<Network&>(*this) = network; }

    // The bias nodes' value, 1 with bias nodes and 0 without: behind the inputs of every row and
    // as the hidden layer's last node. DataConfirm and InptConfirm set it with their rows.
    Extended Bias = 0;

    // The samples, indexed from 1.
    TSmplTable SupvX{};
    TSmplTable SupvY{};
    TSmplTable EstmX{};

    Random& random() { return random_; }  // the program's generator

    // Forward passes made so far: what training costs, for the benchmark.
    std::uint64_t forwardPasses() const { return forwardPasses_; }

private:
    friend class Trainer;  // steps and measures the network

    // The error norm summed in EstCnvrgnce's order; with `stopEarly` the sum stops as soon as it
    // proves the norm above Tol (then `complete` is false and ErrNorm only a lower bound).
    // `poll`, when given, is asked every PollSamples samples; true stops the sum (incomplete).
    Convergence measureError(int NSmpl, Extended Coef, Extended Thr, Extended Tol, bool stopEarly,
                             bool& complete, const Poll& poll) const;
    // True when no sample can overflow the node function with the current weights.
    bool cannotFault(const TNodeRow& largestInput, Extended Coef, Extended Thr) const;

    Random& random_;
    mutable std::uint64_t forwardPasses_ = 0;
    // Working rows and tables of the passes and steps, kept so that a step allocates nothing.
    mutable TNodeRow hidden_, output_;
    TNodeRow errors_;
    TWghtTable stepHO_, stepIH_;
};

}  // namespace trelo
