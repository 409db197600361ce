#pragma once
// The main window's elements by their names, as the handler logic sees them.
#include "shared/Logic/Elements.h"
#include "trelo/engine/ErrorCurve.h"

namespace trelo {

struct DisplayElements {
    Field& EditNofIpNd;  // number of inputs
    Field& EditNofHdNd;  // number of hidden nodes
    Field& EditNofOpNd;  // number of outputs
    Field& EditThrshld;  // threshold, used when bias nodes are off
    Field& EditTolranc;  // tolerance of convergence
    Field& EditMaxIter;  // maximum iteration
    Field& EditNofData;  // number of supervised samples (written by DataConfirm)
    Field& EditNofEstm;  // number of rows to estimate (written by InptConfirm)
    Field& EditErrorNorm;  // error norm (written by training)
    Field& EditLbIter;  // iteration counter (written by training)
    Field& EditCoefSgm;  // gain of the node function
    Field& EditRlxParm;  // relaxation parameter (learning rate)
    Field& EditAccParm;  // acceleration parameter
    Field& EditIterInc;  // increment of the maximum iteration
    CheckBox& CheckBox1;  // "Continue training"
    CheckBox& CheckBox2;  // "Use Bias Nodes"
    CheckBox& CBPerPass;  // "Check the tolerance once per pass"
    // "Stop when the validation error has not improved for" EditPatience "passes"
    CheckBox& CBEarlyStop;
    CheckBox& CBScaledWeights;  // "Initial weights scaled to the layer", else 0 to 1
    Field& EditPatience;
    Memo& MemoLoadData;  // supervised samples
    Memo& MemoResults;  // rows to estimate, then the results text
    Gauge& Gauge1;  // training progress
    Control& Fitting1;  // menu item "Fitting"
    UserDialogs& dialogs;
    ErrorCurve& Curve;  // the full error measurements of training, for "Graph > Training"
};

}  // namespace trelo
