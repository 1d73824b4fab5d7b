#include "platform/modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonObject>
#include <QPluginLoader>

#include <cstdio>
#include <mutex>

namespace orv {

QObject* findModule(const QStringList& folders, const QString& fileName, const char* interfaceId,
                    QString* refusal) {
    const QString wanted = QLatin1String(interfaceId);
    QString why;
    for (const QString& folder : folders) {
        const QString path = QDir::toNativeSeparators(QDir(folder).filePath(fileName));
        if (!QFileInfo(path).isFile())
            continue;
        QPluginLoader loader(path);
        // Read from the file without running any of its code.
        const QString offered = loader.metaData().value(QLatin1String("IID")).toString();
        if (offered == wanted) {
            if (QObject* module = loader.instance())
                return module;
            why = loader.errorString();
        } else if (offered.isEmpty()) {
            why = loader.errorString();
        } else {
            why = QStringLiteral("it offers %1, this program needs %2").arg(offered, wanted);
        }
        // The first refusal is the one reported.
        if (refusal && refusal->isEmpty())
            *refusal = QStringLiteral("kestra-orvalin: the module %1 was refused: %2")
                           .arg(path, why.simplified());
    }
    if (refusal && refusal->isEmpty()) {
        QStringList looked;
        for (const QString& folder : folders)
            looked.append(QDir::toNativeSeparators(QDir::cleanPath(folder)));
        *refusal = QStringLiteral("kestra-orvalin: the module %1 is missing (looked in %2)")
                       .arg(fileName, looked.join(QStringLiteral(", ")));
    }
    return nullptr;
}

QObject* loadProgramModule(const QString& fileName, const char* interfaceId) {
    // A later start may hand its reading over from a thread of its own.
    static std::mutex guard;
    const std::lock_guard lock(guard);
    static QHash<QString, QObject*> loaded;
    const QString key = fileName + QLatin1Char('/') + QLatin1String(interfaceId);
    if (const auto found = loaded.constFind(key); found != loaded.constEnd())
        return *found;
    const QDir programDir(QCoreApplication::applicationDirPath());
    QString refusal;
    // Never unloaded: its code runs for the rest of the program.
    QObject* module = findModule(
        {programDir.path(), programDir.filePath(QStringLiteral(ORVALIN_MODULE_DIR_FROM_PROGRAM))},
        fileName, interfaceId, &refusal);
    if (!module)
        std::fprintf(stderr, "%s\n", refusal.toLocal8Bit().constData());
    loaded.insert(key, module);
    return module;
}

} // namespace orv
