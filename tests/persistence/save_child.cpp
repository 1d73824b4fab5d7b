// Saves one reading and prints why it failed. The failing-write tests run it under limits
// (a small largest file size) that their own process must not be put under.
#include "persistence/savedreading.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 6)
        return 2;
    const QString reason = orv::writeSavedReading(
        QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
        qint16(std::atoi(argv[3])), QString::fromLocal8Bit(argv[4]), qint16(std::atoi(argv[5])));
    std::fputs(reason.toLocal8Bit().constData(), stdout);
    return reason.isEmpty() ? 0 : 1;
}
