// One training step with heavy-ball momentum around the back-propagation step.
#include "trelo/engine/TEngine.h"

namespace trelo {

namespace {

// to[r][c] := from[r][c] over rows 1..rows and columns 1..columns.
void copyTable(TWghtTable& to, const TWghtTable& from, int rows, int columns)
{
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= columns; ++c)
            to[r][c] = from[r][c];
}

// step := g + Alpha × step, with g as BackPropgtn left it in `acc`.
void nextSteps(TWghtTable& step, const TWghtTable& acc, Extended Alpha, int rows, int columns)
{
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= columns; ++c)
            step[r][c] = acc[r][c] + Alpha * step[r][c];
}

}  // namespace

// BackPropgtn adds Alpha times its acceleration tables to each weight's change and leaves its
// gradient steps in them: given the previous steps, it moves every weight by
// g + Alpha × previous step, which becomes the step kept for the next call.
void TEngine::MomentumStep(ConstRow x, ConstRow h, ConstRow o, ConstRow t, Extended Eta,
                           Extended Alpha)
{
    // Without momentum the step is the gradient step, which BackPropgtn leaves in the tables.
    if (Alpha == 0) {
        BackPropgtn(x, h, o, t, AccHOTable, AccIHTable, Eta, Alpha);
        return;
    }
    // Only the entries in use are filled and read.
    stepHO_.fit(NofHdNd, NofOpNd);
    stepIH_.fit(NofIpNd, NofHdNd);
    copyTable(stepHO_, AccHOTable, NofHdNd, NofOpNd);
    copyTable(stepIH_, AccIHTable, NofIpNd, NofHdNd);
    BackPropgtn(x, h, o, t, stepHO_, stepIH_, Eta, Alpha);
    nextSteps(AccHOTable, stepHO_, Alpha, NofHdNd, NofOpNd);
    nextSteps(AccIHTable, stepIH_, Alpha, NofIpNd, NofHdNd);
}

}  // namespace trelo
