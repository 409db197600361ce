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
class NamedElements {
public:
    virtual ~NamedElements() = default;
    virtual Field& field(std::string_view name) = 0;
    virtual CheckBox& checkBox(std::string_view name) = 0;
    virtual Memo& memo(std::string_view name) = 0;
};

// Elements kept by name, one per control of its kind, each constructed from the tuple of
// arguments that `make.field(entry)`, `make.checkBox(entry)` or `make.memo(entry)` gives.
template <typename FieldT, typename CheckBoxT, typename MemoT>
class ElementsByName : public NamedElements {
public:
    template <typename Make>
    explicit ElementsByName(Make&& make)
    {
        for (const ControlEntry& entry : displayControls()) {
            if (entry.kind == ControlKind::Field)
                fields_.add(entry.name, make.field(entry));
            else if (entry.kind == ControlKind::CheckBox)
                boxes_.add(entry.name, make.checkBox(entry));
            else if (entry.kind == ControlKind::Memo)
                memos_.add(entry.name, make.memo(entry));
        }
    }
    Field& field(std::string_view name) override { return fields_.at(name); }
    CheckBox& checkBox(std::string_view name) override { return boxes_.at(name); }
    Memo& memo(std::string_view name) override { return memos_.at(name); }
    FieldT& fieldOf(std::string_view name) { return fields_.at(name); }
    CheckBoxT& checkBoxOf(std::string_view name) { return boxes_.at(name); }
    MemoT& memoOf(std::string_view name) { return memos_.at(name); }

private:
    ElementsOfKind<FieldT> fields_;
    ElementsOfKind<CheckBoxT> boxes_;
    ElementsOfKind<MemoT> memos_;
};

// The handler logic's view of the window.
DisplayElements bindDisplay(NamedElements& elements, Gauge& Gauge1, Control& Fitting1,
                            UserDialogs& dialogs, ErrorCurve& Curve);

// The inputs of the table whose change would lose typed work.
WorkBaseline::Inputs typedWork(NamedElements& elements);

}  // namespace trelo
