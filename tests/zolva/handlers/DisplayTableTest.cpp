// The main window's table: unique names, the handler logic's elements bound to the controls of
// the same names, row by row, and the inputs that make up typed work.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "shared/Logic/MemoryElements.h"
#include "shared/Logic/WorkBaseline.h"
#include "zolva/handlers/DisplayTable.h"

namespace zolva {

namespace {

// Each method returns an empty tuple whatever entry it is given; every Named below is built from
// one of these.
struct MemoryControls {
    std::tuple<> field(const ControlEntry&) const { return {}; }
    std::tuple<> checkBox(const ControlEntry&) const { return {}; }
    std::tuple<> radioGroup(const ControlEntry&) const { return {}; }
};

using Named = ElementsByName<MemoryField, MemoryCheckBox, MemoryRadioGroup>;

// A repeated name makes insert's second member false, so the check fails and reports that name.
TEST(DisplayTableTest, NamesAreUnique)
{
    std::set<std::string> names;
    for (const ControlEntry& entry : displayControls())
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
}

// Each field holds its own name; each element must then read the name it is bound by.
TEST(DisplayTableTest, ElementsAreBoundToTheControlsOfTheirNames)
{
    // Only field and formula entries can hold text, so each gets its own name; check boxes and the
    // radio group are checked by address further down.
    Named named{MemoryControls{}};
    for (const ControlEntry& entry : displayControls())
        if (entry.kind == ControlKind::Field || entry.kind == ControlKind::Formula)
            named.field(entry.name).setText(entry.name);
    MemoryGauge gauge;
    MemoryField formula;
    ScriptedDialogs dialogs;
    // All eight equation elements are the one field formula; the test reads none of them back.
    const EquationElements equation{formula, formula, formula, formula,
                                    formula, formula, formula, formula};
    const DisplayElements e = bindDisplay(named, gauge, equation, dialogs);

    // Each bound field must read back the name of the control it was bound to. A field bound to
    // the wrong control would show that control's name instead.
    const std::pair<const Field*, std::string> fields[] = {
        {&e.EditFunctEqn, "EditFunctEqn"}, {&e.EditCnst1Eqn, "EditCnst1Eqn"},
        {&e.EditCnst1RHV, "EditCnst1RHV"}, {&e.EditCnst2Eqn, "EditCnst2Eqn"},
        {&e.EditCnst2RHV, "EditCnst2RHV"}, {&e.EditNofPop, "EditNofPop"},
        {&e.EditNofGen, "EditNofGen"},     {&e.EditMaxItr, "EditMaxItr"},
        {&e.EditPrbCrs, "EditPrbCrs"},     {&e.EditPrbMut, "EditPrbMut"},
        {&e.EditNofUkw, "EditNofUkw"},     {&e.EditBestVal, "EditBestVal"},
    };
    for (const auto& [field, name] : fields)
        EXPECT_EQ(field->text(), name);
    // Rows run from 1 to 5 and the arrays from 0: row 3, for example, expects EditMaxVal[2] to
    // read "EditMaxVal3".
    for (int row = 1; row <= 5; ++row) {
        EXPECT_EQ(e.EditMaxVal[row - 1]->text(), "EditMaxVal" + std::to_string(row));
        EXPECT_EQ(e.EditMinVal[row - 1]->text(), "EditMinVal" + std::to_string(row));
        EXPECT_EQ(e.EditSolutn[row - 1]->text(), "EditSolutn" + std::to_string(row));
    }

    // Check boxes hold no text, so each bound box must be the very object that named.checkBox
    // returns for its name.
    const std::pair<const CheckBox*, std::string> boxes[] = {
        {&e.CBCnstrnt1, "CBCnstrnt1"}, {&e.CBCnstrnt2, "CBCnstrnt2"}, {&e.CBContinue, "CBContinue"},
        {&e.CBRefine, "CBRefine"},     {&e.CBRobust, "CBRobust"},
    };
    for (const auto& [box, name] : boxes)
        EXPECT_EQ(box, &named.checkBox(name)) << name;
    EXPECT_EQ(&e.RGCnstMthd, &named.radioGroup("RGCnstMthd"));
}

// The typed work is every input the user fills in, ticks or chooses: not the hidden count of the
// unknowns, not the results.
TEST(DisplayTableTest, TypedWorkIsTheInputsOfTheTable)
{
    Named named{MemoryControls{}};
    const WorkBaseline::Inputs typed = typedWork(named);

    // The expected inputs: 21 fields, including EditSeed, but not EditNofUkw, EditBestVal or the
    // EditSolutn fields.
    std::set<const Field*> fields;
    for (const char* name :
         {"EditFunctEqn", "EditCnst1Eqn", "EditCnst1RHV", "EditCnst2Eqn", "EditCnst2RHV",
          "EditNofPop",   "EditNofGen",   "EditMaxItr",   "EditPrbCrs",   "EditPrbMut",
          "EditMaxVal1",  "EditMinVal1",  "EditMaxVal2",  "EditMinVal2",  "EditMaxVal3",
          "EditMinVal3",  "EditMaxVal4",  "EditMinVal4",  "EditMaxVal5",  "EditMinVal5",
          "EditSeed"})
        fields.insert(&named.field(name));
    std::set<const CheckBox*> boxes;
    for (const char* name : {"CBCnstrnt1", "CBCnstrnt2", "CBContinue", "CBRefine", "CBRobust"})
        boxes.insert(&named.checkBox(name));

    // Sizes are compared as well as sets, because a set would hide a control listed twice.
    EXPECT_EQ(typed.fields.size(), fields.size());
    EXPECT_EQ(std::set<const Field*>(typed.fields.begin(), typed.fields.end()), fields);
    EXPECT_EQ(typed.boxes.size(), boxes.size());
    EXPECT_EQ(std::set<const CheckBox*>(typed.boxes.begin(), typed.boxes.end()), boxes);
    // The groups are compared as a vector, so there must be exactly one group and it must be
    // RGCnstMthd.
    EXPECT_EQ(typed.groups, std::vector<const RadioGroup*>{&named.radioGroup("RGCnstMthd")});
    EXPECT_TRUE(typed.memos.empty());
}

TEST(DisplayTableTest, AskingForAControlOutsideTheTableThrows)
{
    Named named{MemoryControls{}};
    // There is no row 6, and EditNofPop is a field, so asking for it as a check box throws as
    // well.
    EXPECT_THROW(named.field("EditMaxVal6"), std::logic_error);
    EXPECT_THROW(named.checkBox("EditNofPop"), std::logic_error);
}

}  // namespace

}  // namespace zolva
