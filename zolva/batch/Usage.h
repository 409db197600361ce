#pragma once
// Wrong command-line arguments: main prints the usage text and exits with status 2.
#include <stdexcept>

namespace zolva {

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace zolva
