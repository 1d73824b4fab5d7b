// What a later start sends the running copy: the reading's absolute path and the desktop's
// activation token in one message, and what the running copy makes of whatever it receives.

#include "app/activation.h"
#include "app/handovermessage.h"

#include <gtest/gtest.h>

namespace {

using State = orv::ReceivedHandOver::State;

// Each case composes a hand-over from a path and a token, checks the exact bytes, then reads them
// back. A token with a blank, a line break or 4096 bytes is dropped to an empty second line. A
// relative path, a path with a line break, or one longer than a message makes composing return
// nothing.
TEST(HandOverMessage, CarriesThePathAndATokenThatLooksLikeOne) {
    const struct {
        const char* what;
        QString path;
        QByteArray token;
        QByteArray sent; // empty: nothing is sent
        // The token readHandOver gives back, empty wherever the token was dropped.
        QByteArray tokenArriving;
    } cases[] = {
        {"a path and a token", QStringLiteral("/home/ann/ann.orv"), "kwin-1234_abc.DEF/xyz:9",
         "/home/ann/ann.orv\nkwin-1234_abc.DEF/xyz:9\n", "kwin-1234_abc.DEF/xyz:9"},
        {"no token", QStringLiteral("/a.orv"), {}, "/a.orv\n\n", {}},
        {"a token with a blank", QStringLiteral("/a.orv"), "two words", "/a.orv\n\n", {}},
        {"a token with a line break", QStringLiteral("/a.orv"), "one\ntwo", "/a.orv\n\n", {}},
        {"a token far too long", QStringLiteral("/a.orv"), QByteArray(4096, 'a'), "/a.orv\n\n", {}},
        {"a relative path", QStringLiteral("a.orv"), "t", {}, {}},
        {"a path with a line break", QStringLiteral("/a\n/b.orv"), "t", {}, {}},
        {"a path longer than a message",
         QLatin1Char('/') + QString(20000, QLatin1Char('a')),
         "t",
         {},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray sent = orv::composeHandOver({c.path, c.token});
        EXPECT_EQ(sent, c.sent);
        // Nothing was sent, so there is nothing to read back.
        if (sent.isEmpty())
            continue;
        const orv::ReceivedHandOver received = orv::readHandOver(sent);
        EXPECT_EQ(received.state, State::Complete);
        EXPECT_EQ(received.handOver.path, c.path);
        EXPECT_EQ(received.handOver.token, c.tokenArriving);
    }
}

// The state is Complete only once both line breaks have arrived. Only the first two lines count,
// so a second message in the same bytes is ignored. A relative path or one holding a NUL byte
// still completes, but with an empty path. More than kMaxHandOverBytes is Broken, even with both
// line breaks.
TEST(HandOverMessage, IsReadAsTwoLinesFromTheFirstByte) {
    const struct {
        QByteArray received;
        State state;
        QString path;
    } cases[] = {
        {"", State::Incomplete, {}},
        {"/a.orv", State::Incomplete, {}},
        {"/a.orv\n", State::Incomplete, {}},
        {"/a.orv\n\n", State::Complete, QStringLiteral("/a.orv")},
        {"/a.orv\n\n/b.orv\n\n", State::Complete, QStringLiteral("/a.orv")},
        {"a.orv\n\n", State::Complete, {}},
        {QByteArray("/a\0b\n\n", 6), State::Complete, {}},
        {QByteArray(orv::kMaxHandOverBytes + 1, '/'), State::Broken, {}},
        {QByteArray(orv::kMaxHandOverBytes, '/') + "\n\n", State::Broken, {}},
    };
    for (const auto& c : cases) {
        // The first 40 bytes name the case, which keeps the long cases short in failure output.
        SCOPED_TRACE(c.received.left(40).toStdString());
        const orv::ReceivedHandOver received = orv::readHandOver(c.received);
        EXPECT_EQ(received.state, c.state);
        EXPECT_EQ(received.handOver.path, c.path);
    }
}

TEST(ActivationToken, IsPutInTheEnvironmentOnlyOnWayland) {
    // These tests run offscreen: the token must not end up in what started programs inherit.
    const QByteArray kept = qgetenv("XDG_ACTIVATION_TOKEN");
    // With the variable unset beforehand, finding it set afterwards could only come from
    // useActivationToken.
    qunsetenv("XDG_ACTIVATION_TOKEN");
    orv::useActivationToken("token-2");
    EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));
    if (!kept.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", kept);
}

} // namespace
