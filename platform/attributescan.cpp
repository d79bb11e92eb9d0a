#include "attributescan.h"

#include "xmlreasons.h"

#include <QRegularExpression>
#include <QTextCodec>

namespace {

// Scans code units (bytes of UTF-8 or an ASCII-compatible encoding, or UTF-16 units); every
// search below moves forward only, so the whole scan is linear.
template<typename Unit> class Scanner
{
public:
    Scanner(const Unit *units, int size)
        : m_units(units)
        , m_size(size)
    {
    }

    // The position of the first start tag with too many attributes; -1 when there is none.
    int firstFlood() const
    {
        int i = 0;
        while (i < m_size) {
            if (at(i) != '<') {
                ++i;
                continue;
            }
            const int next = at(i + 1);
            if (startsWith(i, "<!--")) {
                i = after(i + 4, "-->");
            } else if (startsWith(i, "<![CDATA[")) {
                i = after(i + 9, "]]>");
            } else if (next == '!') {
                i = afterDeclaration(i + 2);
            } else if (next == '?') {
                i = after(i + 2, "?>");
            } else if (next == '/') {
                i = after(i + 2, ">");
            } else {
                int count = 0;
                const int end = afterTag(i + 1, count);
                if (count > AttributeScan::MaxAttributes)
                    return i;
                i = end;
            }
        }
        return -1;
    }

    // Line and column (from 1) of a position, columns counted in characters.
    void locate(int position, int &line, int &column) const
    {
        line = 1;
        column = 1;
        for (int i = 0; i < position && i < m_size; ++i) {
            if (at(i) == '\n') {
                ++line;
                column = 1;
            } else if (!isContinuation(i)) {
                ++column;
            }
        }
    }

private:
    int at(int i) const { return i < m_size ? int(m_units[i]) : 0; }

    bool isContinuation(int i) const
    {
        if (sizeof(Unit) == 1)
            return (at(i) & 0xC0) == 0x80;
        return at(i) >= 0xDC00 && at(i) <= 0xDFFF;
    }

    bool startsWith(int i, const char *text) const
    {
        for (; *text; ++text, ++i) {
            if (at(i) != *text)
                return false;
        }
        return true;
    }

    // The position after the first occurrence of text from i on (the end when there is none).
    int after(int i, const char *text) const
    {
        const int length = int(qstrlen(text));
        for (; i < m_size; ++i) {
            if (at(i) == text[0] && startsWith(i, text))
                return i + length;
        }
        return m_size;
    }

    // A markup declaration: quoted texts and a bracketed internal subset may hold '>'.
    int afterDeclaration(int i) const
    {
        int quote = 0;
        int brackets = 0;
        for (; i < m_size; ++i) {
            const int c = at(i);
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '[') {
                ++brackets;
            } else if (c == ']') {
                --brackets;
            } else if (c == '>' && brackets <= 0) {
                return i + 1;
            }
        }
        return m_size;
    }

    // A start tag: every attribute has exactly one quoted value, and a value holds no '<', so a
    // quoted text counts as one attribute and the tag ends at the first '>' outside quotes.
    int afterTag(int i, int &count) const
    {
        int quote = 0;
        for (; i < m_size; ++i) {
            const int c = at(i);
            if (quote) {
                if (c == quote) {
                    quote = 0;
                    ++count;
                }
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>' || c == '<') {
                return c == '>' ? i + 1 : i;
            }
        }
        return m_size;
    }

    const Unit *m_units;
    int m_size;
};

// The encoding the XML readers will decode the bytes with, when it is not one in which every
// character below 128 is the byte of that value; null otherwise.
QTextCodec *wideCodec(const QByteArray &bytes)
{
    QTextCodec *codec = QTextCodec::codecForUtfText(bytes, nullptr);
    if (!codec && bytes.size() >= 2) {
        if (bytes.at(0) == '<' && bytes.at(1) == 0)
            codec = QTextCodec::codecForName("UTF-16LE");
        else if (bytes.at(0) == 0 && bytes.at(1) == '<')
            codec = QTextCodec::codecForName("UTF-16BE");
    }
    if (!codec && bytes.startsWith("<?xml")) {
        static const QRegularExpression declared(QStringLiteral("encoding\\s*=\\s*[\"']([^\"']*)[\"']"));
        const int end = bytes.indexOf("?>");
        const QRegularExpressionMatch match
            = declared.match(QString::fromLatin1(bytes.left(end < 0 ? 1024 : qMin(end, 1024))));
        if (match.hasMatch())
            codec = QTextCodec::codecForName(match.captured(1).toLatin1());
    }
    // UTF-8 and the encodings that agree with ASCII (Latin-1, Windows-1251, ...) are scanned as
    // bytes; anything else is decoded first.
    if (!codec || codec->mibEnum() == 106 || codec->fromUnicode(QStringLiteral("<a b=\"'>")) == "<a b=\"'>")
        return nullptr;
    return codec;
}

template<typename Unit> bool checkUnits(const Unit *units, int size, QString *reason)
{
    const Scanner<Unit> scanner(units, size);
    const int flood = scanner.firstFlood();
    if (flood < 0)
        return true;
    if (reason) {
        int line = 0;
        int column = 0;
        scanner.locate(flood, line, column);
        *reason = XmlReasons::located(line, column, XmlReasons::tooManyAttributes(AttributeScan::MaxAttributes));
    }
    return false;
}

} // namespace

namespace AttributeScan {

bool check(const QByteArray &bytes, QString *reason)
{
    if (QTextCodec *codec = wideCodec(bytes)) {
        const QString text = codec->toUnicode(bytes);
        return checkUnits(text.utf16(), text.size(), reason);
    }
    return checkUnits(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size(), reason);
}

} // namespace AttributeScan
