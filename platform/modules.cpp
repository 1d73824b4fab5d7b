#include "platform/modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>

#include <mutex>

namespace orv {

QFunctionPointer programModuleEntry(const QString& fileName, const char* entryName) {
    // A later start may hand its reading over from a thread of its own.
    static std::mutex guard;
    const std::lock_guard lock(guard);
    static QHash<QString, QFunctionPointer> loaded;
    const QString key = fileName + QLatin1Char('/') + QLatin1String(entryName);
    if (const auto found = loaded.constFind(key); found != loaded.constEnd())
        return *found;
    QFunctionPointer entry = nullptr;
    const QDir programDir(QCoreApplication::applicationDirPath());
    for (const QString& dir :
         {programDir.path(),
          programDir.filePath(QStringLiteral(ORVALIN_MODULE_DIR_FROM_PROGRAM))}) {
        QLibrary library(QDir(dir).filePath(fileName));
        const bool inUse = library.isLoaded();
        if (!QFileInfo(library.fileName()).isFile() || !library.load())
            continue;
        // Never unloaded: its code runs for the rest of the program.
        entry = library.resolve(entryName);
        if (entry)
            break;
        // One already loaded for another entry stays, or that entry's code would be gone.
        if (!inUse)
            library.unload();
    }
    loaded.insert(key, entry);
    return entry;
}

} // namespace orv
