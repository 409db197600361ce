#pragma once
// The main window's elements by their names, as the handler logic sees them.
#include "trelo/engine/EngineElements.h"

namespace trelo {

struct DisplayElements {
    Field& EditNofIpNd;
    Field& EditNofHdNd;
    Field& EditNofOpNd;
    Field& EditThrshld;
    Field& EditTolranc;
    Field& EditMaxIter;
    Field& EditNofData;
    Field& EditNofEstm;
    Field& EditErrorNorm;
    Field& EditLbIter;
    Field& EditCoefSgm;
    Field& EditRlxParm;
    Field& EditAccParm;
    Field& EditIterInc;
    CheckBox& CheckBox1;  // "Continue training"
    CheckBox& CheckBox2;  // "Use Bias Nodes"
    CheckBox& CBPerPass;  // "Check the tolerance once per pass"
    Memo& MemoLoadData;
    Memo& MemoResults;
    Gauge& Gauge1;
    Control& Fitting1;  // menu item "Fitting"
    UserDialogs& dialogs;
    ErrorCurve& Curve;

    // The part of the window that the engine uses.
    EngineElements engine() const
    {
        return {EditNofIpNd, EditNofHdNd, EditNofOpNd,   EditThrshld, EditTolranc, EditMaxIter,
                EditNofData, EditNofEstm, EditErrorNorm, EditLbIter,  EditCoefSgm, EditRlxParm,
                EditAccParm, EditIterInc, CheckBox1,     CheckBox2,   CBPerPass,   MemoLoadData,
                MemoResults, Gauge1,      dialogs,       Curve};
    }
};

}  // namespace trelo
