#include "engine/imagecatalog.h"

// Placeholder until the pictures are drawn: every list is empty.
namespace orv {

int imageCount(ImageList) { return 0; }
QString imageKey(ImageList, int) { return {}; }
std::optional<QImage> picture(ImageList, int) { return std::nullopt; }
QIcon programIcon() { return {}; }

} // namespace orv
