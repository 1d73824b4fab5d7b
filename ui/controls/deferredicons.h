#pragma once

class QStyle;

namespace orv::style {

// The given style (it takes ownership) with the toolbar and menu bar overflow arrows fetched
// only when one is first drawn or measured. Fetching one reads an image file, and the first
// image read wakes every image format plugin installed: a price every main window would pay at
// start-up for an arrow that shows only when its menus do not fit. Nothing else changes.
QStyle* withDeferredOverflowIcons(QStyle* style);

} // namespace orv::style
