/*
 * Snapshots a window's inputs as texts and compares later snapshots with the saved one. The
 * constructor captures at once, so changed() stays false until an input moves.
 */
#include "shared/Logic/WorkBaseline.h"

WorkBaseline::WorkBaseline(Inputs inputs) : inputs_(std::move(inputs))
{
    capture();
}

std::vector<std::string> WorkBaseline::state() const
{
    std::vector<std::string> texts;
    for (const Field* field : inputs_.fields)
        texts.push_back(field->text());
    for (const CheckBox* box : inputs_.boxes)
        texts.push_back(box->checked() ? "1" : "0");
    for (const RadioGroup* group : inputs_.groups)
        texts.push_back(std::to_string(group->itemIndex()));
    // A memo's lines after their count, so that a line moved from one memo to the next shows.
    for (const Memo* memo : inputs_.memos) {
        const std::vector<std::string> lines = memo->lines();
        // Without the count, memo A holding x and y with B empty would equal A holding x and B
        // holding y.
        texts.push_back(std::to_string(lines.size()));
        texts.insert(texts.end(), lines.begin(), lines.end());
    }
    return texts;
}

bool mayReplaceWork(UserDialogs& dialogs, bool workWouldBeLost, const std::string& question)
{
    // Returns true without a question when nothing would be lost.
    return !workWouldBeLost || dialogs.askDestructive(question);
}
