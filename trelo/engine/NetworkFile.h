#pragma once
// A trained network as a text file: a format line, the conditions as the window's fields hold
// them, the network's update counter and its last error norm (as the window shows it, 8 digits),
// the ranges that normalised each input and output column, and every weight and acceleration
// value. Reals are written with 21 significant digits, which read back bit for bit.
#include <string>
#include <vector>

#include "platform/Errors.h"
#include "platform/SystemFiles.h"
#include "trelo/engine/Network.h"

namespace trelo {

struct SavedNetwork {
    // Field texts: each one a number of its kind (checked when read); the increment of the
    // maximum iteration is at least 1.
    std::string threshold, tolerance, maxIter, learningRate, momentum, iterationIncrement;
    bool bias = false;
    Network network;
};

// The error norm as the window shows it after a run, and as the file keeps it.
std::string errorNormText(Extended ErrNorm);

// A network file that is refused; the message names the file and the line.
class NetworkFileError : public PlatformError {
public:
    using PlatformError::PlatformError;
};

// The file's text, line after line, each ending with CR LF, passed to `put` piece by piece: a
// network of any size is written without its text in memory.
void writeNetworkText(const SavedNetwork& network, const TextSink& put);

// Saves the network as `fileName`, replacing it whole or not at all (see replaceFile);
// FileError when it cannot be written.
void writeNetworkFile(const std::string& fileName, const SavedNetwork& network);

// Reads and checks the whole file before anything is used; NetworkFileError when it is not a
// network file, is cut short, has more lines or items than it should, a bad number or a count
// beyond the limits; FileError when it cannot be read.
SavedNetwork readNetworkFile(const std::string& fileName);

}  // namespace trelo
