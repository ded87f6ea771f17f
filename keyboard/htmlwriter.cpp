// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "htmlwriter.h"

#include "keytable.h"

#include <algorithm>
#include <vector>

namespace Keyboard {

namespace {

struct Candidate {
    char16_t first;
    const Key *key;
};

// The keys that can match at a character, found by that character: the
// keys by the first character of their caption, the longest caption first
// among those that share it, so that "h" followed by a cedilla is written
// as the key that types both and not as "h" and a stray mark. Of two keys
// with the same caption, the first in the table is taken; their codes are
// the same.
const std::vector<Candidate> &candidates()
{
    static const std::vector<Candidate> table = [] {
        std::vector<Candidate> keys;
        for (const Key &key : KeyTable) {
            if (!key.caption.empty())
                keys.push_back({key.caption.front().unicode(), &key});
        }
        std::stable_sort(keys.begin(), keys.end(), [](const Candidate &a, const Candidate &b) {
            if (a.first != b.first)
                return a.first < b.first;
            return a.key->caption.size() > b.key->caption.size();
        });
        return keys;
    }();
    return table;
}

void appendReference(QString &html, char32_t codePoint)
{
    char16_t digits[10];
    int count = 0;
    do {
        digits[count++] = static_cast<char16_t>(u'0' + codePoint % 10);
        codePoint /= 10;
    } while (codePoint > 0);
    html += u"&#";
    while (count > 0)
        html += QChar(digits[--count]);
    html += u';';
}

} // namespace

QString HtmlWriter::html(QStringView text)
{
    const std::vector<Candidate> &keys = candidates();
    QString html;
    // Most letters are written as one or a few characters; a text of marks
    // alone takes some six, and grows the string a few times more.
    html.reserve(text.size() + text.size() / 2);
    qsizetype at = 0;
    while (at < text.size()) {
        const char16_t unit = text[at].unicode();
        auto candidate = std::lower_bound(keys.begin(), keys.end(), unit,
                                          [](const Candidate &c, char16_t u) { return c.first < u; });
        bool matched = false;
        for (; candidate != keys.end() && candidate->first == unit; ++candidate) {
            const QStringView caption = candidate->key->caption;
            if (text.sliced(at).startsWith(caption)) {
                html += candidate->key->code;
                at += caption.size();
                matched = true;
                break;
            }
        }
        if (matched)
            continue;

        ++at;
        switch (unit) {
        case u'&':
            html += u"&amp;";
            continue;
        case u'<':
            html += u"&lt;";
            continue;
        case u'>':
            html += u"&gt;";
            continue;
        case u'"':
            html += u"&quot;";
            continue;
        case u'\n':
            // A page shows a bare line feed as a space; the line feed
            // stays so that the code pane shows the lines too.
            html += u"<br>\n";
            continue;
        case u'\t':
            html += QChar(unit);
            continue;
        default:
            break;
        }
        // HTML reads a reference to most of U+0080..U+009F as the
        // Windows-1252 character of that byte (&#150; is an en dash), so
        // these controls can only be written as themselves.
        if ((unit >= 0x20 && unit < 0x7F) || (unit >= 0x80 && unit <= 0x9F)) {
            html += QChar(unit);
        } else if (QChar::isHighSurrogate(unit) && at < text.size() && text[at].isLowSurrogate()) {
            // One reference for the character, not one for each half of
            // it: a reference to half a character means nothing in HTML.
            appendReference(html, QChar::surrogateToUcs4(unit, text[at].unicode()));
            ++at;
        } else {
            appendReference(html, unit);
        }
    }
    return html;
}

} // namespace Keyboard
