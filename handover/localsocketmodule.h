#pragma once

#include "handover/handovermodule.h"

#include <memory>

namespace orv::handover {

class ReadingReceiver;

// The module's object: the toolkit makes one, the first time the program asks for it.
class LocalSocketModule final : public QObject, public HandOverSocket {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ORVALIN_HANDOVER_IID)
    Q_INTERFACES(orv::handover::HandOverSocket)

public:
    LocalSocketModule();
    ~LocalSocketModule() override;

    bool listen(const QString& socketName, Taker take) override;
    void stopListening() override;
    Sent send(const QString& socketName, const QByteArray& message, int waitMs) override;

private:
    std::unique_ptr<ReadingReceiver> receiver_;
};

} // namespace orv::handover
