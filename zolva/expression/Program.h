#pragma once
// The evaluator's stack machine. An RPN token list is read once into instructions (tokens
// recognised, numbers converted, skipped tokens left out). At a given depth an instruction
// resolves to a step on fixed stack slots; the same steps are run by the general machine, which
// resolves them as it goes, and by CompiledFormula, which resolves them in advance.
#include <cstdint>
#include <string>
#include <vector>

#include "Elements.h"
#include "Extended.h"
#include "TokenList.h"
#include "Unknowns.h"

namespace program {

enum class Op : std::uint8_t {
    Number, BadNumber, Unknown, Pi, Plus, Minus, Negate, Times, Divide, Power, E,
    Exp, Sin, Cos, Tan, Asin, Acos, Atan, Sinh, Cosh, Tanh, Abs, Log, Ln
};

struct Instruction {
    Op op;
    int unknown = 0;       // Unknown: 0 = X ... 4 = V
    Extended number = 0;   // Number: its value
    std::string text;      // BadNumber: the token's text
};

// The instructions of an RPN token list, in order.
std::vector<Instruction> readInstructions(const TokenList& rpn);

// What one instruction does at a given depth.
enum class Action : std::uint8_t {
    None, Flag, Load, LoadUnknown, LoadBad, Negate, Add, Subtract, Multiply, Divide, Power,
    Scale, Exp, Sin, Cos, Tan, Asin, Acos, Atan, Sinh, Cosh, Tanh, Abs, Log, Ln,
    // A push merged into the binary operation that takes it as b (plans only): b is `number`
    // or unknown `unknown`. PowerWhole: b is a whole number, `unknown` holds |b| and `negative`
    // its sign. ScaleBy: `number` is the precomputed power(10, b).
    AddNumber, SubtractNumber, MultiplyNumber, PowerNumber, PowerWhole, ScaleBy,
    AddUnknown, SubtractUnknown, MultiplyUnknown, PowerUnknown
};

struct Step {
    Action action = Action::None;
    int slot = 0;          // the slot written: a binary operation's a, a function's v, a push's
    int unknown = 0;       // LoadUnknown
    Extended number = 0;   // Load
    bool negative = false; // PowerWhole
    int instruction = 0;   // index of the instruction it came from
};

// The step of instruction `index` at depth `depth`, and the depth after it (a failed division
// leaves the depth as it was instead).
Step resolve(const std::vector<Instruction>& instructions, int index, int depth, int& depthAfter);

// The evaluation's state: where the unknowns' values are, the value stack, the caller's error
// flag and message box. Slots 0 to `zeroed` hold their values; those above are 0 until written.
struct Machine {
    const std::vector<Instruction>& instructions;
    const Extended* unknowns[5];
    Extended* slots;
    int zeroed;
    bool& errorFlag;
    UserDialogs& messages;
};

// Runs one step; false when it was a division that failed.
bool perform(const Step& step, Machine& machine);

// Runs the instructions from `index` on, from depth `depth`, resolving each as it comes.
void runFrom(Machine& machine, std::size_t index, int depth);

// Steps resolved in advance for the depths they meet when no division fails, and the greatest
// depth they reach. A push followed by a binary operation is merged into it, unless a bad number
// could read the slot that the merged push no longer writes.
struct Plan {
    std::vector<Step> steps;
    int depth = 0;
    bool badNumbers = false;  // then every slot up to `depth` starts at 0, as a bad number reads it
};
Plan makePlan(const std::vector<Instruction>& instructions);

// Runs a plan; after a failed division the rest runs through runFrom.
void runPlan(const Plan& plan, Machine& machine);

// One evaluation of an RPN token list of `tokenCount` tokens read into `instructions`, by `plan`
// when given, otherwise resolving the steps as they come.
Extended evaluate(const std::vector<Instruction>& instructions, int tokenCount, const Plan* plan,
                  int nofUkw, const UnknownsList& unknowns, const ValuesList& values,
                  bool& errorFlag, UserDialogs& messages);

// The message box text of a number token that does not convert, at depth `depth` after its push.
std::string badNumberMessage(int depth, const std::string& text);

inline constexpr const char* FormulaWarning = "Function or constraint may be wrong.";

} // namespace program
