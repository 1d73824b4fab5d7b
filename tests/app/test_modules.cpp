#include "handover/handovermodule.h"
#include "platform/modules.h"
#include "print/printmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// This test runs beside the program, so it finds the program's modules the way the program does.
TEST(ProgramModules, AreFoundBesideTheProgram) {
    EXPECT_NE(
        orv::programModule<orv::handover::HandOverSocket>(QStringLiteral(ORVALIN_HANDOVER_MODULE)),
        nullptr);
    EXPECT_NE(orv::programModule<orv::print::Printers>(QStringLiteral(ORVALIN_PRINT_MODULE)),
              nullptr);
}

// A module the program cannot use is never called: it is refused, and said so in one line that
// names the file and why, so that a user or a packager can tell what is wrong.
TEST(ProgramModules, OneThatCannotBeUsedIsNamedInOneLine) {
    QTemporaryDir dir;
    const QString name = QStringLiteral(ORVALIN_HANDOVER_MODULE);
    const QString placed = QDir::toNativeSeparators(dir.filePath(name));
    struct Case {
        const char* what;
        std::function<void()> place;
        QStringList said; // parts of the line
    };
    const Case cases[] = {
        {"left by a build with another version of the interface",
         [&] { ASSERT_TRUE(QFile::copy(QStringLiteral(ORVALIN_OTHER_VERSION_MODULE), placed)); },
         {placed, QStringLiteral("refused"),
          QStringLiteral("it offers com.kestraorvalin.KestraOrvalin.HandOverSocket/1"),
          QStringLiteral("needs ") + QLatin1String(ORVALIN_HANDOVER_IID)}},
        {"not a module at all",
         [&] {
             QFile file(placed);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("not a shared object");
         },
         {placed, QStringLiteral("refused")}},
        {"missing", [] {}, {name, QStringLiteral("missing"), QDir::toNativeSeparators(dir.path())}},
    };
    for (const Case& c : cases) {
        QFile::remove(placed);
        c.place();
        QString refusal;
        EXPECT_EQ(orv::findModule({dir.path()}, name, ORVALIN_HANDOVER_IID, &refusal), nullptr)
            << c.what;
        EXPECT_TRUE(refusal.startsWith(QStringLiteral("kestra-orvalin: "))) << c.what;
        EXPECT_FALSE(refusal.contains(QLatin1Char('\n')))
            << c.what << ": " << refusal.toStdString();
        for (const QString& part : c.said)
            EXPECT_TRUE(refusal.contains(part)) << c.what << ": " << refusal.toStdString();
    }
}

// The program's own search says it on standard error, once however often it is asked.
TEST(ProgramModules, AMissingOneIsSaidOnStandardErrorOnce) {
    testing::internal::CaptureStderr();
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(orv::loadProgramModule(QStringLiteral("libkestra-orvalin-absent.so"),
                                         ORVALIN_HANDOVER_IID),
                  nullptr);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.find("kestra-orvalin: the module libkestra-orvalin-absent.so is missing"), 0u)
        << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

} // namespace
