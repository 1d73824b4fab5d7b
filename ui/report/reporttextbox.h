#pragma once

#include <QTextDocumentFragment>
#include <QTextEdit>

#include <optional>

class QMimeData;

namespace orv {

// The most characters the report box holds: laying out much more keeps the window from
// answering for seconds, so a paste that would take the box past it is refused.
inline constexpr qsizetype kReportTextLimit = 1000 * 1000;

// What pasting `source` puts into the box (its rich text when `richText`): the text and its
// formatting, with every picture left out, no file or address read, and an invisible break
// in any run of text too long to wrap otherwise. Nothing when it would hold more than `room`
// characters; markup that alone is longer than that is not even read.
std::optional<QTextDocumentFragment> pastedFragment(const QMimeData* source, bool richText,
                                                    qsizetype room);

} // namespace orv

// The report window's text box. What is pasted or dropped into it keeps its text and its
// formatting but never makes the box read anything: pictures are left out, and a picture,
// style sheet or background named by a path or an address is never fetched. A page copied in
// a browser can name any file (a pipe, a device) there. A paste too large for the box is
// refused with a message.
class ReportTextBox final : public QTextEdit {
    Q_OBJECT
public:
    explicit ReportTextBox(QWidget* parent = nullptr);

    // Anything the document does not hold itself answers with an empty stand-in.
    QVariant loadResource(int type, const QUrl& name) override;

protected:
    void insertFromMimeData(const QMimeData* source) override;
};
