#pragma once
// Error reports that unwind a handler to the top-level error handler, which shows the message
// in a message box. Each class stands for one kind of failure the programs do not catch.
#include <stdexcept>
#include <string>

class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Text that does not convert to a number.
class ConversionError : public PlatformError {
public:
    using PlatformError::PlatformError;
};

// An index outside a list (for instance a missing item of a line).
class ListIndexError : public PlatformError {
public:
    using PlatformError::PlatformError;
};

// A file that exists but cannot be read or written.
class FileError : public PlatformError {
public:
    using PlatformError::PlatformError;
};

// Floating-point faults: an invalid operation (0/0, log of a negative value), a division of a
// non-zero value by zero, a result beyond the range of Extended.
class FloatError : public PlatformError {
public:
    using PlatformError::PlatformError;
};
class InvalidOperation : public FloatError {
public:
    explicit InvalidOperation(const std::string& what);
};
class DivisionByZero : public FloatError {
public:
    explicit DivisionByZero(const std::string& what);
};
class FloatOverflow : public FloatError {
public:
    explicit FloatOverflow(const std::string& what);
};
