#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace orv {

// One of the program's own modules, a Qt plug-in, loaded the first time it is asked for and kept
// for the rest of the run. Its interface id must be interfaceId exactly: the id carries the
// interface's version, so a module left by another build of the program (a copy that runs across
// an upgrade) is refused before its code is loaded, rather than called with another layout.
// Looked for beside the program (the build tree, Windows) and in the program's own library
// folder once installed, never on a search path. A module missing or refused is named, with the
// reason, in one line on standard error, and null is returned. Safe from any thread.
QObject* loadProgramModule(const QString& fileName, const char* interfaceId);

template <typename Interface> Interface* programModule(const QString& fileName) {
    return qobject_cast<Interface*>(
        loadProgramModule(fileName, qobject_interface_iid<Interface*>()));
}

// The search itself, in folders, without keeping the answer or saying anything: the module, or
// null with refusal set to the line that names what was missing or refused.
QObject* findModule(const QStringList& folders, const QString& fileName, const char* interfaceId,
                    QString* refusal);

} // namespace orv
