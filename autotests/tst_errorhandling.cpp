// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An error that escapes an event handler is shown to the user and the
// program carries on, with both panes as they were.

#include "messageboxcloser.h"
#include "shownwindow.h"
#include "widgettest.h"

#include <QTextCursor>

#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(std::function<void()>)

class TestErrorHandling : public QObject
{
    Q_OBJECT

private slots:
    void errorIsShownAndTheProgramCarriesOn_data();
    void errorIsShownAndTheProgramCarriesOn();
};

void TestErrorHandling::errorIsShownAndTheProgramCarriesOn_data()
{
    QTest::addColumn<std::function<void()>>("fail");
    QTest::addColumn<QString>("text");
    QTest::newRow("a sentence is made of it")
        << std::function<void()>([] { throw std::logic_error("Unforeseen"); }) << u"Unforeseen."_s;
    QTest::newRow("a sentence stays one")
        << std::function<void()>([] { throw std::runtime_error("Disk full."); }) << u"Disk full."_s;
    QTest::newRow("not a standard exception")
        << std::function<void()>([] { throw 42; }) << u"Unknown error."_s;
}

void TestErrorHandling::errorIsShownAndTheProgramCarriesOn()
{
    QFETCH(std::function<void()>, fail);
    ShownWindow w;
    for (int key : {1, 2, 34})
        w.click(key);
    QTextCursor caret = w.symbols()->textCursor();
    caret.setPosition(1);
    w.symbols()->setTextCursor(caret);
    const QString symbols = w.symbolText();
    const QString codes = w.codeText();

    MessageBoxCloser closer;
    // Something nobody foresaw, delivered as any event is, twice: the
    // program must still be able to show the second.
    for (int time = 1; time <= 2; ++time) {
        QMetaObject::invokeMethod(&w.window(), fail, Qt::QueuedConnection);
        QTRY_COMPARE(closer.boxes().size(), time);
        const MessageBoxCloser::Box &box = closer.boxes().last();
        QCOMPARE(box.title, u"morvadel"_s);
        QTEST(box.text, "text");
        QCOMPARE(box.icon, QMessageBox::Critical);
    }

    QCOMPARE(w.symbolText(), symbols);
    QCOMPARE(w.codeText(), codes);
    QVERIFY(w.window().isVisible());
    w.click(1);
    QCOMPARE(w.symbolText(), QString(symbols).insert(1, u'c'));
    QCOMPARE(w.codeText(), codes + u'c');
}

MORVADEL_TEST_MAIN(TestErrorHandling)
#include "tst_errorhandling.moc"
