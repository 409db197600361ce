/*
 * Describes the main window's 24 controls in one constant table, in tab order, and derives two
 * views of the window's named elements from it. displayControls hands out the table. bindDisplay
 * looks up the fields, check boxes and memos by the names the table gives, and packs them with the
 * gauge, fitting control, dialogs and curve into DisplayElements. typedWork walks the table and
 * keeps only the entries whose role is Input. Buttons have no element, so neither function looks
 * them up.
 */
#include "trelo/handlers/DisplayTable.h"

#include <array>

#include "trelo/handlers/LearningRates.h"

namespace trelo {

namespace {

using K = ControlKind;
using R = ControlRole;

// Fields are 21 pixels high; the hidden ones have no place.
const std::array<ControlEntry, 24> Controls = {{
    {"EditNofIpNd", K::Field, R::Input, "Number of Nodes\ron Input Layer", 144, 32, 49, 21, 32,
     "0"},
    {"EditNofHdNd", K::Field, R::Input, "Number of Nodes\ron Hidden Layer", 144, 64, 49, 21, 32,
     "0"},
    {"EditNofOpNd", K::Field, R::Input, "Number of Nodes\ron Output Layer", 144, 96, 49, 21, 32,
     "0"},
    {"EditThrshld", K::Field, R::Input, "Threshold of \rSigmoid Function", 144, 136, 49, 21, 32,
     "0"},
    {"CheckBox2", K::CheckBox, R::Input, "Use Bias Nodes", 40, 163, 129, 17, 0, nullptr},
    {"EditTolranc", K::Field, R::Input, "Tolerance of \rConvergence", 104, 187, 89, 21, 32, "0"},
    {"EditMaxIter", K::Field, R::Input, "Maximum \rIteration ", 104, 219, 89, 21, 32, "0"},
    {"EditRlxParm", K::Field, R::Input, "Learning Rate", 144, 251, 49, 21, 32, DefaultLearningRate},
    {"EditAccParm", K::Field, R::Input, "Momentum", 144, 283, 49, 21, 32, DefaultMomentum},
    {"EditNofData", K::Field, R::Result, "Number of Super-\rvised Data", 144, 320, 49, 21, 24, "0"},
    {"EditNofEstm", K::Field, R::Result, "Number of Data \r to Estimate", 144, 352, 49, 21, 32,
     "0"},
    {"EditErrorNorm", K::Field, R::Result, "ErrorNorm", 104, 384, 89, 21, 32, "0", "LbErrNorm"},
    {"EditLbIter", K::Field, R::Result, "Iteration", 104, 416, 89, 21, 32, "0"},
    {"CBPerPass", K::CheckBox, R::Input, "Check the tolerance once per pass", 20, 448, 180, 17, 0,
     nullptr},
    // The early stop's row runs along the window's foot: "Stop when ... for [K] passes".
    {"CBEarlyStop", K::CheckBox, R::Input, "Stop when the validation error has not improved for",
     20, 478, 304, 17, 0, nullptr, nullptr, 0},
    {"EditPatience", K::Field, R::Input, "passes", 326, 476, 41, 21, 372, "10", nullptr, 617},
    {"MemoLoadData", K::Memo, R::Input, "Supervised Data", 208, 24, 209, 377, 256, nullptr},
    {"CheckBox1", K::CheckBox, R::Input, "Continue training", 232, 432, 113, 17, 0, nullptr,
     nullptr, 0},
    // Off: a fresh run draws the weights in [0, 1).
    {"CBScaledWeights", K::CheckBox, R::Input, "Initial weights scaled to the layer", 232, 452, 260,
     17, 0, nullptr, nullptr, 0},
    {"BtDatTrai", K::Button, R::Command, "Train", 296, 408, 41, 17, 0, nullptr},
    {"MemoResults", K::Memo, R::Input, "Results", 424, 24, 209, 377, 504, nullptr},
    {"BtRslEstm", K::Button, R::Command, "Estimate", 512, 408, 41, 17, 0, nullptr},
    {"EditCoefSgm", K::Field, R::Hidden, "Coeff of Sigmoid \rFunction", 0, 0, 49, 21, 0, "0"},
    {"EditIterInc", K::Field, R::HiddenResult, "Increment for maximum iteration", 0, 0, 49, 21, 0,
     "0"},
}};

}  // namespace

std::span<const ControlEntry> displayControls()
{
    // The span views the namespace-scope array, which lives as long as the program, so callers may
    // keep it.
    return Controls;
}

DisplayElements bindDisplay(NamedElements& e, Gauge& Gauge1, Control& Fitting1,
                            UserDialogs& dialogs, ErrorCurve& Curve)
{
    // Each name here must name an element built from the table. The values go in the order
    // DisplayElements takes them, so a new control has to be added at the matching position in
    // both places.
    return {e.field("EditNofIpNd"),
            e.field("EditNofHdNd"),
            e.field("EditNofOpNd"),
            e.field("EditThrshld"),
            e.field("EditTolranc"),
            e.field("EditMaxIter"),
            e.field("EditNofData"),
            e.field("EditNofEstm"),
            e.field("EditErrorNorm"),
            e.field("EditLbIter"),
            e.field("EditCoefSgm"),
            e.field("EditRlxParm"),
            e.field("EditAccParm"),
            e.field("EditIterInc"),
            e.checkBox("CheckBox1"),
            e.checkBox("CheckBox2"),
            e.checkBox("CBPerPass"),
            e.checkBox("CBEarlyStop"),
            e.checkBox("CBScaledWeights"),
            e.field("EditPatience"),
            e.memo("MemoLoadData"),
            e.memo("MemoResults"),
            Gauge1,
            Fitting1,
            dialogs,
            Curve};
}

WorkBaseline::Inputs typedWork(NamedElements& elements)
{
    WorkBaseline::Inputs inputs;
    // Walking the table keeps the inputs in tab order within each kind: 9 fields from EditNofIpNd
    // to EditPatience, 5 check boxes and both memos.
    for (const ControlEntry& entry : displayControls()) {
        // Result, Hidden, HiddenResult and Command entries are either written by the program or
        // are buttons, so changing them loses no typed work; MemoResults has the Input role and is
        // kept.
        if (entry.role != ControlRole::Input)
            continue;
        // An Input entry of Button kind would match none of these branches and be skipped; the
        // table has none.
        if (entry.kind == ControlKind::Field)
            inputs.fields.push_back(&elements.field(entry.name));
        else if (entry.kind == ControlKind::CheckBox)
            inputs.boxes.push_back(&elements.checkBox(entry.name));
        else if (entry.kind == ControlKind::Memo)
            inputs.memos.push_back(&elements.memo(entry.name));
    }
    return inputs;
}

}  // namespace trelo
