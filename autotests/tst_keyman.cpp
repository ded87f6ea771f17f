// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Keyman keyboards through Keyman Core itself, the engine that Keyman
// for Linux runs (and, built from the same code, Keyman on the other
// desktops): every key by its sequence, the table of typing cases and the
// sample sentences that the symbol pane's engine types, every key after
// every letter, and BackSpace, as US-keyboard keystrokes into an editor
// that keeps what the engine writes; text compared code point for code
// point.

#include "comparetext.h"
#include "expectedkey.h"
#include "keymankeyboard.h"
#include "keystrokes.h"
#include "marks.h"
#include "tablekey.h"
#include "typingcases.h"

#include <QFile>
#include <QTest>

#include <keyman/keyboardprocessor.h>

#include <syslog.h>

using namespace Keyboard;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(Keyboard::KeySet)

namespace {

// The key of a US keyboard that types the character, and whether with
// Shift; no key for a character it does not have.
struct Keystroke {
    km_kbp_virtual_key key = 0;
    bool shift = false;
};

std::optional<Keystroke> usKeystroke(QChar c)
{
    struct Row {
        QStringView plain, shifted;
        std::initializer_list<km_kbp_virtual_key> keys;
    };
    static const Row rows[] = {
        {u"`1234567890-=", u"~!@#$%^&*()_+",
         {KM_KBP_VKEY_BKQUOTE, KM_KBP_VKEY_1, KM_KBP_VKEY_2, KM_KBP_VKEY_3, KM_KBP_VKEY_4, KM_KBP_VKEY_5, KM_KBP_VKEY_6,
          KM_KBP_VKEY_7, KM_KBP_VKEY_8, KM_KBP_VKEY_9, KM_KBP_VKEY_0, KM_KBP_VKEY_HYPHEN, KM_KBP_VKEY_EQUAL}},
        {u"[]\\", u"{}|", {KM_KBP_VKEY_LBRKT, KM_KBP_VKEY_RBRKT, KM_KBP_VKEY_BKSLASH}},
        {u";'", u":\"", {KM_KBP_VKEY_COLON, KM_KBP_VKEY_QUOTE}},
        {u",./", u"<>?", {KM_KBP_VKEY_COMMA, KM_KBP_VKEY_PERIOD, KM_KBP_VKEY_SLASH}},
        {u" ", u"", {KM_KBP_VKEY_SPACE}},
        {u"\b", u"", {KM_KBP_VKEY_BKSP}},
    };
    if (c >= u'a' && c <= u'z')
        return Keystroke{km_kbp_virtual_key(KM_KBP_VKEY_A + (c.unicode() - u'a')), false};
    if (c >= u'A' && c <= u'Z')
        return Keystroke{km_kbp_virtual_key(KM_KBP_VKEY_A + (c.unicode() - u'A')), true};
    for (const Row &row : rows) {
        if (const qsizetype at = row.plain.indexOf(c); at >= 0)
            return Keystroke{std::data(row.keys)[at], false};
        if (const qsizetype at = row.shifted.indexOf(c); at >= 0)
            return Keystroke{std::data(row.keys)[at], true};
    }
    return std::nullopt;
}

} // namespace

class TestKeyman : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyKey_data();
    void everyKey();
    void typing_data();
    void typing();
    void everyKeyAfterEveryLetter_data();
    void everyKeyAfterEveryLetter();
    void backSpace_data();
    void backSpace();

private:
    // What an editor holds after typing `keys` through the set's keyboard:
    // the characters Keyman writes, the keys it hands back typed as a US
    // keyboard types them, '\b' as BackSpace.
    QString type(KeySet set, const QString &keys);

    km_kbp_keyboard *m_keyboards[std::size(KeySets)] = {};
    // One for each keyboard, its context cleared for each text: making one
    // takes a millisecond, which every pair of keys would pay.
    km_kbp_state *m_states[std::size(KeySets)] = {};
};

void TestKeyman::initTestCase()
{
    // Keyman Core sends a line to syslog at debug level for every key, a
    // socket opened each time; unmasked, that is most of the test's time.
    setlogmask(LOG_UPTO(LOG_WARNING));
    for (const KeySet set : KeySets) {
        const QByteArray file = QByteArray(MORVADEL_KEYMAN_DIR "/") + keymanId(set).toUtf8() + ".kmx";
        QVERIFY2(QFile::exists(QString::fromUtf8(file)), file.constData());
        km_kbp_keyboard *&keyboard = m_keyboards[std::size_t(set)];
        QCOMPARE(km_kbp_keyboard_load(file.constData(), &keyboard), KM_KBP_STATUS_OK);
        static const km_kbp_option_item environment[] = {KM_KBP_OPTIONS_END};
        QCOMPARE(km_kbp_state_create(keyboard, environment, &m_states[std::size_t(set)]), KM_KBP_STATUS_OK);
    }
}

void TestKeyman::cleanupTestCase()
{
    for (km_kbp_state *state : m_states) {
        if (state)
            km_kbp_state_dispose(state);
    }
    for (km_kbp_keyboard *keyboard : m_keyboards) {
        if (keyboard)
            km_kbp_keyboard_dispose(keyboard);
    }
}

QString TestKeyman::type(KeySet set, const QString &keys)
{
    km_kbp_state *state = m_states[std::size_t(set)];
    km_kbp_context_clear(km_kbp_state_context(state));
    std::u32string text;
    for (const QChar c : keys) {
        const std::optional<Keystroke> k = usKeystroke(c);
        if (!k)
            return u"(no key for %1)"_s.arg(c);
        const uint16_t modifiers = k->shift ? KM_KBP_MODIFIER_SHIFT : 0;
        if (km_kbp_process_event(state, k->key, modifiers, 1) != KM_KBP_STATUS_OK)
            return u"(key %1 refused)"_s.arg(c);
        size_t count = 0;
        const km_kbp_action_item *actions = km_kbp_state_action_items(state, &count);
        for (size_t i = 0; i < count; ++i) {
            switch (actions[i].type) {
            case KM_KBP_IT_CHAR:
                text += char32_t(actions[i].character);
                break;
            case KM_KBP_IT_BACK:
                if (actions[i].backspace.expected_type != KM_KBP_BT_MARKER && !text.empty())
                    text.pop_back();
                break;
            case KM_KBP_IT_EMIT_KEYSTROKE:
                // The editor's own handling of a key the keyboard passes on,
                // which Keyman's context then follows.
                if (c == u'\b') {
                    if (!text.empty())
                        text.pop_back();
                } else {
                    text += char32_t(c.unicode());
                    const km_kbp_context_item typed[] = {{KM_KBP_CT_CHAR, {0}, {char32_t(c.unicode())}},
                                                        KM_KBP_CONTEXT_ITEM_END};
                    km_kbp_context_append(km_kbp_state_context(state), typed);
                }
                break;
            default:
                break;
            }
        }
    }
    return QString::fromStdU32String(text);
}

void TestKeyman::everyKey_data()
{
    QTest::addColumn<KeySet>("set");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    for (const KeySet set : KeySets) {
        QCOMPARE(ExpectedKey::all(set).size(), KeyCount);
        for (const ExpectedKey &k : ExpectedKey::all(set)) {
            if (!k.visible)
                continue;
            const QString s = keySequence(set, tableKey(k.number, set));
            QVERIFY(!s.isEmpty());
            const QByteArray name = keySetName(set).toLatin1();
            const char *n = name.constData();
            // The glottal stop comes after a letter.
            if (k.caption != u"\u2019"_s) {
                QTest::addRow("%s key %d", n, k.number) << set << s << k.caption;
                QTest::addRow("%s key %d in a word", n, k.number)
                    << set << u"la "_s + s + u"a"_s << u"la "_s + k.caption + u"a"_s;
            }
            QTest::addRow("%s key %d after a", n, k.number) << set << u"a"_s + s << u"a"_s + k.caption;
            QTest::addRow("%s key %d before a comma", n, k.number)
                << set << u"a"_s + s + u", a"_s << u"a"_s + k.caption + u", a"_s;
        }
    }
}

void TestKeyman::everyKey()
{
    QFETCH(KeySet, set);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    COMPARE_TEXT(type(set, keys), expected);
}

void TestKeyman::typing_data()
{
    QTest::addColumn<KeySet>("set");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    for (const KeySet set : KeySets) {
        for (const TypingCase &c : TypingCases)
            QTest::addRow("%s: %s", qPrintable(keySetName(set).toString()), c.name) << set << c.keys << c.in(set);
    }
    for (const SampleSentence &s : SampleSentences)
        QTest::addRow("%s: %s", qPrintable(keySetName(s.set).toString()), qPrintable(s.text)) << s.set << s.keys << s.text;
}

void TestKeyman::typing()
{
    QFETCH(KeySet, set);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    COMPARE_TEXT(type(set, keys), expected);
}

void TestKeyman::everyKeyAfterEveryLetter_data()
{
    QTest::addColumn<KeySet>("set");
    for (const KeySet set : KeySets)
        QTest::newRow(qPrintable(keySetName(set).toString())) << set;
}

// Each key after each key that is a letter, typed with the escapes the
// symbol pane takes ("thh" for t and h): the keyboard gives the same text.
void TestKeyman::everyKeyAfterEveryLetter()
{
    QFETCH(KeySet, set);
    int pairs = 0, letters = 0, keys = 0;
    for (const ExpectedKey &before : ExpectedKey::all(set)) {
        keys += before.visible ? 1 : 0;
        if (!before.visible || !before.caption.front().isLetter())
            continue;
        ++letters;
        for (const ExpectedKey &k : ExpectedKey::all(set)) {
            if (!k.visible)
                continue;
            const QString text = u"a"_s + before.caption + k.caption + u"a"_s;
            const std::optional<QString> typing = keystrokesFor(set, text);
            // The pairs the escapes take for themselves (kʼ’, kʰh).
            if (!typing)
                continue;
            const QString typed = type(set, *typing);
            if (typed != text)
                qWarning("key %d after key %d: typed %s", k.number, before.number, qPrintable(*typing));
            COMPARE_TEXT(typed, text);
            ++pairs;
        }
    }
    QVERIFY2(pairs > letters * keys * 9 / 10, qPrintable(u"%1 pairs"_s.arg(pairs)));
}

// Keyman composes nothing: BackSpace deletes the character before the
// caret, as it does in any text, whatever typed it. Where the last key
// added a character of its own (ʼ, ’, a combining acute) that is what the
// m17n methods' BackSpace takes back too; a letter that a mark made one
// character goes whole.
void TestKeyman::backSpace_data()
{
    QTest::addColumn<KeySet>("set");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    const KeySet old = KeySet::Ithkuil2004, now = KeySet::NewIthkuil2023;
    QTest::newRow("c' BackSpace") << old << u"c'\b"_s << u"c"_s;
    QTest::newRow("c' BackSpace '") << old << u"c'\b'"_s << u"c\u02BC"_s;
    QTest::newRow("c<' BackSpace") << old << u"c<'\b"_s << u"c\u0327"_s;
    QTest::newRow("r</ BackSpace") << old << u"r</\b"_s << u"\u0157"_s;
    QTest::newRow("c< BackSpace, ç whole") << old << u"la c<\b"_s << u"la "_s;
    QTest::newRow("a// BackSpace") << old << u"a//\b"_s << u"a"_s;
    QTest::newRow("l, BackSpace") << old << u"l,\b"_s << u"l"_s;
    QTest::newRow("c' space BackSpace") << old << u"c' \b"_s << u"c\u02BC"_s;
    QTest::newRow("BackSpace alone") << old << u"la\b\b\b"_s << QString();
    QTest::newRow("New: t' BackSpace") << now << u"t'\b"_s << u"t"_s;
    QTest::newRow("New: a=/ BackSpace, â whole") << now << u"la a=/\b"_s << u"la "_s;
}

void TestKeyman::backSpace()
{
    QFETCH(KeySet, set);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    COMPARE_TEXT(type(set, keys), expected);
}

QTEST_GUILESS_MAIN(TestKeyman)
#include "tst_keyman.moc"
