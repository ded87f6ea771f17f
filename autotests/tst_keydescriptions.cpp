// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "keybutton.h"
#include "keysetrows.h"
#include "keytable.h"
#include "keyboardwindow.h"
#include "shownwindow.h"
#include "widgethelpers.h"
#include "widgettest.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QFontInfo>
#include <QHash>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolTip>

using namespace Qt::StringLiterals;
using Keyboard::KeySet;

// What the keys tell about themselves: the tooltip a pointer gets and the
// names a screen reader reads.
class TestKeyDescriptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void toolTip_data();
    void toolTip();
    void toolTipOnScreenGoesWithItsKey();
    void everyCodePointHasAName_data() { addKeySetRows(); }
    void everyCodePointHasAName();
    void accessibleKey_data();
    void accessibleKey();
    void differentCaptionsSoundDifferent_data() { addKeySetRows(); }
    void differentCaptionsSoundDifferent();
    void accessiblePanes_data();
    void accessiblePanes();

private:
    // The keys of the row's set, chosen in the window.
    void showKeys();

    KeyboardWindow m_window;
};

void TestKeyDescriptions::showKeys()
{
    QFETCH(KeySet, set);
    chooseKeys(m_window, set);
}

void TestKeyDescriptions::initTestCase()
{
    m_window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_window));
}

void TestKeyDescriptions::toolTip_data()
{
    QTest::addColumn<KeySet>("set");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("lines");
    QTest::addRow("plain letter") << KeySet::Ithkuil2004 << 1 << u"c"_s << QStringList{u"U+0063 LATIN SMALL LETTER C"_s, u"HTML: c"_s, u"With Shift: C C"_s, u"Type: c"_s};
    // A named entity would turn back into the character if not escaped.
    QTest::addRow("named entity") << KeySet::Ithkuil2004 << 4 << u"\u00E7"_s
                                  << QStringList{u"U+00E7 LATIN SMALL LETTER C WITH CEDILLA"_s, u"HTML: &ccedil;"_s,
                                                  u"With Shift: \u00C7 &#199;"_s, u"Type: c<"_s};
    QTest::addRow("three code points")
        << KeySet::Ithkuil2004 << 9 << u"c\u0327\u02BC"_s
        << QStringList{u"U+0063 LATIN SMALL LETTER C"_s, u"U+0327 COMBINING CEDILLA"_s,
                       u"U+02BC MODIFIER LETTER APOSTROPHE"_s, u"HTML: c&#807;&#700;"_s,
                       u"With Shift: \u00C7\u02BC &#199;&#700;"_s, u"Type: c<'"_s};
    // At a word's start the apostrophe stays one.
    QTest::addRow("raw quotation mark")
        << KeySet::Ithkuil2004 << 104 << u"\u2019"_s
        << QStringList{u"U+2019 RIGHT SINGLE QUOTATION MARK"_s, u"HTML: \u2019"_s, u"Type: ' after a letter"_s};
    // The New Ithkuil keys' own letters and sequences.
    QTest::addRow("New Ithkuil, n with caron")
        << KeySet::NewIthkuil2023 << 13 << u"\u0148"_s
        << QStringList{u"U+0148 LATIN SMALL LETTER N WITH CARON"_s, u"HTML: &#328;"_s,
                       u"With Shift: \u0147 &#327;"_s, u"Type: n^"_s};
    QTest::addRow("New Ithkuil, z with dot below")
        << KeySet::NewIthkuil2023 << 29 << u"\u1E93"_s
        << QStringList{u"U+1E93 LATIN SMALL LETTER Z WITH DOT BELOW"_s, u"HTML: &#7827;"_s,
                       u"With Shift: \u1E92 &#7826;"_s, u"Type: z<"_s};
    QTest::addRow("New Ithkuil, a with circumflex")
        << KeySet::NewIthkuil2023 << 78 << u"\u00E2"_s
        << QStringList{u"U+00E2 LATIN SMALL LETTER A WITH CIRCUMFLEX"_s, u"HTML: &acirc;"_s,
                       u"With Shift: \u00C2 &#194;"_s, u"Type: a^"_s};
    QTest::addRow("New Ithkuil, glottal stop")
        << KeySet::NewIthkuil2023 << 104 << u"\u2019"_s
        << QStringList{u"U+2019 RIGHT SINGLE QUOTATION MARK"_s, u"HTML: \u2019"_s, u"Type: ' after a letter"_s};
}

void TestKeyDescriptions::toolTip()
{
    showKeys();
    QFETCH(int, number);
    QFETCH(QString, caption);
    QFETCH(QStringList, lines);
    KeyButton *button = keyNumbered(m_window, number);
    const QString tip = hover(button);
    QVERIFY(!tip.isEmpty());

    QTextDocument shown;
    shown.setHtml(tip);
    const QStringList text = shown.toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(text.first(), caption);
    for (const QString &line : lines) {
        // Table cells come out one per line.
        const QString flat = text.mid(1).join(QLatin1Char(' '));
        QVERIFY2(flat.contains(line), qPrintable(flat));
    }

    // Shift types a capital only where there is one.
    const bool capital = lines.join(u' ').contains(u"With Shift"_s);
    QCOMPARE(tip.contains(u"With Shift"_s), capital);

    // The caption large, in the key's face.
    const QTextCharFormat big = shown.firstBlock().begin().fragment().charFormat();
    QVERIFY(big.font().pixelSize() >= 2 * QFontInfo(button->font()).pixelSize());
    QCOMPARE(QFontInfo(big.font()).family(), QFontInfo(button->font()).family());
}

// The keys change sets under a resting pointer, chosen by a screen
// reader's press, which neither clicks nor moves the focus (either would
// close the tooltip): the old key's tooltip does not stay, and the next one
// is the new key's.
void TestKeyDescriptions::toolTipOnScreenGoesWithItsKey()
{
    chooseKeys(m_window, KeySet::Ithkuil2004);
    const QString old = hover(keyNumbered(m_window, 1));
    QVERIFY(QToolTip::isVisible());
    auto *choice = m_window.findChild<QAbstractButton *>(u"keys2023"_s);
    QAccessibleActionInterface *press = QAccessible::queryAccessibleInterface(choice)->actionInterface();
    QVERIFY(press);
    // Qt presses the button as a click would show, a moment later.
    press->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(m_window.keySet(), KeySet::NewIthkuil2023);
    // Qt fades a tooltip out over a moment.
    QTRY_VERIFY(!QToolTip::isVisible() || QToolTip::text() != old);
    const QString now = hover(keyNumbered(m_window, 1));
    QVERIFY(now != old);
    QVERIFY2(now.contains(u"LATIN SMALL LETTER P"_s), qPrintable(now));
    QToolTip::hideText();
}

void TestKeyDescriptions::everyCodePointHasAName()
{
    showKeys();
    QFETCH(KeySet, set);
    for (const Keyboard::Key &k : Keyboard::keyTable(set)) {
        if (!k.visible)
            continue;
        const QString tip = hover(keyNumbered(m_window, k.number));
        const QString caption = k.caption.toString();
        for (const char32_t c : caption.toUcs4()) {
            const QString label = codePointName(c);
            QVERIFY2(tip.contains(u"<td>%1</td><td>"_s.arg(label)), qPrintable(tip));
            QVERIFY2(!tip.contains(u"<td>%1</td><td>%1</td>"_s.arg(label)),
                     qPrintable(label + u" has no name"_s));
        }
    }
}

void TestKeyDescriptions::accessibleKey_data()
{
    QTest::addColumn<KeySet>("set");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addRow("plain letter") << KeySet::Ithkuil2004 << 1 << u"c"_s << u"c"_s;
    QTest::addRow("modifier letter") << KeySet::Ithkuil2004 << 2 << u"c with modifier letter apostrophe"_s << u"c&#700;"_s;
    QTest::addRow("precomposed") << KeySet::Ithkuil2004 << 4 << u"c with cedilla"_s << u"&ccedil;"_s;
    QTest::addRow("two marks") << KeySet::Ithkuil2004 << 9 << u"c with cedilla and modifier letter apostrophe"_s << u"c&#807;&#700;"_s;
    QTest::addRow("mark on precomposed") << KeySet::Ithkuil2004 << 52 << u"r with cedilla and acute accent"_s << u"&#343;&#769;"_s;
    QTest::addRow("capital") << KeySet::Ithkuil2004 << 64 << u"capital i with acute"_s << u"&Iacute;"_s;
    QTest::addRow("letter without decomposition") << KeySet::Ithkuil2004 << 70 << u"l with stroke and acute accent"_s
                                                  << u"&#322;&#769;"_s;
    QTest::addRow("punctuation") << KeySet::Ithkuil2004 << 104 << u"right single quotation mark"_s << u"\u2019"_s;
    // The New Ithkuil keys in the same places: their own names.
    QTest::addRow("New Ithkuil, same place as c") << KeySet::NewIthkuil2023 << 1 << u"p"_s << u"p"_s;
    QTest::addRow("New Ithkuil, dot below") << KeySet::NewIthkuil2023 << 29 << u"z with dot below"_s << u"&#7827;"_s;
    QTest::addRow("New Ithkuil, d with cedilla") << KeySet::NewIthkuil2023 << 22 << u"d with cedilla"_s << u"&#7697;"_s;
}

void TestKeyDescriptions::accessibleKey()
{
    showKeys();
    QFETCH(int, number);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(keyNumbered(m_window, number));
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Button);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->text(QAccessible::Description), description);
}

void TestKeyDescriptions::differentCaptionsSoundDifferent()
{
    showKeys();
    QFETCH(KeySet, set);
    QHash<QString, QString> captionOf;
    for (const Keyboard::Key &k : Keyboard::keyTable(set)) {
        if (!k.visible)
            continue;
        const QString caption = k.caption.toString();
        const QString name = QAccessible::queryAccessibleInterface(keyNumbered(m_window, k.number))->text(QAccessible::Name);
        QVERIFY(!name.isEmpty());
        QCOMPARE(name, name.toLower());
        QCOMPARE(captionOf.value(name, caption), caption);
        captionOf.insert(name, caption);
    }
}

void TestKeyDescriptions::accessiblePanes_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("name");
    QTest::addRow("symbol pane") << u"symbolEdit"_s << u"Symbol pane"_s;
    QTest::addRow("code pane") << u"codeEdit"_s << u"Code pane"_s;
}

void TestKeyDescriptions::accessiblePanes()
{
    QFETCH(QString, objectName);
    QFETCH(QString, name);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(m_window.findChild<QWidget *>(objectName));
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QVERIFY(accessible->textInterface());
}

MORVADEL_TEST_MAIN(TestKeyDescriptions)
#include "tst_keydescriptions.moc"
