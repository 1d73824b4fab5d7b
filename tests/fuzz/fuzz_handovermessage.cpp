// Feeds anything, as the bytes a later start (or anyone able to reach the socket) sends, to what
// the running copy makes of them, and checks what must hold for every input: the message is the
// first line alone, nothing longer than a message may be is waited on, and only a plain absolute
// path without NUL bytes is ever acted on.
#include "handover/handovermessage.h"

#include "fuzzcheck.h"

#include <QDir>

using fuzz::require;
using orv::handover::kMaxMessageBytes;
using orv::handover::readMessage;
using State = orv::handover::ReceivedMessage::State;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const orv::handover::ReceivedMessage message = readMessage(bytes);
    const qsizetype end = bytes.indexOf('\n');

    switch (message.state) {
    case State::Incomplete:
        require(end < 0 && bytes.size() <= kMaxMessageBytes, "waits only for a line still short");
        require(message.path.isEmpty(), "no path before the line ends");
        break;
    case State::Broken:
        require(end < 0 ? bytes.size() > kMaxMessageBytes : end + 1 > kMaxMessageBytes,
                "dropped only when longer than a message");
        require(message.path.isEmpty(), "nothing taken from a dropped connection");
        break;
    case State::Complete:
        require(end >= 0 && end + 1 <= kMaxMessageBytes, "a whole line within the limit");
        if (!message.path.isEmpty()) {
            require(QDir::isAbsolutePath(message.path), "only an absolute path");
            require(!message.path.contains(QChar(0)), "no NUL in a path");
            require(QFile::encodeName(message.path) == bytes.left(end),
                    "the path is the line, unchanged");
        }
        break;
    }

    // What follows the first line never changes it, and neither does more of an endless line.
    const orv::handover::ReceivedMessage longer = readMessage(bytes + QByteArray("/x.orv\n"));
    if (message.state != State::Incomplete)
        require(longer.state == message.state && longer.path == message.path,
                "bytes after the message are never read");
    return 0;
}
