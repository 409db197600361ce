#pragma once
// A memo over a QPlainTextEdit. Its lines are those of the text as splitLines counts them: each
// text block is a line, except a last block that is empty (the text ends with a line break or
// is empty). A memo holding one line break therefore has one empty line.
#include <string>
#include <utility>

#include <QPlainTextEdit>

#include "shared/Logic/Elements.h"

class QtMemo : public Memo {
public:
    explicit QtMemo(QPlainTextEdit& edit, std::string caption = {})
        : edit_(edit), caption_(std::move(caption))
    {}
    std::vector<std::string> lines() const override;
    int count() const override;
    std::string line(int index) const override;
    // Replaces one line's text; the other lines and the line breaks stay as they are.
    void setLine(int index, const std::string& text) override;
    // Sets the text so that lines() gives back exactly `lines` (provided no line holds a line
    // break): the lines joined with "\n", and one more "\n" when the last line is empty.
    void setLines(const std::vector<std::string>& lines) override;
    void clear() override { edit_.clear(); }
    std::string caption() const override { return caption_; }

private:
    QTextBlock block(int index) const;  // ListIndexError outside 0..count()-1

    QPlainTextEdit& edit_;
    std::string caption_;
};
