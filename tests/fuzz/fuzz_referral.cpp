// Feeds anything to the builder of the refer-a-friend address, the input cut at NUL into the
// form's five fields: whatever is typed, the address keeps its page and its six parameters,
// and each parameter decodes to exactly what was typed.
#include "ui/windows/frmexitscreen.h"

#include <QUrlQuery>

#include "fuzzcheck.h"

using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QStringList texts = fuzz::textsOf(data, size);
    const orv::ReferralValues values{texts.value(0), texts.value(1), texts.value(2), texts.value(3),
                                     texts.value(4)};
    const QUrl address = orv::referralAddress(values);
    require(address.isValid(), "a valid address");
    const QList<QByteArray> parameters = address.query(QUrl::FullyEncoded).toLatin1().split('&');
    require(parameters.size() == 7, "the page and six parameters");
    require(parameters[0] == "page=zorv-refer-a-friend", "the referral page");
    const QString typed[] = {values.name, values.email, values.message, values.friendName,
                             values.friendEmail};
    for (int i = 0; i < 6; ++i) {
        const QByteArray key = "taf" + QByteArray::number(i + 1) + '=';
        require(parameters[i + 1].startsWith(key), "the parameters in order");
        if (i < 5) {
            const QByteArray value = parameters[i + 1].mid(key.size());
            require(QString::fromUtf8(QByteArray::fromPercentEncoding(value)) == typed[i],
                    "a parameter decodes to what was typed");
        }
    }
    return 0;
}
