// Feeds anything, as the bytes a later start (or anyone able to reach the socket) sends, to what
// the running copy makes of them, and checks what must hold for every input: the message is the
// first two lines alone, nothing longer than a message may be is waited on, only a plain
// absolute path without NUL bytes is ever acted on, and only a token of printable characters
// comes with it.
#include "app/handovermessage.h"

#include "fuzzcheck.h"

#include <QDir>

using fuzz::require;
using orv::kMaxHandOverBytes;
using orv::readHandOver;
using State = orv::ReceivedHandOver::State;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const orv::ReceivedHandOver message = readHandOver(bytes);
    const qsizetype pathEnd = bytes.indexOf('\n');
    const qsizetype end = pathEnd < 0 ? -1 : bytes.indexOf('\n', pathEnd + 1);

    switch (message.state) {
    case State::Incomplete:
        require(end < 0 && bytes.size() <= kMaxHandOverBytes, "waits only while still short");
        require(message.handOver.path.isEmpty(), "no path before the message ends");
        break;
    case State::Broken:
        require(end < 0 ? bytes.size() > kMaxHandOverBytes : end + 1 > kMaxHandOverBytes,
                "dropped only when longer than a message");
        require(message.handOver.path.isEmpty(), "nothing taken from a dropped connection");
        break;
    case State::Complete:
        require(end >= 0 && end + 1 <= kMaxHandOverBytes, "two whole lines within the limit");
        if (!message.handOver.path.isEmpty()) {
            require(QDir::isAbsolutePath(message.handOver.path), "only an absolute path");
            require(!message.handOver.path.contains(QChar(0)), "no NUL in a path");
            require(QFile::encodeName(message.handOver.path) == bytes.left(pathEnd),
                    "the path is the first line, unchanged");
            require(message.handOver.token.isEmpty() ||
                        message.handOver.token == bytes.mid(pathEnd + 1, end - pathEnd - 1),
                    "the token is the second line, unchanged");
        } else {
            require(message.handOver.token.isEmpty(), "no token without a path");
        }
        for (const char c : message.handOver.token)
            require(c > ' ' && c <= '~', "a token is printable and without blanks");
        break;
    }

    // What follows the message never changes it, and neither does more of an endless line.
    const orv::ReceivedHandOver longer = readHandOver(bytes + QByteArray("/x.orv\nt\n"));
    if (message.state != State::Incomplete)
        require(longer.state == message.state && longer.handOver.path == message.handOver.path &&
                    longer.handOver.token == message.handOver.token,
                "bytes after the message are never read");
    return 0;
}
