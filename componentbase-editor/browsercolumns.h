// Lets a property tree's name column take the width of its labels, so that short labels are not cut
// while the values keep the rest of the width; the user can still drag the line between the columns.
#pragma once

class QtTreePropertyBrowser;

namespace BrowserColumns {

// The name column becomes as wide as its widest label, but not wider than maxWidth pixels.
void fitNames(QtTreePropertyBrowser *browser, int maxWidth);

} // namespace BrowserColumns
