// Feeds any path to the Open command's name test, with no window to fill so that no file is
// ever opened: "Please Check The File." is shown exactly when a name of three or more
// characters does not end in "orv".
#include "ui/windows/opencommand.h"

#include <QString>

#include "fuzzcheck.h"
#include "support/fakeplatform.h"

using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FakePlatform desktop;
    desktop.messages.clear();
    const QString path = QString::fromUtf8(fuzz::bytesOf(data, size));
    orv::OpenSavedReadingFile(nullptr, path);
    const bool refused = path.size() >= 3 && !path.endsWith(QLatin1String("orv"));
    require(desktop.messages.size() == (refused ? 1 : 0), "refused exactly when it should be");
    if (refused)
        require(desktop.messages[0].text == QStringLiteral("Please Check The File."),
                "the refusal's text");
    return 0;
}
