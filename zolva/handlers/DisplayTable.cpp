/*
 * Holds the main window's controls as one static table in tab order and turns it into the handler
 * logic's bindings. displayControls exposes the table, bindDisplay looks up each named element and
 * packs them into DisplayElements, and typedWork gathers the Input-role controls by kind for the
 * work baseline. Every lookup goes by the table's names, so the element container must hold an
 * element under each name used here. The references and pointers returned point into that
 * container, so it must outlive whatever keeps them.
 */
#include "zolva/handlers/DisplayTable.h"

#include <array>

#include "zolva/engine/FieldCaptions.h"

namespace zolva {

namespace {

using K = ControlKind;
using R = ControlRole;

// The label of a row of the conditions frame.
constexpr LabelEntry condition(ConditionRow row, int top)
{
    // Every condition label stands 32 pixels from the left with the default point size of 8; only
    // its top varies. The row's enumerator is used directly as the index into ConditionLabels, so
    // the enum's order must match that array's.
    return {ConditionLabels[static_cast<std::size_t>(row)], 32, top};
}

// The tool tip most bound fields share. In the table below, only the entry that gives an eleventh
// value sets hintShown; every other entry keeps the default of true.
constexpr const char* boundHint = "variables must not be included";

// Fields are 21 pixels high. The rows of the unknowns stand 32 pixels apart from 184 down.
const std::array<ControlEntry, 37> Controls = {{
    // The problem frame.
    {"EditFunctEqn",
     K::Field,
     R::Input,
     nullptr,
     144,
     8,
     273,
     21,
     {"Maximize", 32, 12},
     false,
     "refer Help to know how to write"},
    {"EditCnst1Eqn",
     K::Formula,
     R::Input,
     nullptr,
     144,
     48,
     209,
     21,
     {"Constraint 1", 32, 52},
     false,
     "refer help to know how to write"},
    {"EditCnst1RHV",
     K::Field,
     R::Input,
     nullptr,
     384,
     48,
     33,
     21,
     {"<", 360, 49, 10},
     false,
     "only numeric value"},
    {"CBCnstrnt1",
     K::CheckBox,
     R::Input,
     "Use Constraint 1",
     448,
     50,
     105,
     17,
     {},
     false,
     "check it to make constraint 1 valid"},
    {"EditCnst2Eqn",
     K::Formula,
     R::Input,
     nullptr,
     144,
     80,
     209,
     21,
     {"Constraint 2", 32, 84},
     false,
     "refer help to know how to write"},
    {"EditCnst2RHV",
     K::Field,
     R::Input,
     nullptr,
     384,
     80,
     33,
     21,
     {"<", 360, 81, 10},
     false,
     "only numeric value"},
    {"CBCnstrnt2",
     K::CheckBox,
     R::Input,
     "Use Constraint 2",
     448,
     82,
     105,
     17,
     {},
     false,
     "check it to make constraint 2 valid",
     false},
    // The conditions frame.
    {"RGCnstMthd",
     K::RadioGroup,
     R::Input,
     nullptr,
     16,
     123,
     193,
     50,
     {},
     false,
     "choose the method to include constraints"},
    {"EditNofUkw", K::Field, R::Hidden, nullptr, 144, 352, 65, 21,
     condition(ConditionRow::NofUkw, 360), true, "less than 5"},
    {"EditNofPop", K::Field, R::Input, nullptr, 144, 184, 65, 21,
     condition(ConditionRow::NofPop, 182), true, "at least 100 is recommended. (<500)"},
    {"EditNofGen", K::Field, R::Input, nullptr, 144, 216, 65, 21,
     condition(ConditionRow::NofGen, 214), true, "any, but around 30 is recommended. (<100)"},
    {"EditMaxItr", K::Field, R::Input, nullptr, 144, 248, 65, 21,
     condition(ConditionRow::MaxItr, 246), true, "at least 100 is recommended"},
    {"EditPrbCrs", K::Field, R::Input, nullptr, 144, 280, 65, 21,
     condition(ConditionRow::PrbCrs, 278), true, "usually around 0.9 (between 0-1)"},
    {"EditPrbMut", K::Field, R::Input, nullptr, 144, 312, 65, 21,
     condition(ConditionRow::PrbMut, 310), true, "usually 0.1 or less (between 0-1)"},
    // The bounds frame, row by row.
    {"EditMaxVal1", K::Field, R::Input, nullptr, 256, 184, 73, 21, {}, true, boundHint},
    {"EditMinVal1", K::Field, R::Input, nullptr, 344, 184, 73, 21, {}, true, boundHint},
    {"EditMaxVal2", K::Field, R::Input, nullptr, 256, 216, 73, 21, {}, true, boundHint},
    {"EditMinVal2", K::Field, R::Input, nullptr, 344, 216, 73, 21, {}, true, boundHint},
    {"EditMaxVal3", K::Field, R::Input, nullptr, 256, 248, 73, 21, {}, true, boundHint},
    {"EditMinVal3", K::Field, R::Input, nullptr, 344, 248, 73, 21, {}, true, boundHint},
    {"EditMaxVal4",
     K::Field,
     R::Input,
     nullptr,
     256,
     280,
     73,
     21,
     {},
     true,
     "variables must not be be included"},
    {"EditMinVal4", K::Field, R::Input, nullptr, 344, 280, 73, 21, {}, true, boundHint},
    {"EditMaxVal5", K::Field, R::Input, nullptr, 256, 312, 73, 21, {}, true, boundHint},
    {"EditMinVal5", K::Field, R::Input, nullptr, 344, 312, 73, 21, {}, true, boundHint},
    // The run options below the gauge, and Solve.
    {"CBContinue",
     K::CheckBox,
     R::Input,
     "Continue run",
     16,
     376,
     121,
     17,
     {},
     false,
     "check it to go on from the last run for Maximum Generation more generations"},
    {"CBRefine",
     K::CheckBox,
     R::Input,
     "Refine the best point",
     144,
     376,
     161,
     17,
     {},
     false,
     "check it to finish a run with a local search from its best point"},
    {"CBRobust",
     K::CheckBox,
     R::Input,
     "Robust search",
     312,
     376,
     121,
     17,
     {},
     false,
     "check it to search with self-adaptive differential evolution in place of the genetic "
     "algorithm"},
    {"EditSeed",
     K::Field,
     R::Input,
     nullptr,
     472,
     374,
     81,
     21,
     {SeedCaption, 440, 378},
     true,
     "the seed of the random draws: empty for one from the clock; after a run, the seed it "
     "used. A seed typed or loaded here repeats that run; Solve on the seed a run wrote draws a "
     "new one"},
    {"BtSolGuess",
     K::Button,
     R::Command,
     "Solve",
     448,
     8,
     75,
     25,
     {},
     false,
     "click to solve, but all conditions must be written beforehand."},
    // The solution frame and the function value.
    {"EditSolutn1", K::Field, R::Result, nullptr, 440, 184, 97, 21, {}, true, nullptr},
    {"EditSolutn2", K::Field, R::Result, nullptr, 440, 216, 97, 21, {}, true, nullptr},
    {"EditSolutn3", K::Field, R::Result, nullptr, 440, 248, 97, 21, {}, true, nullptr},
    {"EditSolutn4", K::Field, R::Result, nullptr, 440, 280, 97, 21, {}, true, nullptr},
    {"EditSolutn5", K::Field, R::Result, nullptr, 440, 312, 97, 21, {}, true, nullptr},
    {"EditBestVal",
     K::Field,
     R::Result,
     nullptr,
     344,
     128,
     201,
     21,
     {"Value of Function=", 232, 136},
     true,
     nullptr},
    {"Gauge1", K::Gauge, R::Result, nullptr, 8, 352, 548, 17, {}, false, nullptr},
    {"LabelNote", K::Note, R::Result, nullptr, 16, 400, 537, 17, {}, false, nullptr},
}};

// The fields of one column of the unknowns' rows: `name` followed by the row, 1 to 5.
std::array<Field*, 5> rows(NamedElements& e, const std::string& name)
{
    // Value-initialised, so each slot is null until the loop fills it.
    std::array<Field*, 5> fields{};
    // The names are numbered from 1, so slot 0 looks up name + "1": rows(e, "EditMaxVal") gives
    // EditMaxVal1 to EditMaxVal5 in slots 0 to 4.
    for (std::size_t row = 0; row < fields.size(); ++row)
        fields[row] = &e.field(name + std::to_string(row + 1));
    // The pointers point into `e`, so `e` must outlive the DisplayElements that holds them.
    return fields;
}

}  // namespace

// The span views the static table, so it stays valid for the whole run of the program.
std::span<const ControlEntry> displayControls()
{
    return Controls;
}

// Gauge1 is passed in on its own because the table's Gauge kind gets no named element. LabelNote
// is a Note, which the elements keep as a Field, so it is looked up with field().
DisplayElements bindDisplay(NamedElements& e, Gauge& Gauge1, const EquationElements& equation,
                            UserDialogs& dialogs)
{
    // The values follow the order in which DisplayElements takes them. A control added to
    // DisplayElements needs its place in this list and a table entry with the same name.
    return {e.field("EditFunctEqn"),
            e.field("EditCnst1Eqn"),
            e.field("EditCnst1RHV"),
            e.field("EditCnst2Eqn"),
            e.field("EditCnst2RHV"),
            e.field("EditNofPop"),
            e.field("EditNofGen"),
            e.field("EditMaxItr"),
            e.field("EditPrbCrs"),
            e.field("EditPrbMut"),
            e.field("EditNofUkw"),
            e.field("EditBestVal"),
            rows(e, "EditMaxVal"),
            rows(e, "EditMinVal"),
            rows(e, "EditSolutn"),
            e.checkBox("CBCnstrnt1"),
            e.checkBox("CBCnstrnt2"),
            e.radioGroup("RGCnstMthd"),
            e.checkBox("CBContinue"),
            e.checkBox("CBRefine"),
            e.checkBox("CBRobust"),
            e.field("EditSeed"),
            e.field("LabelNote"),
            Gauge1,
            equation,
            dialogs};
}

// Only Input-role entries count, so results, the hidden EditNofUkw field and the Solve button
// never make work count as lost. A Formula entry is gathered as a field, just as a Field is.
WorkBaseline::Inputs typedWork(NamedElements& elements)
{
    WorkBaseline::Inputs inputs;
    // Walks the table in order, so each list keeps its controls in tab order.
    for (const ControlEntry& entry : displayControls()) {
        if (entry.role != ControlRole::Input)
            continue;
        // Each kind goes to its own list of the baseline. An Input entry of any other kind is
        // passed over.
        if (entry.kind == ControlKind::Field || entry.kind == ControlKind::Formula)
            inputs.fields.push_back(&elements.field(entry.name));
        else if (entry.kind == ControlKind::CheckBox)
            inputs.boxes.push_back(&elements.checkBox(entry.name));
        else if (entry.kind == ControlKind::RadioGroup)
            inputs.groups.push_back(&elements.radioGroup(entry.name));
    }
    return inputs;
}

}  // namespace zolva
