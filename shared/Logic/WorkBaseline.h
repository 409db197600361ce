#pragma once
// What the user has typed since a known point: a window captures the state of its inputs after
// it opens, after a load and after All Clear, and asks before closing, clearing or loading over
// them when they differ.
#include <string>
#include <vector>

#include "shared/Logic/Elements.h"

class WorkBaseline {
public:
    struct Inputs {
        std::vector<const Field*> fields;
        std::vector<const CheckBox*> boxes;
        std::vector<const RadioGroup*> groups;
        std::vector<const Memo*> memos;
    };

    // The inputs must outlive the baseline. Their present state is the first baseline.
    explicit WorkBaseline(Inputs inputs);

    // The inputs' state as one list of texts, in the order of `Inputs`.
    std::vector<std::string> state() const;
    void capture() { saved_ = state(); }
    bool changed() const { return state() != saved_; }

private:
    Inputs inputs_;
    std::vector<std::string> saved_;
};

// Before a command replaces the user's work (a load, a new network): when `workWouldBeLost`, by
// the rule the close box follows, asks `question` with No as the default. True when the command
// may go on.
bool mayReplaceWork(UserDialogs& dialogs, bool workWouldBeLost, const std::string& question);
