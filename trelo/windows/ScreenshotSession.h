#pragma once
// A scripted sample session that saves every window as a PNG: Load samples from the current
// directory, train with a fixed seed, estimate, show the training curve, draw the connections,
// plot against Trelovalid.txt when it is there, and show help. Questions are answered No.
#include <QString>

namespace trelo {

// Returns the program's exit code: 0 when every picture was written.
int runScreenshotSession(const QString& directory);

}  // namespace trelo
