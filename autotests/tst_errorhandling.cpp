// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An error that escapes an event handler is shown to the user and the
// program carries on, with both panes as they were.

#include "shownwindow.h"
#include "messageboxcloser.h"
#include "widgettest.h"

#include <QTextCursor>

#include <stdexcept>

class ErrorHandling : public QObject
{
    Q_OBJECT

private slots:
    void errorIsShownAndTheProgramCarriesOn();
};

void ErrorHandling::errorIsShownAndTheProgramCarriesOn()
{
    ShownWindow w;
    for (int key : {1, 2, 34})
        w.click(key);
    QTextCursor caret = w.symbols()->textCursor();
    caret.setPosition(1);
    w.symbols()->setTextCursor(caret);
    const QString symbols = w.symbolText();
    const QString codes = w.codeText();

    MessageBoxCloser closer;
    // Something nobody foresaw, delivered as any event is.
    QMetaObject::invokeMethod(
        &w.window(), [] { throw std::logic_error("Unforeseen"); }, Qt::QueuedConnection);
    QTRY_COMPARE(closer.boxes().size(), 1);
    QCOMPARE(closer.boxes().first().title, QStringLiteral("Morvadel"));
    QCOMPARE(closer.boxes().first().text, QStringLiteral("Unforeseen."));
    QCOMPARE(closer.boxes().first().icon, QMessageBox::Critical);

    QCOMPARE(w.symbolText(), symbols);
    QCOMPARE(w.codeText(), codes);
    QVERIFY(w.window().isVisible());
    w.click(1);
    QCOMPARE(w.symbolText(), QString(symbols).insert(1, u'c'));
    QCOMPARE(w.codeText(), codes + u'c');
}

MORVADEL_TEST_MAIN(ErrorHandling)
#include "tst_errorhandling.moc"
