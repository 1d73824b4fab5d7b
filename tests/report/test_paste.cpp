// What a web page can put on the clipboard, pasted into the report box with Ctrl+V: the text
// arrives, pictures and the files or addresses they name are never read.
#include "ui/report/reportprint.h"
#include "ui/report/reporttextbox.h"
#include "ui/windows/frmsave.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include "reportsupport.h"
#include "support/fakeplatform.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#if defined(Q_OS_LINUX)
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

namespace {

// Notes every opening of a file in one folder, by anyone.
class OpenWatch {
public:
    // The descriptor is non-blocking so opened() can empty the queue without waiting; IN_OPEN and
    // IN_ACCESS catch any process opening or reading a file in the folder. A failed init leaves
    // fd_ negative, which works() reports.
    explicit OpenWatch(const QString& folder) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        ::inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_OPEN | IN_ACCESS);
    }
    ~OpenWatch() { ::close(fd_); }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;
    // SetUp asserts this, so a test cannot pass just because nothing was being watched.
    bool works() const { return fd_ >= 0; }

    // Drains every event queued since the last call, so each call reports only new opens; a name
    // opened and then read appears once.
    QStringList opened() {
        QStringList names;
        // Aligned for inotify_event, since events are read in place through reinterpret_cast.
        alignas(inotify_event) char buffer[4096];
        // Stops when read returns 0 or, once the queue is empty, -1 from the non-blocking
        // descriptor.
        for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                // Events on the watched folder itself carry no name and are skipped.
                if (event->len > 0)
                    names.append(QString::fromLocal8Bit(event->name));
                // Each event is a fixed header followed by len bytes of name, padding included, so
                // this steps to the next event in the buffer.
                at += ssize_t(sizeof(inotify_event)) + event->len;
            }
        }
        names.removeDuplicates();
        return names;
    }

private:
    int fd_;
};

// A named pipe with a writer waiting on it. Whenever anything opens it to read, the writer
// answers and hangs up, so a failing test ends instead of freezing.
class WaitingPipe {
public:
    // The writer thread starts only when mkfifo succeeded, so when made() is false there is no
    // thread to join.
    explicit WaitingPipe(const QString& path) : path_(QFile::encodeName(path)) {
        made_ = ::mkfifo(path_.constData(), 0600) == 0;
        if (made_)
            writer_ = std::thread([this] {
                while (!done_) {
                    // Blocks until some reader opens the pipe, then writes six bytes and closes,
                    // which gives that reader end of file; it then waits for the next reader.
                    const int fd = ::open(path_.constData(), O_WRONLY);
                    // A failed open ends the thread; the destructor still joins it.
                    if (fd < 0)
                        return;
                    (void)!::write(fd, "GIF89a", 6);
                    ::close(fd);
                }
            });
    }
    ~WaitingPipe() {
        if (!made_)
            return;
        // Set before the writer is released, so it leaves the loop after the open it is blocked
        // in.
        done_ = true;
        // Lets a writer still waiting go.
        const int fd = ::open(path_.constData(), O_RDONLY | O_NONBLOCK);
        // The read end stays open until the writer is joined, so its last write still has a
        // reader.
        writer_.join();
        if (fd >= 0)
            ::close(fd);
    }
    WaitingPipe(const WaitingPipe&) = delete;
    WaitingPipe& operator=(const WaitingPipe&) = delete;
    bool made() const { return made_; }

private:
    QByteArray path_;
    bool made_ = false;
    // Atomic because the writer thread reads it while the test thread sets it.
    std::atomic<bool> done_ = false;
    std::thread writer_;
};

// Counts fragments whose character format is an image format, wherever they sit in the document.
int picturesIn(const QTextDocument* document) {
    int count = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            count += it.fragment().charFormat().isImageFormat() ? 1 : 0;
    return count;
}

// Members are built in the order declared: folder comes before the paths made from it, and the
// pipe and watch inside it come before the windows. windows, built with a default Reading, has run
// Generate, so a reading window exists for frmSave.
class PastedIntoTheReport : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // An 8-by-8 red PNG in the watched folder, the file that the picture cases name.
        QImage red(8, 8, QImage::Format_RGB32);
        red.fill(Qt::red);
        ASSERT_TRUE(red.save(picture, "PNG"));
        ASSERT_TRUE(pipe.made());
        ASSERT_TRUE(watch.works());
        report = std::make_unique<frmSave>(windows.manager(), windows.readingWindow());
        report->show();
        // Waits until the window is on screen, so key clicks and grab reach a shown box.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(report.get()));
        box = report->RTB;
        box->clear();
        (void)watch.opened(); // the picture just made
    }

    // A file URL for a name inside the watched folder.
    QString fileUrl(const QString& name) const {
        return QUrl::fromLocalFile(folder.filePath(name)).toString();
    }

    // Pastes with the keyboard, then has the box lay out and draw what it got.
    void paste(QMimeData* data) {
        // The clipboard takes ownership of data, which is why callers pass a fresh new QMimeData
        // each time.
        QGuiApplication::clipboard()->setMimeData(data);
        box->setFocus();
        // Ctrl+V goes through the box's own paste handling rather than a direct insert.
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        (void)report->grab();
    }

    FakePlatform desktop;
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("picture.png"));
    WaitingPipe pipe{folder.filePath(QStringLiteral("pipe"))};
    OpenWatch watch{folder.path()};
    ReadingOnScreen windows{Reading{}};
    std::unique_ptr<frmSave> report;
    QTextEdit* box = nullptr;
};

TEST_F(PastedIntoTheReport, KeepsTheTextAndReadsNoPictureFileOrAddress) {
    struct Case {
        const char* what;
        QString html;
    };
    // The pipe's writer answers any reader, so a case that reads it ends instead of freezing, but
    // still shows in the watch.
    const QString pipeUrl = fileUrl(QStringLiteral("pipe"));
    const Case cases[] = {
        {"a picture by file address", QStringLiteral("<p><b>Before</b> <img src=\"%1\"> after</p>")
                                          .arg(fileUrl(QStringLiteral("picture.png")))},
        {"a picture by plain path",
         QStringLiteral("<p>Before <img src=\"%1\"> after</p>").arg(picture)},
        {"a named pipe", QStringLiteral("<p>Before <img src=\"%1\"> after</p>").arg(pipeUrl)},
        {"the endless zero device",
         QStringLiteral("<p>Before <img src=\"/dev/zero\" width=\"20\" height=\"20\"> after</p>")},
        {"a remote address",
         QStringLiteral("<p>Before <img src=\"http://192.0.2.7/picture.png\"> after</p>")},
        {"a background picture",
         QStringLiteral("<p style=\"background-image: url(%1)\">Before after</p>").arg(pipeUrl)},
        {"a style sheet",
         QStringLiteral("<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"%1\">"
                        "</head><body><p>Before after</p></body></html>")
             .arg(pipeUrl)},
        {"a table background",
         QStringLiteral("<table background=\"/dev/zero\"><tr><td>Before after</td></tr></table>")},
        {"an imported style sheet",
         QStringLiteral("<style>@import url(%1);</style><p>Before after</p>").arg(pipeUrl)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        box->clear();
        auto* data = new QMimeData;
        data->setHtml(c.html);
        // Plain text is offered too; the checks need only that "Before" and "after" arrive.
        data->setText(QStringLiteral("Before after"));
        paste(data);

        EXPECT_TRUE(box->toPlainText().contains(QStringLiteral("Before")))
            << box->toPlainText().toStdString();
        EXPECT_TRUE(box->toPlainText().contains(QStringLiteral("after")))
            << box->toPlainText().toStdString();
        // Every case is checked for zero image fragments, not only the picture cases.
        EXPECT_EQ(picturesIn(box->document()), 0);
        // The watch covers only the temporary folder, so the /dev/zero and remote-address cases
        // rest on the text and picture-count checks alone.
        EXPECT_EQ(watch.opened(), QStringList());
    }
}

TEST_F(PastedIntoTheReport, KeepsItsFormatting) {
    auto* data = new QMimeData;
    data->setHtml(QStringLiteral("<p><b>Bold</b> plain <img src=\"%1\"></p>").arg(picture));
    paste(data);
    // The bold word must come out as its own bold run, so the paste kept its formatting instead of
    // falling back to plain text.
    const QList<TextRun> runs = merged(runsOf(box->document()));
    ASSERT_FALSE(runs.isEmpty());
    EXPECT_EQ(runs[0].text, QStringLiteral("Bold"));
    EXPECT_TRUE(runs[0].bold);
    EXPECT_EQ(watch.opened(), QStringList());
}

TEST_F(PastedIntoTheReport, MarkdownPicturesAreLeftOutToo) {
    auto* data = new QMimeData;
    // Only the markdown carries the picture here; its image link names the pipe.
    data->setData(
        QStringLiteral("text/markdown"),
        QStringLiteral("Before ![a pipe](%1) after").arg(fileUrl(QStringLiteral("pipe"))).toUtf8());
    data->setText(QStringLiteral("Before after"));
    paste(data);
    EXPECT_TRUE(box->toPlainText().contains(QStringLiteral("Before")))
        << box->toPlainText().toStdString();
    EXPECT_EQ(picturesIn(box->document()), 0);
    EXPECT_EQ(watch.opened(), QStringList());
}

// Whatever way a picture got into the box, drawing or printing it never reads what it names.
TEST_F(PastedIntoTheReport, APictureInTheBoxIsDrawnWithoutReadingItsFile) {
    // Images go in through a cursor rather than a paste, so drawing and printing are checked on
    // their own.
    QTextCursor cursor(box->document());
    for (const QString& name : {picture, folder.filePath(QStringLiteral("pipe"))}) {
        QTextImageFormat image;
        image.setName(name);
        cursor.insertImage(image);
    }
    (void)report->grab();
    QTemporaryDir elsewhere;
    // The PDF is written in a folder outside the watch, so writing it adds no event.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(elsewhere.filePath(QStringLiteral("report.pdf")));
    orv::printRichText(box, printer);
    EXPECT_EQ(watch.opened(), QStringList());
}

namespace {

// ru_maxrss is the process's peak resident size, in kilobytes on Linux, and never falls; the
// difference across a paste is how far that paste pushed the peak, at most 64 MB here.
long peakKilobytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Removes U+200B zero-width spaces; the tests expect the pasted line back once these are gone.
QString withoutBreaks(QString text) {
    return text.remove(QChar(0x200B));
}

qsizetype longestUnbrokenRun(const QString& text) {
    qsizetype longest = 0;
    qsizetype run = 0;
    for (const QChar c : text) {
        run = (c.isSpace() || c == QChar(0x200B)) ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}

} // namespace

TEST_F(PastedIntoTheReport, APasteTooLargeForTheReportIsRefusedAtOnceAndChangesNothing) {
    const QString kept = QStringLiteral("The report as it was.");
    // Repeats one short paragraph with bold, italic and a link until the markup reaches at least
    // 5,000,000 bytes.
    const QByteArray page = [] {
        QByteArray html = "<html><body>";
        while (html.size() < 5 * 1000 * 1000)
            html += "<p>A <b>rune</b> and a <i>card</i> <a href=\"https://example.com/\">here</a>"
                    "</p>\n";
        return html + "</body></html>";
    }();
    const struct {
        const char* what;
        std::function<void(QMimeData*)> fill;
    } cases[] = {
        {"5 MB of a web page", [&](QMimeData* d) { d->setHtml(QString::fromUtf8(page)); }},
        {"5 MB of plain text", [](QMimeData* d) { d->setText(QString(5 * 1000 * 1000, u'x')); }},
        {"5 MB of markdown",
         [](QMimeData* d) {
             d->setData(QStringLiteral("text/markdown"), QByteArray(5 * 1000 * 1000, 'x'));
         }},
        {"one character past the limit",
         [](QMimeData* d) { d->setText(QString(orv::kReportTextLimit, u'x')); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset on each case, so the final check shows that a refused paste left the text exactly
        // as it was.
        box->setPlainText(kept);
        desktop.messages.clear();
        auto* data = new QMimeData;
        c.fill(data);
        // The peak is taken before the paste, so only growth during the paste counts.
        const long before = peakKilobytes();
        paste(data);
        // Nothing of the order of the paste's size was made; reading the page whole took
        // hundreds of megabytes.
        EXPECT_LT(peakKilobytes() - before, 64 * 1024);
        EXPECT_EQ(box->toPlainText(), kept);
        // Exactly one message for each refused paste.
        ASSERT_EQ(desktop.messages.size(), 1);
        EXPECT_TRUE(
            desktop.messages[0].text.startsWith(QStringLiteral("This is too much to paste")))
            << desktop.messages[0].text.toStdString();
    }
}

TEST_F(PastedIntoTheReport, ALongLineWithoutSpacesIsPastedWholeAndCanWrap) {
    const struct {
        const char* what;
        QString line;
    } cases[] = {
        // As long as the box takes: laid out again after each break it once took seconds.
        {"900,000 letters", QString(900 * 1000, u'x')},
        {"a web address with no end", QStringLiteral("https://example.com/") + QString(5000, u'a')},
        // Two halves of one character each; a break between them would spoil it.
        {"characters beyond the first plane", QString::fromUtf8("\xF0\x9D\x95\x8F").repeated(3000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        box->clear();
        desktop.messages.clear();
        // Each line is pasted both as plain text and, wrapped in a <p>, as HTML.
        for (const bool asPage : {false, true}) {
            SCOPED_TRACE(asPage ? "as a web page" : "as text");
            box->clear();
            auto* data = new QMimeData;
            if (asPage)
                data->setHtml(QStringLiteral("<p>") + c.line + QStringLiteral("</p>"));
            else
                data->setText(c.line);
            paste(data);
            EXPECT_TRUE(desktop.messages.isEmpty());
            const QString got = box->toPlainText();
            // With the zero-width spaces removed the text is the line itself, so only break points
            // were added and no character changed.
            EXPECT_EQ(withoutBreaks(got), c.line);
            // No stretch longer than 1024 characters is left without a break point, so the box can
            // wrap it.
            EXPECT_LE(longestUnbrokenRun(got), 1024);
            // Holds only if no break point fell between the two halves of a surrogate pair.
            EXPECT_TRUE(QStringView(got).isValidUtf16());
        }
    }
}

// pastedFragment takes the clipboard data, whether the box takes rich text, and the room left, and
// gives a fragment only when the data fits: 100 plain characters fit in 100, 101 do not. The
// page's markup is 6 + 50 + 8 = 64 characters, so room is measured against the markup, not the 50
// letters shown: 64 fits, 63 does not.
TEST(PastedFragment, IsTakenWhenItFitsTheRoomLeft) {
    const QString page = QStringLiteral("<p><b>") + QString(50, u'a') + QStringLiteral("</b></p>");
    const struct {
        const char* what;
        QString plain;
        QString html;
        bool rich; // whether the box takes rich text
        qsizetype room;
        bool taken;
        qsizetype length; // of the text taken
    } cases[] = {
        {"plain, exactly the room", QString(100, u'a'), {}, true, 100, true, 100},
        {"plain, one too many", QString(101, u'a'), {}, true, 100, false, 0},
        {"no room at all", QStringLiteral("a"), {}, true, 0, false, 0},
        {"nothing into no room", QString(), {}, true, 0, true, 0},
        // 64 characters of markup hold 50 of text.
        {"a page whose markup just fits", {}, page, true, 64, true, 50},
        {"markup longer than the room is not read, though its text would fit",
         {},
         page,
         true,
         63,
         false,
         0},
        {"its plain text where the box takes no rich text", QStringLiteral("abc"), page, false, 3,
         true, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QMimeData data;
        // A null field leaves that format off the data, so "nothing into no room" offers no text
        // at all and still expects an empty fragment to be taken.
        if (!c.plain.isNull())
            data.setText(c.plain);
        if (!c.html.isNull())
            data.setHtml(c.html);
        const auto fragment = orv::pastedFragment(&data, c.rich, c.room);
        // ASSERT stops the case on a mismatch, so the optional is dereferenced only when it holds
        // a value.
        ASSERT_EQ(fragment.has_value(), c.taken);
        if (fragment) {
            EXPECT_EQ(fragment->toPlainText().size(), c.length);
        }
    }
}

} // namespace
#endif
