#pragma once

#include <QColor>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>

#include <array>

class QTextEdit;
class frmDisplay;
class frmMain;

namespace orv {

// Writes into a rich text box the way a report is built: text goes in at the insertion point
// and takes the bold flag and colour in force there; setting either changes only what is
// written next. Each CR LF in a text becomes one line break (a lone CR or LF too).
class RichTextInsertion final {
public:
    explicit RichTextInsertion(QTextEdit* box);

    void setSelText(const QString& text);
    void setSelBold(bool bold);
    void setSelColor(const QColor& colour);

private:
    QTextCursor cursor_;
    QTextCharFormat format_; // empty at first: the box's own font and text colour
    QTextBlockFormat block_; // empty but for the direction of a right-to-left language
};

inline constexpr int kReportPairs = 17;

// What the report copies, read from the windows when it is composed.
struct ReportSources {
    QString name;                             // the stored, trimmed name
    QString month, date, year;                // the main window's lists, as displayed
    bool firstOfMonth = false;                // the day list is on its first day
    std::array<QString, kReportPairs> values; // the reading window, in report order
};

// Reads the sources; a window that is missing leaves its values empty.
ReportSources readReportSources(const frmDisplay* readingWindow, const frmMain* mainWindow);

// Appends the whole report to the box: header, personal block, the two sections, footer.
void composeReport(QTextEdit* box, const ReportSources& sources);

// The report's colours, from the classic 16-colour palette.
inline const QColor kReportBlack{0, 0, 0};
inline const QColor kReportGreen{0, 128, 0};
inline const QColor kReportRed{128, 0, 0};

} // namespace orv
