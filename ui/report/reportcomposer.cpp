#include "ui/report/reportcomposer.h"

#include "engine/modstavemancy.h"
#include "platform/webpages.h"
#include "ui/windows/frmdisplay.h"
#include "ui/windows/frmmain.h"
#include "ui/windows/readingtabs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QTextEdit>

#include <utility>

namespace orv {
namespace {

constexpr int reportRows() {
    int rows = 0;
    for (const ReadingField& field : kReadingFields)
        rows += field.reportLabel ? 1 : 0;
    return rows;
}
static_assert(reportRows() == kReportPairs, "every text of the reading is in the report");

const QString kLineBreak = QStringLiteral("\r\n");

// A paragraph's own line breaks, however they are held, become CR LF like the report's.
QString withCrLf(QString text) {
    text.replace(kLineBreak, QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), kLineBreak);
    return text;
}

// Puts values into a pattern's places %1, %2, ... in one pass. A language may leave a place
// out (French writes the first of a month "1er" without the day's number), which QString::arg
// would take for a gap to be filled by the next value.
QString fillPlaces(const QString& pattern, const QStringList& values) {
    QString filled;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('%') && i + 1 < pattern.size() && pattern.at(i + 1).isDigit()) {
            const int place = pattern.at(i + 1).digitValue();
            if (place >= 1 && place <= values.size()) {
                filled += values.at(place - 1);
                ++i;
                continue;
            }
        }
        filled += c;
    }
    return filled;
}

// A label and its value as the language joins them: the label's part in bold black, the
// value's in green. English glues most values to a label ending in "-".
void appendPair(RichTextInsertion& rtb, const char* joining, const QString& label,
                const QString& value) {
    const QString pattern = QCoreApplication::translate("orv::Report", joining);
    qsizetype split = pattern.indexOf(QStringLiteral("%2"));
    if (split < 0)
        split = pattern.size();
    rtb.setSelBold(true);
    rtb.setSelColor(kReportBlack);
    rtb.setSelText(fillPlaces(pattern.left(split), {label}));
    rtb.setSelBold(false);
    rtb.setSelColor(kReportGreen);
    rtb.setSelText(fillPlaces(pattern.mid(split), {label, withCrLf(value)}) + kLineBreak +
                   kLineBreak);
}

//: How the report joins the name or the date of birth to its label: %1 the label, %2 the value.
//: Write your language's punctuation (German "%1: %2", French "%1 : %2" with a no-break space).
constexpr char kPersonalPair[] = QT_TRANSLATE_NOOP("orv::Report", "%1 :- %2");
//: How the report joins every other value to its label: %1 the label, %2 the value. The English
//: glues the value to the dash; write it as your language does, like the entry before.
constexpr char kReadingPair[] = QT_TRANSLATE_NOOP("orv::Report", "%1 :-%2");

// The date of birth as the language writes it, from the lists' texts as they are shown.
QString dateOfBirth(const ReportSources& sources) {
    const QString pattern =
        sources.firstOfMonth
            //: The date of birth on the first day of a month: %1 the month's name, %2 the day,
            //: %3 the year. Most languages write it like any other day; French "1er %1 %3".
            ? QCoreApplication::translate("orv::Report", "%1/%2/%3", "first of the month")
            //: The date of birth in the report: %1 the month's name, %2 the day, %3 the year,
            //: as the date lists show them. Write them in your language's order and
            //: punctuation (German "%2. %1 %3").
            : QCoreApplication::translate("orv::Report", "%1/%2/%3");
    return fillPlaces(pattern, {sources.month, sources.date, sources.year});
}

void appendTitle(RichTextInsertion& rtb, const QString& title) {
    rtb.setSelBold(true);
    rtb.setSelColor(kReportRed);
    rtb.setSelText(title + kLineBreak + kLineBreak);
    rtb.setSelBold(false);
}

} // namespace

RichTextInsertion::RichTextInsertion(QTextEdit* box) : cursor_(box->document()) {
    cursor_.movePosition(QTextCursor::End);
    // A right-to-left language's report runs from the right on screen and on paper, every line,
    // whatever script its first word is in.
    if (box->layoutDirection() == Qt::RightToLeft) {
        block_.setLayoutDirection(Qt::RightToLeft);
        cursor_.mergeBlockFormat(block_);
    }
}

void RichTextInsertion::setSelText(const QString& text) {
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool end = i == text.size();
        if (!end && text.at(i) != QLatin1Char('\r') && text.at(i) != QLatin1Char('\n'))
            continue;
        if (i > start)
            cursor_.insertText(text.mid(start, i - start), format_);
        if (end)
            break;
        cursor_.insertBlock(block_, format_);
        if (text.at(i) == QLatin1Char('\r') && i + 1 < text.size() &&
            text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
}

void RichTextInsertion::setSelBold(bool bold) {
    format_.setFontWeight(bold ? QFont::Bold : QFont::Normal);
}

void RichTextInsertion::setSelColor(const QColor& colour) {
    format_.setForeground(colour);
}

ReportSources readReportSources(const frmDisplay* readingWindow, const frmMain* mainWindow) {
    ReportSources sources;
    sources.name = modStavemancy::strName;
    if (mainWindow) {
        sources.month = mainWindow->cmbMonth()->currentText();
        sources.date = mainWindow->cmbDate()->currentText();
        sources.firstOfMonth = mainWindow->cmbDate()->currentIndex() == 0;
        sources.year = mainWindow->cmbYear()->currentText();
    }
    if (!readingWindow)
        return sources;
    std::size_t pair = 0;
    for (int i = 0; i < kReadingFieldCount; ++i) {
        if (kReadingFields[std::size_t(i)].reportLabel)
            sources.values[pair++] = readingWindow->fieldText(i);
    }
    return sources;
}

void composeReport(QTextEdit* box, const ReportSources& sources) {
    const QString signature =
        QCoreApplication::translate("orv::Report", "Report Generated By %1").arg(kMakerWebAddress);
    // One edit: a single undo step, and the links are found in one pass at the end.
    QTextCursor edit(box->document());
    edit.beginEditBlock();
    RichTextInsertion rtb(box);
    rtb.setSelText(signature + kLineBreak + kLineBreak);
    //: The report's label before the user's name; its punctuation is in "%1 :- %2".
    appendPair(rtb, kPersonalPair, QCoreApplication::translate("orv::ReportLabels", "Name"),
               sources.name);
    //: The report's label before the date of birth; its punctuation is in "%1 :- %2".
    appendPair(rtb, kPersonalPair,
               QCoreApplication::translate("orv::ReportLabels", "Date Of Birth"),
               dateOfBirth(sources));
    // Each tab of the reading is a section of the report, under the tab's own title.
    std::size_t pair = 0;
    for (const ReadingTab& tab : kReadingTabs) {
        bool titled = false;
        for (const ReadingField& field : tab.fields) {
            if (!field.reportLabel)
                continue;
            if (!std::exchange(titled, true))
                // The tab's own title, so the two read the same in every language.
                appendTitle(rtb, QCoreApplication::translate("frmDisplay", tab.title));
            appendPair(rtb, kReadingPair,
                       QCoreApplication::translate(kReportLabelsContext, field.reportLabel),
                       sources.values[pair++]);
        }
    }
    rtb.setSelText(signature + kLineBreak);
    edit.endEditBlock();
}

} // namespace orv
