#pragma once
// In-memory window elements for tests and batch runners.
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "shared/Logic/Elements.h"

class MemoryControl : public Control {
public:
    bool enabled() const override { return enabled_; }
    void setEnabled(bool on) override { enabled_ = on; }

private:
    bool enabled_ = true;
};

class MemoryField : public Field {
public:
    explicit MemoryField(std::string text = {}, std::string caption = {})
        : text_(std::move(text)), caption_(std::move(caption))
    {}
    bool enabled() const override { return enabled_; }
    void setEnabled(bool on) override { enabled_ = on; }
    std::string text() const override { return text_; }
    void setText(const std::string& text) override { text_ = text; }
    std::string caption() const override { return caption_; }

private:
    std::string text_;
    std::string caption_;
    bool enabled_ = true;
};

// Runs `onClick` whenever the state is set from code, as the platform's check box does.
class MemoryCheckBox : public CheckBox {
public:
    explicit MemoryCheckBox(std::string caption = {}) : caption_(std::move(caption)) {}
    bool checked() const override { return checked_; }
    void setChecked(bool on) override
    {
        if (on == checked_)
            return;
        checked_ = on;
        if (onClick)
            onClick();
    }
    std::string caption() const override { return caption_; }
    std::function<void()> onClick;

private:
    std::string caption_;
    bool checked_ = false;
};

class MemoryRadioGroup : public RadioGroup {
public:
    explicit MemoryRadioGroup(int index = -1) : index_(index) {}
    int itemIndex() const override { return index_; }
    void setItemIndex(int index) override { index_ = index; }

private:
    int index_;
};

class MemoryMemo : public Memo {
public:
    explicit MemoryMemo(std::string caption = {}) : caption_(std::move(caption)) {}
    std::vector<std::string> lines() const override { return lines_; }
    int count() const override { return static_cast<int>(lines_.size()); }
    std::string line(int index) const override;
    void setLine(int index, const std::string& text) override;
    void setLines(const std::vector<std::string>& lines) override { lines_ = lines; }
    void clear() override { lines_.clear(); }
    std::string caption() const override { return caption_; }

private:
    std::string caption_;
    std::vector<std::string> lines_;
};

class MemoryGauge : public Gauge {
public:
    int position() const override { return position_; }
    void setPosition(int position) override
    {
        if (position != position_)
            ++repaints;
        position_ = position;
    }
    void showPhase(const std::string& what) override { phases.push_back(what); }
    int repaints = 0;  // how often a new position was painted
    std::vector<std::string> phases;  // every phase shown, in order

private:
    int position_ = 0;
};

// Records messages and questions; answers questions and Escape polls from functions that a test
// or a batch runner sets (No and "not pressed" by default).
class ScriptedDialogs : public UserDialogs {
public:
    void showMessage(const std::string& text) override
    {
        messages.push_back(text);
        if (onMessage)
            onMessage(text);
    }
    bool askYesNo(const std::string& question) override
    {
        questions.push_back(question);
        return answer ? answer(question) : false;
    }
    // Recorded among the questions, and in `destructive` as well.
    bool askDestructive(const std::string& question) override
    {
        destructive.push_back(question);
        return askYesNo(question);
    }
    bool escapePressed() override { return escape ? escape() : false; }

    std::vector<std::string> messages;
    std::vector<std::string> questions;
    std::vector<std::string> destructive;  // the questions asked with No as the default
    std::function<void(const std::string&)> onMessage;
    std::function<bool(const std::string&)> answer;
    std::function<bool()> escape;
};
