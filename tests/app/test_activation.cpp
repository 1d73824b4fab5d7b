// A later start passes the token its desktop gave it to the running copy, which comes forward
// with it where the compositor asks for one.

#include "app/activation.h"
#include "support/printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Saves XDG_ACTIVATION_TOKEN before each test and puts it back after, so the cases that set or
// clear it leave the process's environment as they found it; folder is a fresh temporary directory
// for each test.
class ActivationToken : public ::testing::Test {
protected:
    void SetUp() override {
        had_ = qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN");
        saved_ = qgetenv("XDG_ACTIVATION_TOKEN");
    }
    void TearDown() override {
        if (had_)
            qputenv("XDG_ACTIVATION_TOKEN", saved_);
        else
            qunsetenv("XDG_ACTIVATION_TOKEN");
    }
    // The file a passed token waits in inside folder; the tests expect it to exist only while a
    // token waits there.
    QString left() const { return folder.filePath(QStringLiteral("kestra-orvalin.activation")); }

    QTemporaryDir folder;

private:
    bool had_ = false;
    QByteArray saved_;
};

TEST_F(ActivationToken, IsPassedOnOnceWhenItLooksLikeOne) {
    const struct {
        const char* what;
        // Unset and empty are separate cases: an empty value is set but carries nothing.
        std::optional<QByteArray> given; // nullopt: the variable is not set
        QByteArray arrives;
    } cases[] = {
        {"a token", QByteArray("kwin-1234_abc.DEF/xyz:9"), QByteArray("kwin-1234_abc.DEF/xyz:9")},
        {"none given", std::nullopt, {}},
        {"empty", QByteArray(), {}},
        {"with a blank", QByteArray("two words"), {}},
        {"with a line break", QByteArray("one\ntwo"), {}},
        {"far too long", QByteArray(4096, 'a'), {}},
    };
    // Each case passes a token and then takes twice; the file being gone and the second take
    // coming back empty show a token is delivered once.
    for (const auto& c : cases) {
        if (c.given)
            qputenv("XDG_ACTIVATION_TOKEN", *c.given);
        else
            qunsetenv("XDG_ACTIVATION_TOKEN");
        orv::passActivationToken(folder.path());
        EXPECT_EQ(QFile::exists(left()), !c.arrives.isEmpty()) << c.what;
        EXPECT_EQ(orv::takeActivationToken(folder.path()), c.arrives) << c.what;
        EXPECT_FALSE(QFile::exists(left())) << c.what << ": used once";
        EXPECT_EQ(orv::takeActivationToken(folder.path()), QByteArray()) << c.what;
    }
}

TEST_F(ActivationToken, WhatIsLeftThereIsTakenOnlyWhenItLooksLikeOne) {
    const struct {
        QByteArray content;
        QByteArray taken;
    } cases[] = {
        {"token-1\n", "token-1"},
        {"\x01\x02garbage", {}},
        {QByteArray(2000, 'x'), {}},
        {"", {}},
    };
    // Writes the file by hand, as an earlier start might leave it; it must be removed whether or
    // not its content is taken.
    for (const auto& c : cases) {
        QFile file(left());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.content);
        file.close();
        EXPECT_EQ(orv::takeActivationToken(folder.path()), c.taken);
        EXPECT_FALSE(QFile::exists(left()));
    }
}

TEST_F(ActivationToken, IsPutInTheEnvironmentOnlyOnWayland) {
    // These tests run offscreen: the token must not end up in what started programs inherit.
    qunsetenv("XDG_ACTIVATION_TOKEN");
    // With the variable unset beforehand, any value seen after this call could only have come from
    // useActivationToken.
    orv::useActivationToken("token-2");
    EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));
}

} // namespace
