#pragma once
// A scripted sample session for the documentation: Load Sample from the current directory, Solve
// with a fixed seed, Show RPN and Help, then every window saved as a PNG into a folder.
#include <QString>

namespace zolva {

// Saves zolva-main.png, zolva-equations.png and zolva-help.png into `folder`. Messages of the
// session are written to standard error. Returns the program's exit status: 0 when the session
// showed no message and every picture was saved.
int runScreenshotSession(const QString& folder);

}  // namespace zolva
