#pragma once
// A scripted sample session for the documentation: Load Sample from the current directory, Solve
// with a fixed seed, Show RPN, Help, Show Progress and Show History, then every window saved as a
// PNG into a folder.
#include <QString>

namespace zolva {

// Saves zolva-main.png, zolva-equations.png, zolva-help.png, zolva-progress.png and
// zolva-history.png into `folder`. Messages of the session are written to standard error.
// Returns the program's exit status: 0 when the session showed no message and every picture was
// saved.
int runScreenshotSession(const QString& folder);

}  // namespace zolva
