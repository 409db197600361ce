#pragma once
// The network engine: the one network of the program (shape, samples, ranges, weights) and the
// steps that confirm its conditions, read the samples, train it and estimate with it. It reads
// and writes the main window only through EngineElements.
#include <cstdint>
#include <functional>

#include "platform/Random.h"
#include "trelo/engine/EngineElements.h"
#include "trelo/engine/NetworkTables.h"

namespace trelo {

// What one error measurement gives: the error norm and whether training goes on.
struct Convergence {
    Extended ErrNorm = 0;
    bool goOn = true;
};

class TEngine {
public:
    TEngine(const EngineElements& window, Random& random);

    // Shape and initial weights.
    // Reads the three node counts, in order; refuses a count outside its limits with a message
    // and returns false (counts assigned before it keep their new values).
    [[nodiscard]] bool CndtConfirm();
    void IntlzArrays();  // clears the sample columns in use
    void GnrtIniWght();  // reseeds the generator and draws every weight in [0, 1)

    // Sample readers. False after a message (too many rows, a short line, a supervised column
    // that holds one value only): nothing normalised.
    [[nodiscard]] bool DataConfirm();  // MemoLoadData into SupvX, SupvY, ranges, normalised
    [[nodiscard]] bool InptConfirm();  // MemoResults into EstmX, normalised with MaxX, MinX

    // Range normalisation between the raw scale and the working range 0.1..0.9.
    static void FindMaxMinX(const TSmplTable& table, int rows, int columns, TNodeRow& Max,
                            TNodeRow& Min);
    static void TransfRange(TSmplTable& table, const TNodeRow& Max, const TNodeRow& Min, int rows,
                            int columns);
    static void RTransRange(TNodeRow& row, const TNodeRow& Max, const TNodeRow& Min, int columns);

    // Forward pass and one on-line back-propagation step.
    void NeuralCompt(const TNodeRow& x, TNodeRow& h, TNodeRow& o, Extended Coef,
                     Extended Thr) const;
    void BackPropgtn(const TNodeRow& x, const TNodeRow& h, const TNodeRow& o, const TNodeRow& t,
                     TWghtTable& AccHO, TWghtTable& AccIH, Extended Eta, Extended Alpha);

    // One training step on sample x, t with heavy-ball momentum: step = g + Alpha × previous step,
    // weight += step, where g is BackPropgtn's gradient step; the previous steps are
    // AccIHTable and AccHOTable, which it then updates.
    void MomentumStep(const TNodeRow& x, const TNodeRow& h, const TNodeRow& o, const TNodeRow& t,
                      Extended Eta, Extended Alpha);

    // Training run; returns normally after convergence, Escape or No at the maximum question.
    void StartComput();
    // The error norm over all samples, and whether it is above Tol.
    Convergence EstCnvrgnce(int NSmpl, Extended Coef, Extended Thr, Extended Tol) const;

    // Writes the estimated outputs behind the inputs of the rows to estimate.
    void EstimateOut();

    // The network store, indexed from 1.
    std::int32_t NofIpNd = 0;  // inputs + bias node
    std::int32_t NofHdNd = 0;  // hidden nodes + bias node
    std::int32_t NofOpNd = 0;  // outputs
    TSmplTable SupvX{};
    TSmplTable SupvY{};
    TSmplTable EstmX{};
    TWghtTable WghtIH{};
    TWghtTable WghtHO{};
    TNodeRow MaxX{}, MinX{};
    TNodeRow MaxY{}, MinY{};
    // The previous steps: each weight's last change, which its next change adds times the
    // momentum (heavy-ball momentum). Zero at a fresh start, kept by a continued run.
    TWghtTable AccIHTable{}, AccHOTable{};

    // Forward passes made so far: what training costs, for the benchmark.
    std::uint64_t forwardPasses() const { return forwardPasses_; }

private:
    Extended biasValue() const;  // 1.0 with "Use Bias Nodes", else 0.0
    Extended threshold() const;  // 0 with bias nodes, else the threshold field
    // A memo that holds rows, and the field that shows their count, with their captions.
    struct MemoSource {
        Memo& memo;
        const char* memoCaption;
        Field& countField;
        const char* countCaption;
    };
    [[nodiscard]] bool readRows(const MemoSource& source, int itemsNeeded, TSmplTable& X,
                                TSmplTable* Y);
    [[nodiscard]] bool rangesHaveWidth(int inputs);  // false after a message on a constant column
    void showGauge(std::int64_t Iter, std::int64_t MaxIter);
    // The error norm summed in EstCnvrgnce's order; with `stopEarly` the sum stops as soon as it
    // proves the norm above Tol (then `complete` is false and ErrNorm only a lower bound).
    // `poll`, when given, is asked every PollSamples samples; true stops the sum (incomplete).
    using Poll = std::function<bool()>;
    Convergence measureError(int NSmpl, Extended Coef, Extended Thr, Extended Tol, bool stopEarly,
                             bool& complete, const Poll& poll) const;
    // True when no sample can overflow the node function with the current weights.
    bool cannotFault(const TNodeRow& largestInput, Extended Coef, Extended Thr) const;

    EngineElements window_;
    Random& random_;
    mutable std::uint64_t forwardPasses_ = 0;
};

}  // namespace trelo
