#pragma once

class frmDisplay;

namespace orv {

struct SignProfile;

// Puts one sign's row into the reading window, field by field in the order the reading is read:
// texts as they are, pictures by their 1-based index (a missing picture leaves the box as it was).
void fillReadingWindow(frmDisplay& window, const SignProfile& profile);

} // namespace orv
