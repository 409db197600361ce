#pragma once
// The small interfaces through which engines and handler logic see a window: named elements,
// never widgets. Qt widgets implement them in the desktop programs; MemoryElements.h implements
// them in memory for tests and batch runners.
#include <string>
#include <vector>

// Anything that can be enabled or disabled (a field, a menu item).
class Control {
public:
    virtual ~Control() = default;
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool on) = 0;
};

// An element's caption is the text a user sees it by (a field's or memo's label, a check box's
// own text; "\r" breaks a label's lines), so messages can name it; empty where it has none.

// A single-line edit field.
class Field : public Control {
public:
    virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;
    virtual std::string caption() const = 0;
};

// Setting `checked` from code runs the box's click handler, as a user's click would; the
// handler is wired by the window logic that owns the box.
class CheckBox {
public:
    virtual ~CheckBox() = default;
    virtual bool checked() const = 0;
    virtual void setChecked(bool on) = 0;
    virtual std::string caption() const = 0;
};

// Selected item of a radio group, -1 for none.
class RadioGroup {
public:
    virtual ~RadioGroup() = default;
    virtual int itemIndex() const = 0;
    virtual void setItemIndex(int index) = 0;
};

// A multi-line text. Lines are indexed from 0 and counted as text lines are (splitLines): a memo
// holding one line break has one empty line.
class Memo {
public:
    virtual ~Memo() = default;
    virtual std::vector<std::string> lines() const = 0;
    virtual int count() const = 0;
    virtual std::string line(int index) const = 0;  // ListIndexError outside 0..count()-1
    virtual void setLine(int index, const std::string& text) = 0;  // ListIndexError likewise
    virtual void setLines(const std::vector<std::string>& lines) = 0;
    virtual void clear() = 0;
    virtual std::string caption() const = 0;
};

// A progress gauge from 0 to 100; a new position is painted at once.
class Gauge {
public:
    virtual ~Gauge() = default;
    virtual int position() const = 0;
    virtual void setPosition(int position) = 0;
    // Shows `what` in place of the percentage while a run is in a phase of its own, such as a
    // refinement, until the run ends.
    virtual void showPhase(const std::string& what) = 0;
};

// What a running handler asks of the user: plain message boxes, Yes/No questions, and the
// Escape key, polled once per iteration (true when down or pressed since the last poll).
class UserDialogs {
public:
    virtual ~UserDialogs() = default;
    virtual void showMessage(const std::string& text) = 0;
    virtual bool askYesNo(const std::string& question) = 0;  // Yes is the default answer
    // A question whose Yes loses the user's work (All Clear, Exit). Dialogs with a default
    // answer make it No, so that a reflex Return keeps everything; others ask it as any question.
    virtual bool askDestructive(const std::string& question) { return askYesNo(question); }
    virtual bool escapePressed() = 0;
};

// The top-level error handler: runs a handler and shows an uncaught PlatformError's message in a
// message box. Returns false when the handler ended with such an error.
template <typename Handler>
bool runHandler(UserDialogs& dialogs, Handler&& handler);

#include "shared/Logic/RunHandler.inl"
