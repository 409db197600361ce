/*
 * Each fault class puts its kind before the text naming the computation: "Floating point overflow:
 * exp".
 */
#include "platform/Errors.h"

InvalidOperation::InvalidOperation(const std::string& what)
    : FloatError("Invalid floating point operation: " + what)
{}

DivisionByZero::DivisionByZero(const std::string& what)
    : FloatError("Floating point division by zero: " + what)
{}

FloatOverflow::FloatOverflow(const std::string& what)
    : FloatError("Floating point overflow: " + what)
{}
