// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Marks typed after letters in the real symbol pane: every key by its
// sequence, the sample sentences as their writers type them, Backspace and
// Ctrl+Z giving back what was typed, Backspace after an escape deleting as
// anywhere, one undo step per conversion, Ctrl+Shift+M, and what never
// converts: pastes, the code pane, text an input method is still composing.

#include "codeedit.h"
#include "documentedmarks.h"
#include "expectedkey.h"
#include "keybutton.h"
#include "keysetrows.h"
#include "marks.h"
#include "shownwindow.h"
#include "symboledit.h"
#include "typingcases.h"
#include "widgettest.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QSettings>

using namespace Qt::StringLiterals;
using Keyboard::KeySet;

class TestMarkTyping : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyKeyBySequence_data() { addKeySetRows(); }
    void everyKeyBySequence();
    void sentence();
    void marksWithModifiers_data();
    void marksWithModifiers();
    void samples_data();
    void samples();
    void backspaceRightAfter_data();
    void backspaceRightAfter();
    void backspaceGivesBackWhatWasTyped();
    void backspaceLeavesASettledComma();
    void backspaceAfterAnythingElseDeletes();
    void ctrlZGivesBackWhatWasTyped();
    void oneUndoStepEach();
    void convertsAClickedLetter();
    void codesFollowAClickedLetter_data();
    void codesFollowAClickedLetter();
    void codesFollowOnlyTheClickedLetter_data();
    void codesFollowOnlyTheClickedLetter();
    void codesFollowAgainAfterUndo();
    void codesFollowTheLetterUndoReturnsTo_data();
    void codesFollowTheLetterUndoReturnsTo();
    void codesFollowWithTheCodesSelected();
    void codesFollowWithCodesAfterThem();
    void keepsTheLettersFormat();
    void pastesStayAsTheyAre();
    void codePaneStaysAsTyped();
    void inputMethods();
    void commandInBothMenus();
    void choiceIsRemembered();
    void commandTurnsItOff();

private:
    std::unique_ptr<ShownWindow> m_shown;
    SymbolEdit *m_symbols = nullptr;
};

void TestMarkTyping::init()
{
    // Each test's window as at a first start, marks on.
    QSettings().remove(u"typeMarks"_s);
    m_shown = std::make_unique<ShownWindow>();
    m_symbols = m_shown->symbols();
    m_symbols->setFocus();
}

void TestMarkTyping::cleanup()
{
    m_shown.reset();
}

// With the set's keys shown, as their tooltips say.
void TestMarkTyping::everyKeyBySequence()
{
    QFETCH(KeySet, set);
    m_shown->chooseKeys(set);
    m_symbols->setFocus();
    QString wanted;
    for (const ExpectedKey &k : ExpectedKey::all(set)) {
        if (!k.visible)
            continue;
        const QString sequence = Documented::sequence(k.caption);
        // The glottal stop comes after a letter.
        const bool afterLetter = k.caption == u"\u2019"_s;
        type(m_symbols, (afterLetter ? u"a"_s : QString()) + sequence + u' ');
        wanted += (afterLetter ? u"a"_s : QString()) + k.caption + u' ';
        QCOMPARE(m_shown->symbolText(), wanted);
    }
}

void TestMarkTyping::sentence()
{
    type(m_symbols, u"Tram-ml<o=i hha^smar^pt<ukto^x."_s);
    QTest::keyClick(m_symbols, Qt::Key_Return);
    type(m_symbols, u"iolmawo/t, e^l,neilu:u:kt"_s);
    QCOMPARE(m_shown->symbolText(), u"Tram-mļöi hhâsmařpţuktôx.\niolmawót, êļneilüükt"_s);
}

void TestMarkTyping::marksWithModifiers_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("expected");
    // A mark converts whenever the pane types it, whatever the modifiers:
    // AltGr, which Windows reports as Ctrl+Alt, the Meta key, and Ctrl on
    // the keypad, which Qt's editors type as a character.
    QTest::newRow("AltGr") << u"c"_s << int(Qt::Key_AsciiCircum) << int(Qt::ControlModifier | Qt::AltModifier)
                           << u"^"_s << u"\u010D"_s;
    QTest::newRow("Meta") << u"c"_s << int(Qt::Key_AsciiCircum) << int(Qt::MetaModifier) << u"^"_s << u"\u010D"_s;
    QTest::newRow("Ctrl on the keypad") << u"a"_s << int(Qt::Key_Slash)
                                        << int(Qt::ControlModifier | Qt::KeypadModifier) << u"/"_s << u"\u00E1"_s;
    QTest::newRow("keypad") << u"a"_s << int(Qt::Key_Slash) << int(Qt::KeypadModifier) << u"/"_s << u"\u00E1"_s;
    // A shortcut types nothing, and nothing converts.
    QTest::newRow("Ctrl") << u"c"_s << int(Qt::Key_AsciiCircum) << int(Qt::ControlModifier) << u"^"_s << u"c"_s;
}

void TestMarkTyping::marksWithModifiers()
{
    QFETCH(QString, letter);
    QFETCH(int, qtKey);
    QFETCH(int, modifiers);
    QFETCH(QString, mark);
    type(m_symbols, letter);
    QTest::sendKeyEvent(QTest::Click, m_symbols, Qt::Key(qtKey), mark, Qt::KeyboardModifiers(modifiers));
    QTEST(m_shown->symbolText(), "expected");
}

void TestMarkTyping::samples_data()
{
    QTest::addColumn<KeySet>("set");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    for (const SampleSentence &s : SampleSentences)
        QTest::newRow(qPrintable(s.text)) << s.set << s.keys << s.text;
}

// Each with its own set's keys shown.
void TestMarkTyping::samples()
{
    QFETCH(KeySet, set);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    m_shown->chooseKeys(set);
    m_symbols->setFocus();
    type(m_symbols, keys);
    QCOMPARE(m_shown->symbolText(), text);
}

// One Backspace right after the last key: a conversion gives back what was
// typed; after an escape, a settled comma or no rule at all it deletes the
// last character shown.
void TestMarkTyping::backspaceRightAfter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("afterBackspace");
    QTest::newRow("c'") << u"c'"_s << u"c\u02BC"_s << u"c'"_s;
    QTest::newRow("a'") << u"a'"_s << u"a’"_s << u"a'"_s;
    QTest::newRow("r</") << u"r</"_s << u"\u0157\u0301"_s << u"ŗ/"_s;
    QTest::newRow("-^") << u"-^"_s << u"¯"_s << u"-^"_s;
    QTest::newRow("a//") << u"a//"_s << u"a/"_s << u"a"_s;
    QTest::newRow("t<<") << u"t<<"_s << u"t<"_s << u"t"_s;
    QTest::newRow("thh") << u"thh"_s << u"th"_s << u"t"_s;
    QTest::newRow("c''") << u"c''"_s << u"c’"_s << u"c"_s;
    QTest::newRow("k'''") << u"k'''"_s << u"k'"_s << u"k"_s;
    QTest::newRow("-^^") << u"-^^"_s << u"-^"_s << u"-"_s;
    QTest::newRow("e^l,n") << u"e^l,n"_s << u"êļn"_s << u"êļ"_s;
    QTest::newRow("d/, no letter") << u"d/"_s << u"d/"_s << u"d"_s;
}

void TestMarkTyping::backspaceRightAfter()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, afterBackspace);
    type(m_symbols, typed);
    QCOMPARE(m_shown->symbolText(), shown);
    QTest::keyClick(m_symbols, Qt::Key_Backspace);
    QCOMPARE(m_shown->symbolText(), afterBackspace);
    QCOMPARE(m_symbols->textCursor().position(), afterBackspace.size());
}

void TestMarkTyping::backspaceGivesBackWhatWasTyped()
{
    type(m_symbols, u"la c'"_s);
    QCOMPARE(m_shown->symbolText(), u"la c\u02BC"_s);
    QTest::keyClick(m_symbols, Qt::Key_Backspace);
    QCOMPARE(m_shown->symbolText(), u"la c'"_s);
    QCOMPARE(m_symbols->textCursor().position(), 5);
    // Once only: the next Backspace deletes.
    QTest::keyClick(m_symbols, Qt::Key_Backspace);
    QCOMPARE(m_shown->symbolText(), u"la c"_s);
    // A three-press key gives back all three.
    type(m_symbols, u" r</"_s);
    QTest::keyClick(m_symbols, Qt::Key_Backspace);
    QCOMPARE(m_shown->symbolText(), u"la c ŗ/"_s);
}

void TestMarkTyping::backspaceLeavesASettledComma()
{
    type(m_symbols, u"e^l,n"_s);
    QCOMPARE(m_shown->symbolText(), u"êļn"_s);
    QTest::keyClick(m_symbols, Qt::Key_Backspace);
    QCOMPARE(m_shown->symbolText(), u"êļ"_s);
}

void TestMarkTyping::backspaceAfterAnythingElseDeletes()
{
    type(m_symbols, u"c'"_s);
    QTest::keyClick(m_symbols, Qt::Key_Left);
    QTest::keyClick(m_symbols, Qt::Key_Right);
    QTest::keyClick(m_symbols, Qt::Key_Backspace);
    QCOMPARE(m_shown->symbolText(), u"c"_s);
    type(m_symbols, u"'a"_s);
    QTest::keyClick(m_symbols, Qt::Key_Backspace);
    QCOMPARE(m_shown->symbolText(), u"c\u02BC"_s);
}

void TestMarkTyping::ctrlZGivesBackWhatWasTyped()
{
    type(m_symbols, u"la c'"_s);
    QTest::keyClick(m_symbols, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_shown->symbolText(), u"la c'"_s);
    QTest::keyClick(m_symbols, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m_shown->symbolText(), u"la c\u02BC"_s);
}

void TestMarkTyping::oneUndoStepEach()
{
    QTextDocument *document = m_symbols->document();
    type(m_symbols, u"la"_s);
    const int steps = document->availableUndoSteps();
    type(m_symbols, u" c^'"_s);
    // The space and c, then the caron, then the apostrophe, then the ejective.
    const int after = document->availableUndoSteps();
    QVERIFY2(after >= steps + 2, qPrintable(u"%1 then %2"_s.arg(steps).arg(after)));
    QTest::keyClick(m_symbols, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_shown->symbolText(), u"la č'"_s);
    QTest::keyClick(m_symbols, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(m_symbols, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_shown->symbolText(), u"la c^"_s);
}

void TestMarkTyping::convertsAClickedLetter()
{
    m_shown->click(1); // c
    type(m_symbols, u"<'"_s);
    QCOMPARE(m_shown->symbolText(), u"c\u0327\u02BC"_s);
}

void TestMarkTyping::codesFollowAClickedLetter_data()
{
    QTest::addColumn<KeySet>("set");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("symbols");
    QTest::addColumn<QString>("codes");
    QTest::addColumn<QString>("symbolsBefore"); // after one undo
    QTest::addColumn<QString>("codesBefore");
    // Backspace right after an escape deletes the mark it shows.
    QTest::addColumn<bool>("escape");
    const KeySet old = KeySet::Ithkuil2004;
    const KeySet now = KeySet::NewIthkuil2023;
    QTest::newRow("c^") << old << QList<int>{1} << u"^"_s << u"\u010D"_s << u"&#269;"_s << u"c^"_s << u"c"_s << false;
    QTest::newRow("a/") << old << QList<int>{76} << u"/"_s << u"\u00E1"_s << u"&aacute;"_s << u"a/"_s << u"a"_s << false;
    // After other keys, and after text typed before them.
    QTest::newRow("la, then k'") << old << QList<int>{16} << u"'"_s << u"la k\u02BC"_s << u"k&#700;"_s << u"la k'"_s
                                 << u"k"_s << false;
    // A letter made twice over: each conversion is one step of both.
    QTest::newRow("c<'") << old << QList<int>{1} << u"<'"_s << u"c\u0327\u02BC"_s << u"c&#807;&#700;"_s << u"\u00E7'"_s
                         << u"&ccedil;"_s << false;
    // An escape gives the letter back, and the mark as typed, which the
    // code pane leaves to Ctrl+Shift+H as any typing.
    QTest::newRow("t<<") << old << QList<int>{41} << u"<<"_s << u"t<"_s << u"t"_s << u"\u0163<"_s << u"&#355;"_s << true;
    QTest::newRow("thh") << old << QList<int>{41} << u"hh"_s << u"th"_s << u"t"_s << u"t\u02B0h"_s << u"t&#688;"_s << true;
    // The glottal stop after the letter.
    QTest::newRow("a'") << old << QList<int>{76} << u"'"_s << u"a\u2019"_s << u"a\u2019"_s << u"a'"_s << u"a"_s << false;
    QTest::newRow("New Ithkuil z<") << now << QList<int>{27} << u"<"_s << u"\u1E93"_s << u"&#7827;"_s << u"z<"_s
                                    << u"z"_s << false;
    QTest::newRow("New Ithkuil a=/") << now << QList<int>{76} << u"=/"_s << u"\u00E2"_s << u"&acirc;"_s
                                     << u"\u00E4/"_s << u"&auml;"_s << false;
    QTest::newRow("New Ithkuil n^ after p") << now << QList<int>{1, 8} << u"^"_s << u"p\u0148"_s << u"p&#328;"_s
                                            << u"pn^"_s << u"pn"_s << false;
}

// A mark typed right after the letter a key has just typed remakes its
// code too, in the same step: undo and Backspace give back both, redo
// brings back both.
void TestMarkTyping::codesFollowAClickedLetter()
{
    QFETCH(KeySet, set);
    QFETCH(QList<int>, clicks);
    QFETCH(QString, typed);
    QFETCH(QString, symbolsBefore);
    QFETCH(QString, codesBefore);
    QFETCH(QString, symbols);
    QFETCH(QString, codes);
    QFETCH(bool, escape);
    m_shown->chooseKeys(set);
    if (symbols.startsWith(u"la "_s))
        type(m_symbols, u"la "_s);
    for (const int key : clicks)
        m_shown->click(key);
    type(m_symbols, typed);
    QCOMPARE(m_shown->symbolText(), symbols);
    QCOMPARE(m_shown->codeText(), codes);
    QCOMPARE(m_shown->codes()->textCursor().position(), codes.size());
    QVERIFY(!m_shown->codes()->textCursor().hasSelection());

    QTest::keyClick(m_symbols, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_shown->symbolText(), symbolsBefore);
    QCOMPARE(m_shown->codeText(), codesBefore);
    QTest::keyClick(m_symbols, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m_shown->symbolText(), symbols);
    QCOMPARE(m_shown->codeText(), codes);

    // Taken back, the mark deleted and typed again: the letter is still
    // the key's, and Backspace right after gives back both.
    QTest::keyClick(m_symbols, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(m_symbols, Qt::Key_Backspace);
    type(m_symbols, typed.last(1));
    QCOMPARE(m_shown->symbolText(), symbols);
    QCOMPARE(m_shown->codeText(), codes);
    // After an escape it deletes the mark shown, as anywhere, and the
    // code, the letter's, stays.
    QTest::keyClick(m_symbols, Qt::Key_Backspace);
    QCOMPARE(m_shown->symbolText(), escape ? symbols.chopped(1) : symbolsBefore);
    QCOMPARE(m_shown->codeText(), escape ? codes : codesBefore);
}

void TestMarkTyping::codesFollowOnlyTheClickedLetter_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("symbols");
    QTest::addColumn<QString>("codes");
    QTest::newRow("typed letter") << u"typed"_s << u"\u010D"_s << QString();
    QTest::newRow("typed after the key") << u"typed after"_s << u"c\u010D"_s << u"c"_s;
    QTest::newRow("code pane's caret moved") << u"caret moved"_s << u"\u010D"_s << u"c"_s;
    QTest::newRow("code pane edited") << u"edited"_s << u"\u010D"_s << u"cx"_s;
    QTest::newRow("key's letter typed over") << u"typed over"_s << u"\u010D"_s << u"c"_s;
    QTest::newRow("marks turned off") << u"off"_s << u"c^"_s << u"c"_s;
}

// A conversion of letters typed from the keyboard leaves the code pane
// alone, and so does one where the code pane's caret is no longer right
// after the key's code.
void TestMarkTyping::codesFollowOnlyTheClickedLetter()
{
    QFETCH(QString, how);
    QFETCH(QString, symbols);
    QFETCH(QString, codes);
    CodeEdit *codePane = m_shown->codes();
    if (how == u"typed") {
        type(m_symbols, u"c"_s);
    } else if (how == u"typed after") {
        m_shown->click(1);
        type(m_symbols, u"c"_s);
    } else {
        m_shown->click(1);
    }
    if (how == u"caret moved") {
        QTextCursor caret = codePane->textCursor();
        caret.setPosition(0);
        codePane->setTextCursor(caret);
    } else if (how == u"edited") {
        type(codePane, u"x"_s);
        m_symbols->setFocus();
    } else if (how == u"typed over") {
        QTest::keyClick(m_symbols, Qt::Key_Backspace);
        type(m_symbols, u"c"_s);
    } else if (how == u"off") {
        QTest::keyClick(m_symbols, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    }
    type(m_symbols, u"^"_s);
    QCOMPARE(m_shown->symbolText(), symbols);
    QCOMPARE(m_shown->codeText(), codes);
}

// Undone, retyped: the key's letter is still the key's.
void TestMarkTyping::codesFollowAgainAfterUndo()
{
    m_shown->click(1);
    type(m_symbols, u"^"_s);
    QTest::keyClick(m_symbols, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(m_symbols, Qt::Key_Backspace);
    QCOMPARE(m_shown->symbolText(), u"c"_s);
    type(m_symbols, u"<"_s);
    QCOMPARE(m_shown->symbolText(), u"\u00E7"_s);
    QCOMPARE(m_shown->codeText(), u"&ccedil;"_s);
    // And once the click itself is taken back, what the key before it typed.
    m_shown->click(76);
    QTest::keyClick(m_symbols, Qt::Key_Z, Qt::ControlModifier);
    type(m_symbols, u"'"_s);
    QCOMPARE(m_shown->symbolText(), u"c\u0327\u02BC"_s);
    QCOMPARE(m_shown->codeText(), u"c&#807;&#700;"_s);
}

void TestMarkTyping::codesFollowTheLetterUndoReturnsTo_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<int>("undos");
    QTest::addColumn<int>("redos");
    QTest::addColumn<QString>("symbols"); // after ^
    QTest::addColumn<QString>("codes");
    // Keys c, k and a of the 2004 set.
    QTest::newRow("c, k, a, two undone") << QList<int>{1, 16, 76} << 2 << 0 << u"\u010D"_s << u"&#269;"_s;
    QTest::newRow("k, c, a, two undone, one redone")
        << QList<int>{16, 1, 76} << 2 << 1 << u"k\u010D"_s << u"k&#269;"_s;
    QTest::newRow("a, c, both undone and redone") << QList<int>{76, 1} << 2 << 2 << u"a\u010D"_s << u"a&#269;"_s;
    // Undone past the first key, there is no key's letter: the mark
    // converts the letter typed, and the codes stay.
    QTest::newRow("c typed, c clicked and undone") << QList<int>{1} << 1 << 0 << u"\u010D"_s << QString();
}

// Undo and redo bring back the letter of the step they return to, for a
// mark typed next to remake with its code.
void TestMarkTyping::codesFollowTheLetterUndoReturnsTo()
{
    QFETCH(QList<int>, clicks);
    QFETCH(int, undos);
    QFETCH(int, redos);
    QFETCH(QString, symbols);
    QFETCH(QString, codes);
    if (codes.isEmpty())
        type(m_symbols, u"c"_s);
    for (const int key : clicks)
        m_shown->click(key);
    for (int i = 0; i < undos; ++i)
        QTest::keyClick(m_symbols, Qt::Key_Z, Qt::ControlModifier);
    for (int i = 0; i < redos; ++i)
        QTest::keyClick(m_symbols, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    type(m_symbols, u"^"_s);
    QCOMPARE(m_shown->symbolText(), symbols);
    QCOMPARE(m_shown->codeText(), codes);
    // One step of both, where the code followed.
    QTest::keyClick(m_symbols, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_shown->symbolText(), symbols.chopped(1) + u"c^"_s);
    if (!codes.isEmpty())
        QCOMPARE(m_shown->codeText(), codes.chopped(6) + u"c"_s);
}

// Codes selected to be copied stay selected, the remade code with them.
void TestMarkTyping::codesFollowWithTheCodesSelected()
{
    m_shown->click(16);
    m_shown->click(1);
    QTextCursor all = m_shown->codes()->textCursor();
    all.setPosition(0);
    all.setPosition(2, QTextCursor::KeepAnchor);
    m_shown->codes()->setTextCursor(all);
    type(m_symbols, u"^"_s);
    QCOMPARE(m_shown->codeText(), u"k&#269;"_s);
    QCOMPARE(m_shown->codes()->textCursor().selectedText(), u"k&#269;"_s);
}

// The key typed its code before others, and the code grows: what follows
// it moves on, and no selection comes of it.
void TestMarkTyping::codesFollowWithCodesAfterThem()
{
    for (int i = 0; i < 6; ++i)
        m_shown->click(16);
    QTextCursor start = m_shown->codes()->textCursor();
    start.setPosition(0);
    m_shown->codes()->setTextCursor(start);
    m_shown->click(1);
    type(m_symbols, u"^"_s);
    QCOMPARE(m_shown->codeText(), u"&#269;kkkkkk"_s);
    QCOMPARE(m_shown->codes()->textCursor().position(), 6);
    QVERIFY(!m_shown->codes()->textCursor().hasSelection());

    // Selected from the end back to the code, which then shrinks (the
    // escape: c and the mark as typed).
    QTextCursor back = m_shown->codes()->textCursor();
    back.movePosition(QTextCursor::End);
    back.setPosition(6, QTextCursor::KeepAnchor);
    m_shown->codes()->setTextCursor(back);
    type(m_symbols, u"^"_s);
    QCOMPARE(m_shown->codeText(), u"ckkkkkk"_s);
    QCOMPARE(m_shown->codes()->textCursor().anchor(), 7);
    QCOMPARE(m_shown->codes()->textCursor().position(), 1);
}

void TestMarkTyping::keepsTheLettersFormat()
{
    m_shown->click(41); // t, in the symbol face
    const QString family = m_symbols->textCursor().charFormat().fontFamilies().toStringList().value(0);
    type(m_symbols, u"<"_s);
    QCOMPARE(m_shown->symbolText(), u"ţ"_s);
    QTextCursor letter(m_symbols->document());
    letter.setPosition(1);
    QCOMPARE(letter.charFormat().fontFamilies().toStringList().value(0), family);
}

void TestMarkTyping::pastesStayAsTheyAre()
{
    QGuiApplication::clipboard()->setText(u"c' a/ t<"_s);
    QTest::keyClick(m_symbols, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_shown->symbolText(), u"c' a/ t<"_s);
    // Nor does a mark typed after a paste take the pasted text back.
    type(m_symbols, u"<"_s);
    QCOMPARE(m_shown->symbolText(), u"c' a/ t<<"_s);
}

void TestMarkTyping::codePaneStaysAsTyped()
{
    CodeEdit *codes = m_shown->codes();
    codes->setFocus();
    type(codes, u"c' a/ t<"_s);
    QCOMPARE(m_shown->codeText(), u"c' a/ t<"_s);
}

void TestMarkTyping::inputMethods()
{
    type(m_symbols, u"c"_s);
    // A dead key shows its mark as text being composed: nothing converts.
    {
        QInputMethodEvent preedit(u"^"_s, {});
        QCoreApplication::sendEvent(m_symbols, &preedit);
    }
    type(m_symbols, u"'"_s);
    QCOMPARE(m_shown->symbolText(), u"c'"_s);
    {
        QInputMethodEvent done;
        done.setCommitString(QString());
        QCoreApplication::sendEvent(m_symbols, &done);
    }
    QTest::keyClick(m_symbols, Qt::Key_Backspace);
    QCOMPARE(m_shown->symbolText(), u"c"_s);
    // The dead key, then Space: one character committed, and it is typing.
    QInputMethodEvent commit;
    commit.setCommitString(u"^"_s);
    QCoreApplication::sendEvent(m_symbols, &commit);
    QCOMPARE(m_shown->symbolText(), u"č"_s);
    // A longer commit is not typing.
    QInputMethodEvent word;
    word.setCommitString(u" a/"_s);
    QCoreApplication::sendEvent(m_symbols, &word);
    QCOMPARE(m_shown->symbolText(), u"č a/"_s);
}

// Turned off or on in one window, as the next start finds it.
void TestMarkTyping::choiceIsRemembered()
{
    QTest::keyClick(m_symbols, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    for (const bool on : {false, true}) {
        m_shown = std::make_unique<ShownWindow>();
        QCOMPARE(m_shown->window().findChild<QAction *>(u"typeMarks"_s)->isChecked(), on);
        QCOMPARE(m_shown->window().findChild<QCheckBox *>(u"typeMarksBox"_s)->isChecked(), on);
        type(m_shown->symbols(), u"c^ "_s);
        QCOMPARE(m_shown->symbolText(), on ? u"\u010D "_s : u"c^ "_s);
        QTest::keyClick(m_shown->symbols(), Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    }
}

void TestMarkTyping::commandInBothMenus()
{
    auto *command = m_shown->window().findChild<QAction *>(u"typeMarks"_s);
    QVERIFY(command);
    QVERIFY(command->isCheckable());
    QVERIFY(command->isChecked());
    QCOMPARE(command->text(), u"Type Marks After Letters"_s);
    QCOMPARE(command->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    QVERIFY(m_symbols->actions().contains(command));
    QVERIFY(m_shown->codes()->actions().contains(command));
}

void TestMarkTyping::commandTurnsItOff()
{
    QTest::keyClick(m_symbols, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!m_symbols->typesMarks());
    type(m_symbols, u"c' a/"_s);
    QCOMPARE(m_shown->symbolText(), u"c' a/"_s);
    // From the code pane too.
    m_shown->codes()->setFocus();
    QTest::keyClick(m_shown->codes(), Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(m_symbols->typesMarks());
    m_symbols->setFocus();
    type(m_symbols, u" a/"_s);
    QCOMPARE(m_shown->symbolText(), u"c' a/ á"_s);
}

MORVADEL_TEST_MAIN(TestMarkTyping)
#include "tst_marktyping.moc"
