// Saves one reading and prints why it failed. The failing-write tests run it under limits
// (a small largest file size) that their own process must not be put under; the killed-save
// tests run it with "again" after the five values, saving for ever until they kill it, and
// with "named" to leave out files without a name.
#include "persistence/filereplace.h"
#include "persistence/savedreading.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (argc < 6)
        return 2;
    bool again = false;
    for (int i = 6; i < argc; ++i) {
        if (std::strcmp(argv[i], "again") == 0)
            again = true;
        else if (std::strcmp(argv[i], "named") == 0)
            orv::saveSystemCalls().unnamedFirst = false;
        else
            return 2;
    }
    const auto save = [argv] {
        return orv::writeSavedReading(QString::fromLocal8Bit(argv[1]),
                                      QString::fromLocal8Bit(argv[2]), qint16(std::atoi(argv[3])),
                                      QString::fromLocal8Bit(argv[4]), qint16(std::atoi(argv[5])));
    };
    QString reason = save();
    if (again && reason.isEmpty()) {
        // Tells the test that saving is under way, so its kill lands in the middle of a save.
        std::fputs("saving\n", stderr);
        std::fflush(stderr);
    }
    while (again && reason.isEmpty())
        reason = save();
    std::fputs(reason.toLocal8Bit().constData(), stdout);
    return reason.isEmpty() ? 0 : 1;
}
