// Counts the attributes of every start tag in one pass over a document's raw bytes, before an XML
// reader sees them: Qt's readers check each new attribute against all before it, so one element
// with tens of thousands of attributes takes them seconds to minutes.
#pragma once

#include <QByteArray>
#include <QString>

namespace AttributeScan {

// Far more than any element of our files carries (fewer than 30).
constexpr int MaxAttributes = 256;

// False, with "line L, column C: ..." in reason (XmlReasons), when an element carries
// more than MaxAttributes attributes. Takes time in proportion to the size of the bytes, in any
// encoding the XML readers accept.
bool check(const QByteArray &bytes, QString *reason = nullptr);

} // namespace AttributeScan
