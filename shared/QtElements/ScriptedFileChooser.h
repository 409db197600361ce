#pragma once
// A file chooser for tests and scripted sessions: gives prepared answers in turn (nullopt:
// cancelled) and remembers what it was asked; once the answers run out it cancels.
#include <deque>
#include <string>
#include <vector>

#include "shared/QtElements/FileChooser.h"

class ScriptedFileChooser : public FileChooser {
public:
    std::optional<std::string> chooseOpenFile(const std::string& caption) override
    {
        return next(caption);
    }
    std::optional<std::string> chooseSaveFile(const SaveTarget& target) override
    {
        saveTargets.push_back(target);
        return next(target.caption);
    }
    std::optional<std::string> chooseOpenFileOf(const OpenTarget& target) override
    {
        openTargets.push_back(target);
        return next(target.caption);
    }

    std::deque<std::optional<std::string>> answers;
    std::vector<std::string> captions;
    std::vector<SaveTarget> saveTargets;
    std::vector<OpenTarget> openTargets;  // those asked for with their filter

private:
    std::optional<std::string> next(const std::string& caption)
    {
        captions.push_back(caption);
        if (answers.empty())
            return std::nullopt;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
};
