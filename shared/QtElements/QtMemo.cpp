/*
 * Exposes a QPlainTextEdit's text blocks as indexed lines, with count() leaving out a trailing
 * empty block. lines, line and setLine all go by that count, and block throws ListIndexError for
 * any index outside it.
 */
#include "shared/QtElements/QtMemo.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/Errors.h"
#include "shared/QtElements/QtText.h"

std::vector<std::string> QtMemo::lines() const
{
    std::vector<std::string> result;
    const int n = count();
    result.reserve(static_cast<std::size_t>(n));
    QTextBlock current = edit_.document()->firstBlock();
    for (int i = 0; i < n; ++i, current = current.next())
        result.push_back(stdText(current.text()));
    return result;
}

int QtMemo::count() const
{
    const QTextDocument& document = *edit_.document();
    // Example: "a\nb\n" has three blocks and the last is empty, so count is 2. An empty memo has
    // one empty block and count 0.
    const bool lastIsEmpty = document.lastBlock().length() <= 1;  // length counts the separator
    return document.blockCount() - (lastIsEmpty ? 1 : 0);
}

QTextBlock QtMemo::block(int index) const
{
    const int n = count();
    if (index < 0 || index >= n)
        throw ListIndexError("List index out of bounds (" + std::to_string(index) +
                             "): the memo has " + std::to_string(n) + " lines");
    return edit_.document()->findBlockByNumber(index);
}

std::string QtMemo::line(int index) const
{
    return stdText(block(index).text());
}

void QtMemo::setLine(int index, const std::string& text)
{
    QTextCursor cursor(block(index));
    // The selection spans from the start of the line's text to its end, without its line break, so
    // insertText replaces only that line.
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(qtText(text));
}

void QtMemo::setLines(const std::vector<std::string>& lines)
{
    QString text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += u'\n';
        text += qtText(lines[i]);
    }
    // Without the extra break, a last empty line would become the left-out last block. {"a", ""}
    // becomes "a\n\n": three blocks, count 2.
    if (!lines.empty() && lines.back().empty())
        text += u'\n';
    edit_.setPlainText(text);
}
