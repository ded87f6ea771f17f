// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as its user drives it: where everything is, where the focus
// goes, the bar between the panes, selections, undo and copying.

#include "expectedkey.h"
#include "fonts.h"
#include "keybutton.h"
#include "keyboardwindow.h"
#include "keypanel.h"
#include "keysetrows.h"
#include "keytable.h"
#include "symbolface.h"
#include "shownwindow.h"
#include "splitter.h"
#include "widgethelpers.h"
#include "widgettest.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QHash>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QRubberBand>
#include <QScrollBar>
#include <QScopeGuard>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The window as drawn, from the figures it is made of.
constexpr int Width = KeyboardWindow::DesignedSize.width();
constexpr int SymbolHeight = KeyboardWindow::SymbolPaneHeight;
constexpr int CodeHeight = KeyboardWindow::CodePaneHeight;
constexpr int Bar = Splitter::Thickness;
// Where the key panel starts, which no drag of the bar moves.
constexpr int PanesAndBar = SymbolHeight + Bar + CodeHeight;

QString caption(int number)
{
    return ExpectedKey::all().at(number - 1).caption;
}

QString code(int number)
{
    return ExpectedKey::all().at(number - 1).code;
}

// Whether any pixel of the image is the colour.
bool contains(const QImage &image, QColor colour)
{
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == colour)
                return true;
    return false;
}

// How far apart two colours are to the eye: the ratio of their relative
// luminances, as WCAG measures contrast (1: the same, 21: black on white).
double contrast(QColor a, QColor b)
{
    const auto luminance = [](QColor c) {
        const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What a selection drew: the colour that took most of the pixels it
// changed, and the strongest contrast of any pixel there against it (the
// letters' cores).
struct Highlight {
    QColor background;
    double textContrast = 1;
};

Highlight highlightOf(const QImage &unselected, const QImage &selected)
{
    const QImage before = unselected.convertToFormat(QImage::Format_RGB32);
    const QImage after = selected.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    QRect changed;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y)) {
                ++counts[after.pixel(x, y)];
                changed |= QRect(x, y, 1, 1);
            }
        }
    }
    Highlight highlight;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            highlight.background = QColor(it.key());
        }
    }
    for (int y = changed.top(); y <= changed.bottom(); ++y)
        for (int x = changed.left(); x <= changed.right(); ++x)
            highlight.textContrast = std::max(highlight.textContrast, contrast(after.pixelColor(x, y), highlight.background));
    return highlight;
}

// A palette as a platform gives it, for the tests that must hold on more
// than this one.
QPalette themePalette(const QString &theme)
{
    QPalette palette = QApplication::palette();
    if (theme == u"windows") {
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
        palette.setColor(QPalette::Highlight, QColor(0x0078d7));
        palette.setColor(QPalette::HighlightedText, Qt::white);
        palette.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0xf5f5f5));
        palette.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    } else {
        palette.setColor(QPalette::Window, QColor(0x353535));
        palette.setColor(QPalette::WindowText, Qt::white);
        palette.setColor(QPalette::Base, QColor(0x2d2d2d));
        palette.setColor(QPalette::Text, Qt::white);
        palette.setColor(QPalette::Highlight, QColor(0x2a82da));
        palette.setColor(QPalette::HighlightedText, Qt::white);
    }
    return palette;
}

// Selects the whole text of a pane, or puts the caret at its end.
void selectAll(QAbstractScrollArea *pane, bool all)
{
    const auto select = [all](auto *edit) {
        QTextCursor c = edit->textCursor();
        c.movePosition(QTextCursor::End);
        if (all)
            c.movePosition(QTextCursor::Start, QTextCursor::KeepAnchor);
        edit->setTextCursor(c);
    };
    if (auto *rich = qobject_cast<QTextEdit *>(pane))
        select(rich);
    else
        select(qobject_cast<QPlainTextEdit *>(pane));
}

} // namespace

class TestWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void window();
    void opensWithoutWarnings_data() { addKeySetRows(); }
    void opensWithoutWarnings();
    void bounds_data();
    void bounds();
    void keyPlaces_data();
    void keyPlaces();
    void keysCarryTheirCaptionsAndHiddenOnesStayHidden_data() { addKeySetRows(); }
    void keysCarryTheirCaptionsAndHiddenOnesStayHidden();
    void stripHoldsItsChoices();
    void fonts();
    void everyCaptionShowsAndLooksItsOwn_data() { addKeySetRows(); }
    void everyCaptionShowsAndLooksItsOwn();

    void focusStartsInSymbolPane();
    void tabOrder();
    void tabAndEnterInPanes_data();
    void tabAndEnterInPanes();
    void focusedKeyIsPressed_data();
    void focusedKeyIsPressed();

    void splitterDrag_data();
    void splitterDrag();
    void splitterReopens();
    void splitterLeavesOneWholeLine();
    void splitterLineAndEscape();
    void splitterDragEndsWithWindowSwitch();
    void htmlCommandOpensTheCodePane_data();
    void htmlCommandOpensTheCodePane();

    void selectionShowsWhenUnfocused_data();
    void selectionShowsWhenUnfocused();
    void selectionShowsWhileItsMenuIsOpen_data();
    void selectionShowsWhileItsMenuIsOpen();

    void eachClickIsOneUndoStep();
    void keyPressIsOneStepOfBothPanes_data();
    void keyPressIsOneStepOfBothPanes();
    void changeUndoneByHandStillEndsTheSharedSteps();
    void eachNewLineIsOneUndoStep();
    void copyFromSymbolPane();
    void copiesCarryTheFaceAndItsSize_data();
    void copiesCarryTheFaceAndItsSize();

private:
    // The row's set of keys, shown as a user chooses it.
    void showKeys();
    template<typename T>
    T *child(const char *name) const
    {
        T *w = m_window->findChild<T *>(QLatin1String(name));
        Q_ASSERT(w);
        return w;
    }
    QAbstractButton *key(int number) const { return keyNumbered(*m_window, number); }
    QTextEdit *symbols() const { return child<QTextEdit>("symbolEdit"); }
    QPlainTextEdit *codes() const { return child<QPlainTextEdit>("codeEdit"); }
    QWidget *bar() const { return child<QWidget>("splitter"); }
    void click(int number) { QTest::mouseClick(key(number), Qt::LeftButton); }
    void dragBar(int dy, bool cancel = false);

    std::unique_ptr<KeyboardWindow> m_window;
};

void TestWindow::init()
{
    // The 2004 keys, whatever another test chose.
    m_window = std::make_unique<KeyboardWindow>(Keyboard::KeySet::Ithkuil2004);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestWindow::cleanup()
{
    m_window.reset();
}

void TestWindow::showKeys()
{
    QFETCH(Keyboard::KeySet, set);
    chooseKeys(*m_window, set);
    QCOMPARE(m_window->keySet(), set);
}

void TestWindow::window()
{
    QCOMPARE(m_window->objectName(), u"keyboardWindow"_s);
    QCOMPARE(m_window->windowTitle(), u"Ithkuil Virtual Keyboard"_s);
    // As drawn, with the strip under the keys: the figures the window is
    // made of add up to these.
    QCOMPARE(KeyboardWindow::DesignedSize, QSize(672, 344));
    // And the keys as far down as drawn, under the panes and the bar, which
    // the scripts that click in the window take from the program.
    QCOMPARE(QList({SymbolHeight, Bar, CodeHeight}), QList({95, 3, 89}));
    const QSize size = KeyboardWindow::DesignedSize + QSize(0, KeyboardWindow::stripHeight());
    QCOMPARE(m_window->size(), size);
    QCOMPARE(m_window->minimumSize(), size);
    QCOMPARE(m_window->maximumSize(), size);
    QCOMPARE(m_window->pos(), QPoint(94, 201));
    const Qt::WindowFlags flags = m_window->windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!m_window->windowIcon().isNull());
    QVERIFY(m_window->windowIcon().availableSizes().contains(QSize(32, 32)));
    QCOMPARE(bar()->cursor().shape(), Qt::SizeVerCursor);
}

void TestWindow::opensWithoutWarnings()
{
    // Qt warns and leaves the Tab order as it was where a widget is wired
    // in before it is in the window.
    QFETCH(Keyboard::KeySet, set);
    QTest::failOnWarning(QRegularExpression(u".+"_s));
    KeyboardWindow window(set);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

void TestWindow::bounds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("bounds");
    const int panel = KeyPanel::DesignedSize.height();
    QTest::newRow("symbolEdit") << u"symbolEdit"_s << QRect(0, 0, Width, SymbolHeight);
    QTest::newRow("splitter") << u"splitter"_s << QRect(0, SymbolHeight, Width, Bar);
    QTest::newRow("codeEdit") << u"codeEdit"_s << QRect(0, SymbolHeight + Bar, Width, CodeHeight);
    QTest::newRow("keyPanel") << u"keyPanel"_s << QRect(0, PanesAndBar, Width, panel);
    QTest::newRow("strip") << u"strip"_s << QRect(0, PanesAndBar + panel, Width, KeyboardWindow::stripHeight());
}

void TestWindow::bounds()
{
    QFETCH(QString, name);
    QFETCH(QRect, bounds);
    auto *w = m_window->findChild<QWidget *>(name);
    QVERIFY(w);
    QCOMPARE(w->parentWidget(), m_window.get());
    QCOMPARE(w->geometry(), bounds);
}

void TestWindow::keyPlaces_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QRect>("bounds"); // in the panel
    for (const ExpectedKey &k : ExpectedKey::all())
        QTest::addRow("key %d", k.number) << k.number << QRect(k.place, QSize(KeyPanel::KeySize, KeyPanel::KeySize));
}

void TestWindow::keyPlaces()
{
    QFETCH(int, number);
    QFETCH(QRect, bounds);
    QAbstractButton *k = key(number);
    QVERIFY(k);
    QCOMPARE(k->parentWidget(), child<QWidget>("keyPanel"));
    QCOMPARE(k->geometry(), bounds);
}

void TestWindow::keysCarryTheirCaptionsAndHiddenOnesStayHidden()
{
    showKeys();
    QFETCH(Keyboard::KeySet, set);
    const QList<QAbstractButton *> all = child<QWidget>("keyPanel")->findChildren<QAbstractButton *>();
    QCOMPARE(all.size(), Keyboard::KeyCount);
    for (const ExpectedKey &expected : ExpectedKey::all(set)) {
        QAbstractButton *k = key(expected.number);
        QVERIFY2(k, qPrintable(QString::number(expected.number)));
        QCOMPARE(k->text(), expected.caption);
        QCOMPARE(k->isVisible(), expected.visible);
        QCOMPARE(k->isVisibleTo(m_window.get()), expected.visible);
    }
}

// The strip under the keys shows each of its choices whole, in a row, in
// the window's font; the keys' set and the marks, each as it is.
void TestWindow::stripHoldsItsChoices()
{
    QWidget *strip = child<QWidget>("strip");
    QCOMPARE(strip->font(), m_window->font());
    QVERIFY(KeyboardWindow::stripHeight() >= 2 * QFontMetrics(m_window->font()).height());
    const QStringList names{u"keys2004"_s, u"keys2023"_s, u"typeMarksBox"_s};
    const QStringList texts{u"Ithkuil (2004)"_s, u"New Ithkuil (2023)"_s, u"Type Marks After Letters"_s};
    int right = 0;
    for (qsizetype i = 0; i < names.size(); ++i) {
        auto *choice = strip->findChild<QAbstractButton *>(names[i]);
        QVERIFY2(choice && choice->isVisible(), qPrintable(names[i]));
        QCOMPARE(choice->text(), texts[i]);
        QVERIFY(choice->isCheckable());
        QCOMPARE(choice->isChecked(), i != 1);
        // Neither cut off nor crowded.
        QVERIFY2(choice->width() >= choice->sizeHint().width() && choice->height() >= choice->sizeHint().height(),
                 qPrintable(names[i]));
        QVERIFY(strip->rect().contains(choice->geometry()));
        QVERIFY(choice->x() > right);
        right = choice->geometry().right();
    }
}

void TestWindow::fonts()
{
    // The symbol text asks for the face, which copies carry; the keys are
    // drawn in the font known to place every mark, at the same size.
    QCOMPARE(symbols()->font().family(), Keyboard::SymbolFace);
    // The size as drawn, once; the other tests take it from here.
    QCOMPARE(Keyboard::SymbolFacePixels, 21);
    QCOMPARE(symbols()->font().pixelSize(), Keyboard::SymbolFacePixels);
    for (QWidget *w : {static_cast<QWidget *>(key(1)), static_cast<QWidget *>(key(104))}) {
        QCOMPARE(w->font().family(), Fonts::Andika);
        QCOMPARE(w->font().pixelSize(), Keyboard::SymbolFacePixels);
    }
    QCOMPARE(m_window->font().family(), u"MS Sans Serif"_s);
    QCOMPARE(m_window->font().pixelSize(), 11);
    QCOMPARE(codes()->font(), m_window->font());
}

// What the keys look like on this system's fonts: a caption drawn as
// nothing, or as the same box as another, cannot be told apart.
void TestWindow::everyCaptionShowsAndLooksItsOwn()
{
    showKeys();
    QFETCH(Keyboard::KeySet, set);
    QHash<QByteArray, QString> seen; // picture -> caption
    QAbstractButton *probe = key(1);
    const QString saved = probe->text();
    probe->setText(QString());
    const QImage blank = probe->grab().toImage();
    probe->setText(saved);

    QStringList problems;
    for (const ExpectedKey &expected : ExpectedKey::all(set)) {
        if (!expected.visible)
            continue;
        const int n = expected.number;
        const QImage image = key(n)->grab().toImage();
        if (image == blank) {
            problems << u"key %1 is blank"_s.arg(n);
            continue;
        }
        const QByteArray bytes(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
        const auto it = seen.constFind(bytes);
        if (it != seen.constEnd() && *it != expected.caption)
            problems << u"key %1 (%2) looks like %3"_s.arg(n).arg(expected.caption, *it);
        seen.insert(bytes, expected.caption);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"; "_s)));
}

void TestWindow::focusStartsInSymbolPane()
{
    QCOMPARE(QApplication::focusWidget(), symbols());
}

void TestWindow::tabOrder()
{
    // The strip comes last: the choice shown, then the marks.
    QStringList expected{u"symbolEdit"_s};
    for (int n = 1; n <= Keyboard::VisibleKeyCount; ++n)
        expected << KeyButton::objectNameFor(n);
    expected << u"codeEdit"_s << u"keys2004"_s << u"typeMarksBox"_s << u"symbolEdit"_s;

    QStringList seen{QApplication::focusWidget()->objectName()};
    for (int i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(seen, expected);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"typeMarksBox"_s);
}

void TestWindow::tabAndEnterInPanes_data()
{
    QTest::addColumn<QString>("pane");
    QTest::addColumn<QString>("next");
    QTest::newRow("symbols") << u"symbolEdit"_s << u"key1"_s;
    QTest::newRow("codes") << u"codeEdit"_s << u"keys2004"_s;
}

// Tab always moves on, in both panes; Enter is a line break in both.
void TestWindow::tabAndEnterInPanes()
{
    QFETCH(QString, pane);
    QFETCH(QString, next);
    auto *w = m_window->findChild<QAbstractScrollArea *>(pane);
    w->setFocus();
    QTest::keyClicks(w, u"ab"_s);
    QTest::keyClick(w, Qt::Key_Return);
    QTest::keyClicks(w, u"c"_s);
    QTest::keyClick(w, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), next);
    const QString text = pane == u"symbolEdit" ? symbols()->toPlainText() : codes()->toPlainText();
    QCOMPARE(text, u"ab\nc"_s);
}

void TestWindow::focusedKeyIsPressed_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

void TestWindow::focusedKeyIsPressed()
{
    QFETCH(int, qtKey);
    key(9)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(key(9), Qt::Key(qtKey));
    QTRY_COMPARE(codes()->toPlainText(), code(9));
    QCOMPARE(symbols()->toPlainText(), caption(9));
    // The focus stays on the key, ready for the next one.
    QCOMPARE(QApplication::focusWidget(), key(9));
}

// Drags the bar by `dy` with the mouse, as a user would: press, move in
// steps, release; or Esc before the release.
void TestWindow::dragBar(int dy, bool cancel)
{
    QWidget *b = bar();
    const QPoint start(b->width() / 2, 1);
    QTest::mousePress(b, Qt::LeftButton, {}, start);
    const int steps = 4;
    for (int i = 1; i <= steps; ++i)
        QTest::mouseMove(b, start + QPoint(0, dy * i / steps));
    if (cancel)
        QTest::keyClick(m_window->windowHandle(), Qt::Key_Escape);
    QTest::mouseRelease(b, Qt::LeftButton, {}, start + QPoint(0, dy));
}

void TestWindow::splitterDrag_data()
{
    QTest::addColumn<int>("dy");
    QTest::addColumn<int>("codeHeight"); // 0: shut
    QTest::newRow("up a little") << -40 << CodeHeight + 40;
    QTest::newRow("down a little") << 20 << CodeHeight - 20;
    QTest::newRow("down to the minimum") << 59 << 30;
    QTest::newRow("down past the minimum") << 60 << 0;
    QTest::newRow("down past the window") << 400 << 0;
}

void TestWindow::splitterDrag()
{
    QFETCH(int, dy);
    QFETCH(int, codeHeight);
    dragBar(dy);

    const int codeVisibleHeight = codes()->isVisible() ? codes()->height() : 0;
    QCOMPARE(codeVisibleHeight, codeHeight);
    QCOMPARE(symbols()->height(), PanesAndBar - Bar - codeHeight);
    QCOMPARE(bar()->y(), symbols()->height());
    QCOMPARE(child<QWidget>("keyPanel")->geometry(), QRect(QPoint(0, PanesAndBar), KeyPanel::DesignedSize));
    if (codeHeight > 0)
        QCOMPARE(codes()->y(), bar()->y() + Bar);
}

void TestWindow::splitterReopens()
{
    codes()->setFocus();
    dragBar(200);
    QVERIFY(codes()->isHidden());
    QCOMPARE(bar()->geometry(), QRect(0, PanesAndBar - Bar, Width, Bar));
    // The shut pane takes no focus: Tab goes from the last key to the strip.
    QCOMPARE(QApplication::focusWidget(), symbols());
    key(104)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(key(104), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"keys2004"_s);
    // Clicks still go on collecting codes while it is shut.
    click(1);

    dragBar(-15); // less than the minimum: stays shut
    QVERIFY(codes()->isHidden());
    dragBar(-100);
    QVERIFY(codes()->isVisible());
    QCOMPARE(codes()->geometry(), QRect(0, PanesAndBar - 100, Width, 100));
    QCOMPARE(codes()->toPlainText(), code(1));
}

// Dragged up as far as it goes, the bar leaves the symbol pane one whole
// line: the marks that reach highest and lowest of all keys show as in a
// tall pane, with no scroll bar, and there is no room for a second line.
void TestWindow::splitterLeavesOneWholeLine()
{
    const QFontMetricsF metrics(symbols()->font());
    int highest = 1;
    int lowest = 1;
    for (const ExpectedKey &k : ExpectedKey::all()) {
        if (!k.visible)
            continue;
        const QRectF ink = metrics.tightBoundingRect(k.caption);
        if (ink.top() < metrics.tightBoundingRect(caption(highest)).top())
            highest = k.number;
        if (ink.bottom() > metrics.tightBoundingRect(caption(lowest)).bottom())
            lowest = k.number;
    }
    click(highest);
    click(lowest);
    QTest::keyClicks(symbols(), u"gjy"_s);
    // Without the focus, so that no blinking caret tells the pictures apart.
    codes()->setFocus();
    const QImage tall = symbols()->viewport()->grab().toImage();

    dragBar(-300);
    const int smallest = symbols()->height();
    QVERIFY(smallest < SymbolHeight);
    QCOMPARE(codes()->height(), PanesAndBar - Bar - smallest);
    dragBar(-100);
    QCOMPARE(symbols()->height(), smallest);
    QCOMPARE(bar()->y(), smallest);

    QVERIFY(!symbols()->verticalScrollBar()->isVisible());
    const QImage small = symbols()->viewport()->grab().toImage();
    QCOMPARE(small, tall.copy(small.rect()));
    QVERIFY2(small.height() < 2 * metrics.lineSpacing(), qPrintable(QString::number(small.height())));
}

void TestWindow::splitterLineAndEscape()
{
    QWidget *b = bar();
    const QPoint start(100, 1);
    QTest::mousePress(b, Qt::LeftButton, {}, start);
    QTest::mouseMove(b, start + QPoint(0, -30));
    QTest::mouseMove(b, start + QPoint(0, -50));

    // The panes stay put while the line shows where the bar would go.
    QCOMPARE(codes()->height(), CodeHeight);
    QRubberBand *line = nullptr;
    for (QRubberBand *r : m_window->findChildren<QRubberBand *>())
        if (r->isVisible())
            line = r;
    QVERIFY(line);
    QCOMPARE(line->geometry(), QRect(0, SymbolHeight - 50, Width, Bar));
    QTest::mouseMove(b, start + QPoint(0, -500));
    // It stops where the symbol pane reaches its smallest height.
    QCOMPARE(line->geometry(), QRect(0, symbols()->minimumHeight(), Width, Bar));

    // Esc reaches the bar though the focus is in a pane.
    QCOMPARE(QApplication::focusWidget(), symbols());
    QTest::keyClick(m_window->windowHandle(), Qt::Key_Escape);
    QVERIFY(!line->isVisible());
    QTest::mouseRelease(b, Qt::LeftButton, {}, start + QPoint(0, -500));
    QCOMPARE(codes()->height(), CodeHeight);
    QCOMPARE(symbols()->height(), SymbolHeight);
    // Esc went to the bar, not to the pane.
    QVERIFY(symbols()->toPlainText().isEmpty());

    // And a cancelled drag leaves the next one working.
    dragBar(-40);
    QCOMPARE(codes()->height(), CodeHeight + 40);
    dragBar(-40, true);
    QCOMPARE(codes()->height(), CodeHeight + 40);
}

// Another window taken to the front mid-drag calls the drag off: its
// release goes elsewhere, and the keyboard must not stay with the bar.
void TestWindow::splitterDragEndsWithWindowSwitch()
{
    QWidget *b = bar();
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(100, 1));
    QTest::mouseMove(b, QPoint(100, -40));
    QCOMPARE(QWidget::keyboardGrabber(), b);

    QWidget other;
    other.setGeometry(800, 100, 100, 100);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(QWidget::keyboardGrabber(), nullptr);

    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(100, -40));
    QCOMPARE(codes()->height(), CodeHeight);
}

void TestWindow::htmlCommandOpensTheCodePane_data()
{
    QTest::addColumn<int>("dy"); // the drag before the pane is closed
    QTest::addColumn<int>("codeHeight");
    QTest::newRow("as it started") << 0 << CodeHeight;
    QTest::newRow("made taller") << -40 << CodeHeight + 40;
    QTest::newRow("made shorter") << 20 << CodeHeight - 20;
}

// Ctrl+Shift+H writes into the code pane: a closed one opens to show it,
// as tall as it was before it was closed.
void TestWindow::htmlCommandOpensTheCodePane()
{
    QFETCH(int, dy);
    QFETCH(int, codeHeight);
    QTest::keyClicks(symbols(), u"ab"_s);
    if (dy != 0)
        dragBar(dy);
    QCOMPARE(codes()->height(), codeHeight);
    dragBar(300);
    QVERIFY(codes()->isHidden());

    QTest::keyClick(symbols(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(codes()->isVisible());
    QCOMPARE(codes()->height(), codeHeight);
    QCOMPARE(symbols()->height(), PanesAndBar - Bar - codeHeight);
    QCOMPARE(bar()->y(), symbols()->height());
    QCOMPARE(codes()->toPlainText(), u"ab"_s);
    QCOMPARE(QApplication::focusWidget(), symbols());

    // Open, it stays as it is.
    QTest::keyClick(symbols(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(codes()->height(), codeHeight);
}

void TestWindow::selectionShowsWhenUnfocused_data()
{
    QTest::addColumn<QString>("html"); // pasted into the symbol pane
    QTest::addColumn<QString>("theme");
    const QString letters = u"c\u02BC\u00E7 abc"_s;
    QTest::newRow("default palette") << letters << QString();
    // Windows' own inactive highlight, #f5f5f5 on white, shows nothing.
    QTest::newRow("Windows palette") << letters << u"windows"_s;
    QTest::newRow("dark palette") << letters << u"dark"_s;
    // Text of its own colour, or on its own background, shows as selected
    // too: the selection covers that background.
    QTest::newRow("coloured text") << u"<span style='color:#c00000'>red</span> plain"_s << QString();
    QTest::newRow("own background") << u"<span style='background-color:#ffff00'>yellow</span> plain"_s << QString();
}

// Selected text in a pane without the focus is still selected (a key or
// the HTML command acts on it), so it shows, in a colour of its own that
// reads on the palette and tells it from the focused pane's highlight.
void TestWindow::selectionShowsWhenUnfocused()
{
    QFETCH(QString, html);
    QFETCH(QString, theme);
    const QPalette original = QApplication::palette();
    const auto restore = qScopeGuard([&] { QApplication::setPalette(original); });
    if (!theme.isEmpty()) {
        QApplication::setPalette(themePalette(theme));
        // Qt hands a new palette to the widgets from the event loop.
        QCoreApplication::processEvents();
    }

    auto *source = new QMimeData;
    source->setHtml(html);
    QGuiApplication::clipboard()->setMimeData(source);
    QTest::keyClick(symbols(), Qt::Key_V, Qt::ControlModifier);
    codes()->setPlainText(u"c&#700;&ccedil;"_s);
    // The focus on a key: neither pane has it.
    key(1)->setFocus(Qt::TabFocusReason);

    QColor shown[2];
    const QList<QAbstractScrollArea *> panes{symbols(), codes()};
    for (int i = 0; i < 2; ++i) {
        QAbstractScrollArea *pane = panes[i];
        const QImage unselected = pane->grab().toImage();
        selectAll(pane, true);
        const QImage selected = pane->grab().toImage();
        selectAll(pane, false);
        const QString name = pane->objectName();
        QVERIFY2(selected != unselected, qPrintable(name));
        const Highlight highlight = highlightOf(unselected, selected);
        shown[i] = highlight.background;
        const QColor base = pane->palette().color(QPalette::Base);
        const QColor active = pane->palette().color(QPalette::Active, QPalette::Highlight);
        QVERIFY2(contrast(highlight.background, base) >= 1.5,
                 qPrintable(name + u": "_s + highlight.background.name() + u" on "_s + base.name()));
        // Quieter than the focused pane's highlight, which it must not pass for.
        QVERIFY2(contrast(highlight.background, base) < contrast(active, base),
                 qPrintable(name + u": "_s + highlight.background.name() + u" against "_s + active.name()));
        // The letters read on it.
        QVERIFY2(highlight.textContrast >= 4.5, qPrintable(name + u": "_s + QString::number(highlight.textContrast)));
        if (html.contains(u"#ffff00"_s) && pane == symbols()) {
            QVERIFY(contains(unselected, QColor(0xffff00)));
            QVERIFY(!contains(selected, QColor(0xffff00)));
        }
    }
    // One colour for both panes.
    QCOMPARE(shown[1], shown[0]);

    // With the focus, the pane's highlight is the active one.
    selectAll(symbols(), true);
    symbols()->setFocus();
    QVERIFY(contains(symbols()->grab().toImage(), symbols()->palette().color(QPalette::Active, QPalette::Highlight)));
}

void TestWindow::selectionShowsWhileItsMenuIsOpen_data()
{
    QTest::addColumn<QString>("pane");
    QTest::newRow("symbols") << u"symbolEdit"_s;
    QTest::newRow("codes") << u"codeEdit"_s;
}

// A right-click on a selection keeps it in sight while the menu offers to
// cut it, or to write its HTML.
void TestWindow::selectionShowsWhileItsMenuIsOpen()
{
    QFETCH(QString, pane);
    auto *w = m_window->findChild<QAbstractScrollArea *>(pane);
    if (w == symbols())
        symbols()->setPlainText(u"c\u02BC\u00E7 abc"_s);
    else
        codes()->setPlainText(u"c&#700;&ccedil;"_s);
    w->setFocus();
    const QImage unselected = w->grab().toImage();
    selectAll(w, true);

    // Through the window, which turns a right press into a menu request.
    const QPoint at = w->viewport()->mapTo(m_window.get(), QPoint(5, 5));
    QTest::mousePress(m_window->windowHandle(), Qt::RightButton, {}, at);
    QPointer<QMenu> menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    auto *cut = menu->findChild<QAction *>(u"edit-cut"_s);
    QVERIFY(cut && cut->isEnabled());
    const QImage selected = w->grab().toImage();
    menu->close();
    QTRY_VERIFY(!menu);
    QVERIFY(selected != unselected);
    const Highlight highlight = highlightOf(unselected, selected);
    const QColor base = w->palette().color(QPalette::Base);
    QVERIFY2(contrast(highlight.background, base) >= 1.5, qPrintable(highlight.background.name()));
    QVERIFY(w == symbols() ? symbols()->textCursor().hasSelection() : codes()->textCursor().hasSelection());
}

void TestWindow::eachClickIsOneUndoStep()
{
    const QString face = Keyboard::SymbolFace.toString();
    QTest::keyClicks(symbols(), u"ab"_s);
    click(2);
    click(9);
    click(104);
    QCOMPARE(symbols()->toPlainText(), u"ab"_s + caption(2) + caption(9) + caption(104));

    QTest::keyClick(symbols(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(symbols()->toPlainText(), u"ab"_s + caption(2) + caption(9));
    QTest::keyClick(symbols(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(symbols()->toPlainText(), u"ab"_s + caption(2));
    QTest::keyClick(symbols(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(symbols()->toPlainText(), u"ab"_s);
    QCOMPARE(codes()->toPlainText(), QString());
    // The typed text was in the pane's own format, the face at its size,
    // before the clicks, and is again once they are undone.
    QTextCursor first(symbols()->document());
    first.movePosition(QTextCursor::NextCharacter);
    const QTextCharFormat typed = first.charFormat();
    QCOMPARE(typed.fontFamilies().toStringList(), QStringList(face));
    QCOMPARE(typed.property(QTextFormat::FontPixelSize).toInt(), Keyboard::SymbolFacePixels);

    QTest::keyClick(symbols(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(symbols()->toPlainText(), u"ab"_s + caption(2));
    QCOMPARE(codes()->toPlainText(), code(2));
    QCOMPARE(first.charFormat().fontFamilies().toStringList(), QStringList(face));
}

void TestWindow::keyPressIsOneStepOfBothPanes_data()
{
    // Where undo and redo are asked for: a pane's keys or its menu's
    // entries, or the keys on a focused key.
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("menu");
    QTest::newRow("symbol pane") << u"symbolEdit"_s << false;
    QTest::newRow("code pane") << u"codeEdit"_s << false;
    QTest::newRow("focused key") << KeyButton::objectNameFor(30) << false;
    QTest::newRow("symbol pane's menu") << u"symbolEdit"_s << true;
    QTest::newRow("code pane's menu") << u"codeEdit"_s << true;
}

// A key press is one step of both panes until either is edited by hand;
// from then on each pane's undo is its own.
void TestWindow::keyPressIsOneStepOfBothPanes()
{
    QFETCH(QString, where);
    QFETCH(bool, menu);
    auto *target = m_window->findChild<QWidget *>(where);
    QVERIFY(target);
    auto ask = [&](bool undo) {
        target->setFocus(Qt::TabFocusReason);
        if (!menu) {
            QTest::keyClick(target, Qt::Key_Z, undo ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
            return;
        }
        QPointer<QMenu> popup = openContextMenu(qobject_cast<QAbstractScrollArea *>(target));
        QVERIFY(popup);
        QAction *entry = popup->findChild<QAction *>(undo ? u"edit-undo"_s : u"edit-redo"_s);
        QVERIFY(entry && entry->isEnabled());
        QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(entry).center());
        QTRY_VERIFY(!popup);
    };
    const bool inCodes = where == u"codeEdit";

    QTest::keyClicks(symbols(), u"ab"_s);
    QTest::keyClicks(codes(), u"x"_s);
    click(2);
    click(9);
    click(104);
    ask(true);
    ask(true);
    QCOMPARE(symbols()->toPlainText(), u"ab"_s + caption(2));
    QCOMPARE(codes()->toPlainText(), u"x"_s + code(2));
    ask(false);
    QCOMPARE(symbols()->toPlainText(), u"ab"_s + caption(2) + caption(9));
    QCOMPARE(codes()->toPlainText(), u"x"_s + code(2) + code(9));

    // Typed after the press: each pane is on its own again.
    symbols()->setFocus();
    QTest::keyClicks(symbols(), u"q"_s);
    ask(true);
    ask(true);
    if (inCodes) {
        QCOMPARE(symbols()->toPlainText(), u"ab"_s + caption(2) + caption(9) + u"q"_s);
        QCOMPARE(codes()->toPlainText(), u"x"_s);
    } else {
        QCOMPARE(symbols()->toPlainText(), u"ab"_s + caption(2));
        QCOMPARE(codes()->toPlainText(), u"x"_s + code(2) + code(9));
    }
    ask(false);
    if (inCodes)
        QCOMPARE(codes()->toPlainText(), u"x"_s + code(2));
    else
        QCOMPARE(symbols()->toPlainText(), u"ab"_s + caption(2) + caption(9));
}

// Typed in either pane and taken back there, the panes are as they were
// after the first key, and both histories end with it again; but each pane
// has been changed since, and what each would redo is its own typing, not
// the second key. The key is each pane's own from then on: a redo that
// took both panes together would bring the typing of one back with the
// other's.
void TestWindow::changeUndoneByHandStillEndsTheSharedSteps()
{
    auto ctrlZ = [](QWidget *pane, bool undo) {
        pane->setFocus();
        QTest::keyClick(pane, Qt::Key_Z, undo ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
    };
    auto panes = [this] { return QStringList{symbols()->toPlainText(), codes()->toPlainText()}; };
    click(2);
    click(9);
    ctrlZ(symbols(), true);
    QCOMPARE(panes(), (QStringList{caption(2), code(2)}));
    QTest::keyClicks(symbols(), u"q"_s);
    ctrlZ(symbols(), true);
    QTest::keyClicks(codes(), u"w"_s);
    ctrlZ(codes(), true);
    QCOMPARE(panes(), (QStringList{caption(2), code(2)}));

    ctrlZ(symbols(), true);
    QCOMPARE(panes(), (QStringList{QString(), code(2)}));
    ctrlZ(symbols(), false);
    QCOMPARE(panes(), (QStringList{caption(2), code(2)}));
    ctrlZ(symbols(), false);
    QCOMPARE(panes(), (QStringList{caption(2) + u"q"_s, code(2)}));
    ctrlZ(codes(), false);
    QCOMPARE(panes(), (QStringList{caption(2) + u"q"_s, code(2) + u"w"_s}));
}

// Qt records a new line typed after text in another format than its
// paragraph's as two steps; one Ctrl+Z must still take back one line.
void TestWindow::eachNewLineIsOneUndoStep()
{
    auto *rich = new QMimeData;
    rich->setHtml(u"<b style=\"font-size:30px\">Bo</b><span style=\"font-family:Courier\">ld</span>"_s);
    QGuiApplication::clipboard()->setMimeData(rich);
    QTest::keyClick(symbols(), Qt::Key_V, Qt::ControlModifier);
    click(76);
    QTest::keyClick(symbols(), Qt::Key_Return);
    QTest::keyClick(symbols(), Qt::Key_Return);
    QCOMPARE(symbols()->toPlainText(), u"Bolda\n\n"_s);
    QTest::keyClick(symbols(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(symbols()->toPlainText(), u"Bolda\n"_s);
    QTest::keyClick(symbols(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(symbols()->toPlainText(), u"Bolda"_s);
    QTest::keyClick(symbols(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(symbols()->toPlainText(), u"Bolda\n"_s);
}

void TestWindow::copyFromSymbolPane()
{
    click(2);
    click(64);
    QTest::keyClick(symbols(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(symbols(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied);
    QCOMPARE(copied->text(), caption(2) + caption(64));
    QVERIFY(copied->hasHtml());
    QVERIFY2(copied->html().contains(Keyboard::SymbolFace), qPrintable(copied->html()));

    // Pasting it into the code pane brings the characters only.
    codes()->setFocus();
    QTest::keyClick(codes(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(codes(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(codes()->toPlainText(), caption(2) + caption(64));
}

void TestWindow::copiesCarryTheFaceAndItsSize_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<bool>("emptiedFirst");
    QTest::newRow("typed") << u"ab"_s << QList<int>() << false;
    QTest::newRow("clicked") << QString() << QList<int>{2, 64} << false;
    QTest::newRow("typed, then clicked") << u"ab"_s << QList<int>{2} << false;
    QTest::newRow("clicked, then typed") << u"ab"_s << QList<int>{2} << true;
    QTest::newRow("typed into an emptied pane") << u"ab"_s << QList<int>() << true;
}

// A copy shows in a word processor as it shows in the pane: in the face,
// at the pane's size.
void TestWindow::copiesCarryTheFaceAndItsSize()
{
    QFETCH(QString, typed);
    QFETCH(QList<int>, keys);
    QFETCH(bool, emptiedFirst);
    if (emptiedFirst) {
        QTest::keyClicks(symbols(), u"xy"_s);
        click(1);
        QTest::keyClick(symbols(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(symbols(), Qt::Key_Delete);
        QVERIFY(symbols()->toPlainText().isEmpty());
    }
    QTest::keyClicks(symbols(), typed);
    for (int key : keys)
        click(key);
    QTest::keyClick(symbols(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(symbols(), Qt::Key_C, Qt::ControlModifier);
    const QString html = QGuiApplication::clipboard()->mimeData()->html();
    QVERIFY2(html.contains(u"font-family:'%1'"_s.arg(Keyboard::SymbolFace)), qPrintable(html));
    QVERIFY2(html.contains(u"font-size:%1px"_s.arg(Keyboard::SymbolFacePixels)), qPrintable(html));
    // One look for all of it: nothing outside the span that carries it.
    QCOMPARE(html.count(u"<span "_s), 1);
}

MORVADEL_TEST_MAIN(TestWindow)
#include "tst_window.moc"
