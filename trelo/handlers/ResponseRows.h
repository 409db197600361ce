#pragma once
// The rows a response window draws and measures distances to: the training rows (the samples'
// inputs) and the held-out rows of the last import, in the data's units.
#include "trelo/engine/ValueRows.h"
#include "trelo/handlers/Session.h"

namespace trelo {

struct ResponseRows {
    ValueRows training;  // each row its inputs
    ValueRows heldOut;
};

// The samples as the window holds them: the imported numbers while the memo still holds their
// lines, else the memo's lines read as numbers (a line that does not read is left out).
ResponseRows responseRows(const Session& s);

}  // namespace trelo
