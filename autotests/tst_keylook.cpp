// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "keybutton.h"
#include "keysetrows.h"
#include "keytable.h"
#include "keyboardwindow.h"
#include "shownwindow.h"
#include "widgethelpers.h"
#include "widgettest.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

using namespace Qt::StringLiterals;

// How the window and its keys look on the screen at hand; run once at the
// ordinary pixel ratio and once at twice it.
class TestKeyLook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowScales();
    void windowIconIsCrisp_data();
    void windowIconIsCrisp();
    void captionsAreNotClipped_data();
    void captionsAreNotClipped();
    void pressedKeyLooksPressed();

private:
    // The box around the caption's pixels, in device pixels: darker than
    // any part of the key's bevel.
    static QRect ink(const QImage &image) { return ::ink(image, 96); }
    // The same size but for a pixel: shading behind the caption may shift
    // the edge of its ink.
    static bool sameSize(const QRect &a, const QRect &b);

    KeyboardWindow m_window;
    qreal m_ratio = 1;
};

bool TestKeyLook::sameSize(const QRect &a, const QRect &b)
{
    return qAbs(a.width() - b.width()) <= 1 && qAbs(a.height() - b.height()) <= 1;
}

void TestKeyLook::initTestCase()
{
    m_window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_window));
    m_ratio = qEnvironmentVariable("QT_SCALE_FACTOR", u"1"_s).toDouble();
    QCOMPARE(m_window.devicePixelRatio(), m_ratio);
}

void TestKeyLook::windowScales()
{
    QCOMPARE(m_window.size(), KeyboardWindow::clientSize());
    const QPixmap shot = m_window.grab();
    QCOMPARE(shot.size(), m_window.size() * m_ratio);
    QCOMPARE(keyNumbered(m_window, 1)->grab().size(), keyNumbered(m_window, 1)->size() * m_ratio);
}

void TestKeyLook::windowIconIsCrisp_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("title bar") << 16;
    QTest::newRow("task bar") << 32;
    QTest::newRow("switcher") << 64;
}

void TestKeyLook::windowIconIsCrisp()
{
    // Drawn for the device pixels, not scaled up from a smaller picture.
    QFETCH(int, size);
    const QPixmap icon = m_window.windowIcon().pixmap(QSize(size, size), m_ratio);
    const int pixels = qRound(size * m_ratio);
    QCOMPARE(icon.size(), QSize(pixels, pixels));
    QImage drawn(u":/icons/%1.png"_s.arg(pixels));
    QVERIFY(!drawn.isNull());
    drawn.setDevicePixelRatio(icon.devicePixelRatio());
    const auto format = QImage::Format_ARGB32_Premultiplied;
    QCOMPARE(icon.toImage().convertToFormat(format), drawn.convertToFormat(format));
}

void TestKeyLook::captionsAreNotClipped_data()
{
    QTest::addColumn<Keyboard::KeySet>("set");
    QTest::addColumn<int>("number");
    for (const Keyboard::KeySet set : Keyboard::KeySets) {
        for (const Keyboard::Key &k : Keyboard::keyTable(set)) {
            if (k.visible)
                QTest::addRow("%s key %d", qPrintable(Keyboard::keySetName(set).toString()), k.number) << set << k.number;
        }
    }
}

void TestKeyLook::captionsAreNotClipped()
{
    // The caption on the key must have all the ink the caption has when
    // drawn with room to spare, and keep off the key's edge, with either
    // set's keys shown.
    QFETCH(Keyboard::KeySet, set);
    QFETCH(int, number);
    if (m_window.keySet() != set)
        chooseKeys(m_window, set);
    KeyButton *button = keyNumbered(m_window, number);
    const QRect onKey = ink(button->grab().toImage());
    QVERIFY(!onKey.isEmpty());

    QImage free(button->size() * 3 * m_ratio, QImage::Format_RGB32);
    free.setDevicePixelRatio(m_ratio);
    free.fill(Qt::white);
    {
        QPainter p(&free);
        p.setFont(button->font());
        p.setPen(Qt::black);
        p.drawText(QRect(QPoint(), button->size() * 3), Qt::AlignCenter, button->text());
    }
    const QRect alone = ink(free);
    QVERIFY2(sameSize(onKey, alone),
             qPrintable(u"%1x%2 on the key, %3x%4 alone"_s
                            .arg(onKey.width())
                            .arg(onKey.height())
                            .arg(alone.width())
                            .arg(alone.height())));
    const QRect inside(QPoint(), button->size() * m_ratio);
    QVERIFY(inside.adjusted(1, 1, -1, -1).contains(onKey));
}

void TestKeyLook::pressedKeyLooksPressed()
{
    KeyButton *button = keyNumbered(m_window, 29);
    const QImage up = button->grab().toImage();
    QTest::mousePress(button, Qt::LeftButton);
    QVERIFY(button->isDown());
    const QImage down = button->grab().toImage();
    QTest::mouseRelease(button, Qt::LeftButton);
    QVERIFY(!button->isDown());
    QVERIFY(down != up);
    // Moved, perhaps, but whole.
    QVERIFY(sameSize(ink(down), ink(up)));
    QVERIFY(button->grab().toImage() != down);
}

MORVADEL_TEST_MAIN(TestKeyLook)
#include "tst_keylook.moc"
