// Feeds anything to the finder of web addresses in the report and to the check of what a link
// opens: found spans lie inside the text in order, each starts like a web address, and a link
// only ever opens an http or https page with a host.
#include "ui/report/reportlinks.h"

#include "fuzzcheck.h"

using fuzz::require;

namespace {

void requireWebPage(const std::optional<QUrl>& url) {
    if (!url)
        return;
    const QString scheme = url->scheme().toLower();
    require(scheme == QLatin1String("http") || scheme == QLatin1String("https"), "http or https");
    require(!url->host().isEmpty(), "a host");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(fuzz::bytesOf(data, size));
    qsizetype end = 0;
    for (const orv::WebAddressSpan& span : orv::findWebAddresses(text)) {
        require(span.start >= end && span.length > 0 && span.start + span.length <= text.size(),
                "spans in order inside the text");
        end = span.start + span.length;
        const QString found = text.mid(span.start, span.length);
        require(found.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
                    found.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) ||
                    found.startsWith(QLatin1String("www."), Qt::CaseInsensitive),
                "a span starts like a web address");
        requireWebPage(orv::webAddressFor(found));
    }
    requireWebPage(orv::webAddressFor(text));
    return 0;
}
