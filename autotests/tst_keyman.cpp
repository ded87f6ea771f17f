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
#include "documentedmarks.h"
#include "expectedkey.h"
#include "inputmethodrows.h"
#include "keymankeyboard.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <keyman/keyboardprocessor.h>

#include <syslog.h>

using namespace Keyboard;
using namespace Qt::StringLiterals;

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
    void touchMarks_data();
    void touchMarks();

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
    addEveryKeyRows();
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
    addTypingRows();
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
    addKeySetRows();
}

void TestKeyman::everyKeyAfterEveryLetter()
{
    QFETCH(KeySet, set);
    checkEveryKeyAfterEveryLetter(set, [&](const QString &keys) { return type(set, keys); });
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

void TestKeyman::touchMarks_data()
{
    addKeySetRows();
}

// On a phone every key's long press offers the marks after the column's
// letters, each as the US key (and Shift) that types the mark on a
// desktop, so that it meets the rules the tests above hold to the pane:
// each key offers every mark that the set's keys are typed with, no other.
void TestKeyman::touchMarks()
{
    QFETCH(KeySet, set);
    QFile file(QStringLiteral(MORVADEL_KEYMAN_DIR "/") + keymanId(set) + u".keyman-touch-layout"_s);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QJsonObject layout = QJsonDocument::fromJson(file.readAll()).object();

    // The marks that the set's keys are typed with after their letters,
    // and the apostrophe of the glottal stop.
    QString marks;
    for (const Documented::MarkKey &m : Documented::Marks)
        marks += QChar(m.key);
    marks += u'$';
    marks += QChar(Documented::EjectiveKey);
    QString documented;
    for (const ExpectedKey &k : ExpectedKey::all(set)) {
        const QString keys = Documented::sequence(k.caption);
        if (!k.visible || keys.isEmpty())
            continue;
        for (const QChar c : k.caption == u"\u2019"_s ? keys : keys.sliced(1)) {
            if (marks.contains(c))
                documented += c;
        }
    }
    std::sort(documented.begin(), documented.end());
    documented.erase(std::unique(documented.begin(), documented.end()), documented.end());

    // Keyman's names of the keys that may type a mark.
    static const QMap<QString, km_kbp_virtual_key> keys{
        {u"K_COMMA"_s, KM_KBP_VKEY_COMMA}, {u"K_PERIOD"_s, KM_KBP_VKEY_PERIOD}, {u"K_6"_s, KM_KBP_VKEY_6},
        {u"K_EQUAL"_s, KM_KBP_VKEY_EQUAL}, {u"K_4"_s, KM_KBP_VKEY_4},           {u"K_BKQUOTE"_s, KM_KBP_VKEY_BKQUOTE},
        {u"K_SLASH"_s, KM_KBP_VKEY_SLASH}, {u"K_BKSLASH"_s, KM_KBP_VKEY_BKSLASH}, {u"K_QUOTE"_s, KM_KBP_VKEY_QUOTE},
        {u"K_COLON"_s, KM_KBP_VKEY_COLON}, {u"K_HYPHEN"_s, KM_KBP_VKEY_HYPHEN},
    };
    for (const QString &platform : {u"phone"_s, u"tablet"_s}) {
        int letterKeys = 0;
        for (const QJsonValue row : layout[platform][u"layer"_s][0][u"row"_s].toArray()) {
            for (const QJsonValue key : row[u"key"_s].toArray()) {
                if (!key[u"id"_s].toString().startsWith(u"T_K"_s))
                    continue;
                ++letterKeys;
                QString typed;
                for (const QJsonValue sub : key[u"sk"_s].toArray()) {
                    const QString id = sub[u"id"_s].toString();
                    if (id.startsWith(u"T_K"_s))
                        continue;
                    QVERIFY2(keys.contains(id), qPrintable(id));
                    const bool shift = sub[u"layer"_s].toString() == u"shift"_s;
                    QChar mark;
                    for (char16_t c = u'!'; c <= u'~'; ++c) {
                        const std::optional<Keystroke> k = usKeystroke(QChar(c));
                        if (k && k->key == keys.value(id) && k->shift == shift)
                            mark = QChar(c);
                    }
                    typed += mark;
                }
                std::sort(typed.begin(), typed.end());
                QCOMPARE(typed, documented);
            }
        }
        QVERIFY(letterKeys > 0);
    }
}

QTEST_GUILESS_MAIN(TestKeyman)
#include "tst_keyman.moc"
