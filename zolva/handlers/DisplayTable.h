#pragma once
// The main window's controls as one table: each entry names a control, gives its kind, role,
// text, place, label and hint. The Qt window creates its widgets from it in tab order, the
// in-memory window its elements; both bind the handler logic's named elements through it, and the
// table yields the inputs whose change would lose typed work.
#include <span>
#include <string>
#include <string_view>

#include "shared/Logic/ElementsByName.h"
#include "shared/Logic/WorkBaseline.h"
#include "zolva/handlers/DisplayElements.h"

namespace zolva {

enum class ControlKind {
    Field,  // a number field, justified as the entry says
    Formula,  // a plain single-line edit
    CheckBox,
    RadioGroup,  // the items of ConstraintMethodTable
    Button,
    Gauge,
    Note,  // a line of text the program writes, read as a field
};

enum class ControlRole {
    Input,  // typed by the user: part of the work that would be lost
    Result,  // written by the program
    Hidden,  // held for the program, never shown
    Command,  // a button
};

// A label beside a control; its top-left corner at (left, top), "\r" breaks its line.
struct LabelEntry {
    const char* text = nullptr;
    int left = 0, top = 0;
    int pointSize = 8;
};

struct ControlEntry {
    const char* name;  // the control's objectName, and its name in DisplayElements
    ControlKind kind;
    ControlRole role;
    const char* text;  // a check box's or button's own text, or nullptr
    int left, top, width, height;  // as designed, before the warning line moves the lower frames
    LabelEntry label;
    bool rightJustify;  // a field's text alignment
    const char* hint;  // the tool tip, or nullptr
    bool hintShown = true;  // false: the hint is set but never shows as a tool tip
};

// Every control in tab order (the gauge and the note, which take no focus, last).
std::span<const ControlEntry> displayControls();

// The window's fields, check boxes and radio groups by their names.
using NamedElements = ::NamedElements<Field, CheckBox, RadioGroup>;

// Elements kept by name, one per control of its kind, each constructed from the tuple of
// arguments that `make.field(entry)`, `make.checkBox(entry)` or `make.radioGroup(entry)` gives.
template <typename FieldT, typename CheckBoxT, typename RadioGroupT>
class ElementsByName
    : public ::ElementsByName<ElementKind<Field, FieldT>, ElementKind<CheckBox, CheckBoxT>,
                              ElementKind<RadioGroup, RadioGroupT>> {
    using Elements = ::ElementsByName<ElementKind<Field, FieldT>, ElementKind<CheckBox, CheckBoxT>,
                                      ElementKind<RadioGroup, RadioGroupT>>;

public:
    template <typename Make>
    explicit ElementsByName(const Make& make)
        : Elements(displayControls(), [&make](const ControlEntry& entry, Elements& elements) {
              if (entry.kind == ControlKind::Field || entry.kind == ControlKind::Formula ||
                  entry.kind == ControlKind::Note)
                  elements.template add<Field>(entry.name, make.field(entry));
              else if (entry.kind == ControlKind::CheckBox)
                  elements.template add<CheckBox>(entry.name, make.checkBox(entry));
              else if (entry.kind == ControlKind::RadioGroup)
                  elements.template add<RadioGroup>(entry.name, make.radioGroup(entry));
          })
    {}
};

// The handler logic's view of the window.
DisplayElements bindDisplay(NamedElements& elements, Gauge& Gauge1,
                            const EquationElements& equation, UserDialogs& dialogs);

// The inputs of the table whose change would lose typed work.
WorkBaseline::Inputs typedWork(NamedElements& elements);

}  // namespace zolva
