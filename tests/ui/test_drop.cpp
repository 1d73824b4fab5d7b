// A saved reading dropped on the main window or the reading window opens as Open opens it;
// anything else is refused as it enters and changes nothing.

#include "uitestutil.h"

#include "persistence/savedreading.h"

#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QTemporaryDir>

using namespace uitest;

namespace {

// The main window's name, day, month and year as displayed text; the defaulted == lets one
// EXPECT_EQ compare all four.
struct Inputs {
    QString name, day, month, year;
    friend bool operator==(const Inputs&, const Inputs&) = default;
};

// Lets gtest print an Inputs value readably when a comparison fails.
void PrintTo(const Inputs& i, std::ostream* os) {
    *os << '{' << i.name.toStdString() << ", " << i.day.toStdString() << ", "
        << i.month.toStdString() << ", " << i.year.toStdString() << '}';
}

class Drop : public MainWindowTest {
protected:
    QString saved(const char* file, const QString& name, qint16 day, const QString& month,
                  qint16 year) const {
        // The file goes into the fixture's temporary directory; an empty string from
        // writeSavedReading is treated as success, and the path is returned even when writing
        // fails.
        const QString path = dir.filePath(QString::fromLatin1(file));
        EXPECT_EQ(orv::writeSavedReading(path, name, day, month, year), QString());
        return path;
    }

    Inputs inputs() const {
        return {txtName()->text(), list("cmbDate")->currentText(), list("cmbMonth")->currentText(),
                list("cmbYear")->currentText()};
    }

    // Drags data onto target and, when asked, lets it go there; returns whether the target
    // took the drag as it entered. A drop runs its open once the events are handled.
    static bool drag(QWidget* target, const QMimeData& data, bool release) {
        const QPoint at = target->rect().center();
        // The events are marked ignored before they are sent, because Qt events start out
        // accepted; isAccepted() then reports only what the target itself decided.
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
        enter.ignore();
        QApplication::sendEvent(target, &enter);
        if (release) {
            QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
            drop.ignore();
            QApplication::sendEvent(target, &drop);
            // Processing events runs whatever the drop queued, so the opened reading is on screen
            // before the caller checks it.
            QCoreApplication::processEvents();
        }
        // The result is whether the enter was accepted, whether or not the drag was released.
        return enter.isAccepted();
    }

    static std::unique_ptr<QMimeData> files(const QStringList& paths) {
        auto data = std::make_unique<QMimeData>();
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls.append(QUrl::fromLocalFile(path));
        data->setUrls(urls);
        // File managers add the paths as text too, which the name field would take.
        data->setText(paths.join(u'\n'));
        return data;
    }

    QTemporaryDir dir;
};

TEST_F(Drop, ASavedReadingOpensOnEitherWindowAsOpenOpensIt) {
    const QString anna =
        saved("anna.orv", QStringLiteral("ANNA"), 5, QStringLiteral("April"), 1980);
    const QString bo = saved("bo-orv", QStringLiteral("BO"), 29, QStringLiteral("February"), 1984);
    // What Open makes of each file, for comparison.
    QMap<QString, Inputs> opened;
    QMap<QString, QString> signs;
    // Each file is opened through Open, with the fake supplying the path, and the inputs and sun
    // sign it leaves are recorded; Back then returns to the main window.
    for (const QString& path : {anna, bo}) {
        fake.openFileNames.enqueue(path);
        main->cmdOpen_Click();
        opened[path] = inputs();
        signs[path] = modStavemancy::strSunSign;
        ASSERT_NE(windows.readingWindow(), nullptr);
        windows.readingWindow()->cmdBack_Click();
    }
    ASSERT_NE(opened[anna], opened[bo]);

    enum class On { Main, Reading };
    const struct {
        On window;
        const char* control; // nullptr: the window itself
    } targets[] = {
        {On::Main, nullptr},
        {On::Main, "txtName"},
        {On::Main, "cmbMonth"},
        {On::Main, "cmdStavemancy"},
        {On::Reading, nullptr},
        {On::Reading, "SSTab1"},
        {On::Reading, "txtAboutYourRuneStone"},
    };
    QString path = anna;
    for (const auto& t : targets) {
        const std::string where = std::string(t.window == On::Main ? "main" : "reading") + "/" +
                                  (t.control ? t.control : "");
        // The needed window is brought up first: Generate from the current inputs shows the
        // reading window, and Back returns to the main window.
        if (t.window == On::Reading && !windows.readingWindow())
            main->cmdStavemancy_Click();
        if (t.window == On::Main && windows.readingWindow())
            windows.readingWindow()->cmdBack_Click();
        QWidget* window =
            t.window == On::Main ? static_cast<QWidget*>(main.data()) : windows.readingWindow();
        ASSERT_NE(window, nullptr) << where;
        QWidget* target = t.control ? child(window, t.control) : window;
        ASSERT_NE(target, nullptr) << where;

        // The files alternate starting with bo, so each drop loads a reading different from the
        // one already shown.
        path = path == anna ? bo : anna;
        EXPECT_TRUE(drag(target, *files({path}), true)) << where;
        EXPECT_EQ(inputs(), opened[path]) << where;
        EXPECT_EQ(modStavemancy::strSunSign, signs[path]) << where;
        ASSERT_NE(windows.readingWindow(), nullptr) << where;
        EXPECT_TRUE(windows.readingWindow()->isVisible()) << where;
        // Whichever window received the drop, the reading window ends up shown and the main window
        // hidden, as after Open.
        EXPECT_FALSE(main->isVisible()) << where;
    }
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messageTexts().join(u'\n').toStdString();
}

TEST_F(Drop, AReadingGenerateRefusesIsToldAsOpenTellsIt) {
    // A saved date of 31 February, which Open's single message below shows is refused.
    const QString bad =
        saved("bad.orv", QStringLiteral("CY"), 31, QStringLiteral("February"), 1990);
    fake.openFileNames.enqueue(bad);
    main->cmdOpen_Click();
    const QStringList byOpen = fake.messageTexts();
    const Inputs afterOpen = inputs();
    ASSERT_EQ(byOpen.size(), 1);
    fake.messages.clear();
    // Other inputs are entered so that the check below catches a drop that rewrites the fields: a
    // refused drop must leave them as Open left them.
    enter("SOMEONE", 3, 7, 2001);

    EXPECT_TRUE(drag(main, *files({bad}), true));
    EXPECT_EQ(fake.messageTexts(), byOpen);
    EXPECT_EQ(inputs(), afterOpen);
    EXPECT_EQ(windows.readingWindow(), nullptr);
    EXPECT_TRUE(main->isVisible());

    // Over a reading on screen it is refused the same way, and the reading and the inputs it
    // came from stay as they were.
    enter("SOMEONE", 3, 7, 2001);
    main->cmdStavemancy_Click();
    frmDisplay* reading = windows.readingWindow();
    ASSERT_NE(reading, nullptr);
    const Inputs shown = inputs();
    const QString sign = modStavemancy::strSunSign;
    fake.messages.clear();
    EXPECT_TRUE(drag(reading, *files({bad}), true));
    EXPECT_EQ(fake.messageTexts(), byOpen);
    EXPECT_EQ(inputs(), shown);
    EXPECT_EQ(modStavemancy::strSunSign, sign);
    EXPECT_EQ(windows.readingWindow(), reading);
    EXPECT_TRUE(reading->isVisible());
}

TEST_F(Drop, AnythingElseIsRefusedAsItEntersAndChangesNothing) {
    const auto reading = [this](const char* file) {
        return saved(file, QStringLiteral("ANNA"), 5, QStringLiteral("April"), 1980);
    };
    // A folder whose name ends in .orv, to show that the name alone is not enough.
    const QString folderNamedLikeOne = dir.filePath(QStringLiteral("folder.orv"));
    ASSERT_TRUE(QDir().mkpath(folderNamedLikeOne));
    auto address = std::make_unique<QMimeData>();
    address->setUrls({QUrl(QStringLiteral("https://example.com/anna.orv"))});
    const struct {
        const char* what;
        std::unique_ptr<QMimeData> data;
    } drags[] = {
        {"capital ORV", files({reading("anna.ORV")})},
        {"another type", files({reading("anna.txt")})},
        {"orv not at the end", files({reading("anna.orv.bak")})},
        {"two readings", files({reading("one.orv"), reading("two.orv")})},
        {"a folder", files({folderNamedLikeOne})},
        {"a web address", std::move(address)},
    };
    enter("SOMEONE", 3, 7, 2001);
    const Inputs before = inputs();
    for (const auto& d : drags) {
        for (QWidget* target :
             {static_cast<QWidget*>(main.data()), static_cast<QWidget*>(txtName())}) {
            // Each case is refused as it enters, and releasing it anyway changes no input, opens
            // no reading and shows no message.
            EXPECT_FALSE(drag(target, *d.data, true))
                << d.what << " on " << target->objectName().toStdString();
            EXPECT_EQ(inputs(), before) << d.what;
            EXPECT_EQ(windows.readingWindow(), nullptr) << d.what;
            EXPECT_TRUE(fake.messages.isEmpty()) << d.what;
        }
    }
}

} // namespace
