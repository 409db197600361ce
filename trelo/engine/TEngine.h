#pragma once
// The network engine: the one network of the program (shape, samples, ranges, weights) and the
// steps that confirm its conditions, read the samples, train it and estimate with it. It reads
// and writes the main window only through EngineElements.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "trelo/engine/EngineElements.h"
#include "trelo/engine/Network.h"

namespace trelo {

// Where a memo's lines were loaded from: line `firstLine` of the file is the memo's line 1, as
// long as the memo still holds `lines`.
struct LinesFromFile {
    std::string fileName;
    int firstLine = 0;
    std::vector<std::string> lines;
};

// What one error measurement gives: the error norm and whether training goes on.
struct Convergence {
    Extended ErrNorm = 0;
    bool goOn = true;
};

// The engine's network store is a Network, which network() gives and setNetwork() takes.
class TEngine : public Network {
public:
    TEngine(const EngineElements& window, Random& random);

    // Shape and initial weights.
    // Reads the three node counts, in order; refuses a count outside its limits with a message
    // and returns false (counts assigned before it keep their new values).
    [[nodiscard]] bool CndtConfirm();
    void IntlzArrays();  // clears the sample columns in use
    // Reseeds the generator and draws every weight in [0, 1): no update made, no norm measured.
    void GnrtIniWght();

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
    // It continues the network when "Continue training" is ticked and the network has been
    // trained, else it starts from fresh weights.
    void StartComput();
    // Asked now and then within a long measurement, so that the window keeps painting; true
    // when Escape was pressed.
    using Poll = std::function<bool()>;
    // The error norm over all samples, and whether it is above Tol.
    Convergence EstCnvrgnce(int NSmpl, Extended Coef, Extended Thr, Extended Tol) const;

    // Writes the estimated outputs behind the inputs of the rows to estimate.
    void EstimateOut();

    const Network& network() const { return *this; }
    void setNetwork(const Network& network) { static_cast<Network&>(*this) = network; }

    // Where the supervised data and the rows to estimate were loaded from, if from a file: a
    // message on one of their lines names the file's line too.
    std::optional<LinesFromFile> samplesFile, rowsFile;

    // The samples, indexed from 1.
    TSmplTable SupvX{};
    TSmplTable SupvY{};
    TSmplTable EstmX{};

    // Called at every full measurement of a training run (each point of the curve) with its
    // iteration and error norm; false ends the run there, without the question at the maximum.
    // Empty: training runs as always.
    std::function<bool(std::int64_t Iter, Extended ErrNorm)> onMeasurement;

    Random& random() { return random_; }  // the program's generator

    // Forward passes made so far: what training costs, for the benchmark.
    std::uint64_t forwardPasses() const { return forwardPasses_; }

private:
    friend class Trainer;  // steps and measures the network

    Extended biasValue() const;  // 1.0 with "Use Bias Nodes", else 0.0
    Extended threshold() const;  // 0 with bias nodes, else the threshold field
    // A memo that holds rows, and the field that shows their count, with their captions.
    struct MemoSource {
        Memo& memo;
        Field& countField;
        const std::optional<LinesFromFile>& file;
    };
    // "line r of <memo>", and the file's line when the memo holds the lines loaded from it.
    static std::string memoLineName(const MemoSource& source, int r);
    [[nodiscard]] bool readRows(const MemoSource& source, int itemsNeeded, TSmplTable& X,
                                TSmplTable* Y);
    [[nodiscard]] bool rangesHaveWidth(int inputs);  // false after a message on a constant column
    void showGauge(std::int64_t Iter, std::int64_t MaxIter);
    // The error norm summed in EstCnvrgnce's order; with `stopEarly` the sum stops as soon as it
    // proves the norm above Tol (then `complete` is false and ErrNorm only a lower bound).
    // `poll`, when given, is asked every PollSamples samples; true stops the sum (incomplete).
    Convergence measureError(int NSmpl, Extended Coef, Extended Thr, Extended Tol, bool stopEarly,
                             bool& complete, const Poll& poll) const;
    // True when no sample can overflow the node function with the current weights.
    bool cannotFault(const TNodeRow& largestInput, Extended Coef, Extended Thr) const;

    EngineElements window_;
    Random& random_;
    mutable std::uint64_t forwardPasses_ = 0;
};

}  // namespace trelo
