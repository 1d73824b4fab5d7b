// A hand-over module as an older build of the program made it: the same class, an interface of
// another version.
#include <QObject>

class OlderHandOverModule final : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.kestraorvalin.KestraOrvalin.HandOverSocket/1")
};

#include "othermodule.moc"
