#pragma once
// The main window's controls as one table: each entry names a control, gives its caption, place,
// role and initial text. The Qt window creates its widgets from it, the in-memory window its
// elements; both bind the handler logic's named elements through it, and the table yields the
// inputs whose change would lose typed work and the tab order.
#include <span>
#include <string>
#include <string_view>

#include "shared/Logic/ElementsByName.h"
#include "shared/Logic/WorkBaseline.h"
#include "trelo/handlers/DisplayElements.h"

namespace trelo {

enum class ControlKind { Field, CheckBox, Memo, Button };

enum class ControlRole {
    Input,  // typed by the user: part of the work that would be lost
    Result,  // written by the program, disabled
    Hidden,  // held for the program, never shown
    HiddenResult,  // held for the program, never shown, disabled
    Command,  // a button
};

struct ControlEntry {
    const char* name;  // the control's objectName, and its name in DisplayElements
    ControlKind kind;
    ControlRole role;
    const char* caption;  // the label beside it, its own text, or nullptr
    int left, top, width, height;
    int labelLeft;  // a field's or memo's label; its top follows the control
    const char* initial;  // a field's text when the window opens and after All Clear
    const char* labelName = nullptr;  // the label's objectName, where it has one
    // The sunken row a shown field or check box sits in, this wide from the condition column's
    // left edge; 0 for none of its own.
    int rowWidth = 185;
};

// Every control in tab order.
std::span<const ControlEntry> displayControls();

// The window's fields, check boxes and memos by their names.
using NamedElements = ::NamedElements<Field, CheckBox, Memo>;

// Elements kept by name, one per control of its kind, each constructed from the tuple of
// arguments that `make.field(entry)`, `make.checkBox(entry)` or `make.memo(entry)` gives.
template <typename FieldT, typename CheckBoxT, typename MemoT>
class ElementsByName
    : public ::ElementsByName<ElementKind<Field, FieldT>, ElementKind<CheckBox, CheckBoxT>,
                              ElementKind<Memo, MemoT>> {
    using Elements = ::ElementsByName<ElementKind<Field, FieldT>, ElementKind<CheckBox, CheckBoxT>,
                                      ElementKind<Memo, MemoT>>;

public:
    template <typename Make>
    explicit ElementsByName(const Make& make)
        : Elements(displayControls(), [&make](const ControlEntry& entry, Elements& elements) {
              if (entry.kind == ControlKind::Field)
                  elements.template add<Field>(entry.name, make.field(entry));
              else if (entry.kind == ControlKind::CheckBox)
                  elements.template add<CheckBox>(entry.name, make.checkBox(entry));
              else if (entry.kind == ControlKind::Memo)
                  elements.template add<Memo>(entry.name, make.memo(entry));
          })
    {}
};

// The handler logic's view of the window.
DisplayElements bindDisplay(NamedElements& elements, Gauge& Gauge1, Control& Fitting1,
                            UserDialogs& dialogs, ErrorCurve& Curve);

// The inputs of the table whose change would lose typed work.
WorkBaseline::Inputs typedWork(NamedElements& elements);

}  // namespace trelo
