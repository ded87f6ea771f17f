// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The code a key types is HTML for exactly the letter it types: read back
// by an HTML parser, every key's code of every set gives its caption and
// nothing else.

#include "keyset.h"
#include "widgettest.h"

#include <QTextDocumentFragment>

using namespace Qt::StringLiterals;

class TestKeyHtml : public QObject
{
    Q_OBJECT

private slots:
    void codeDecodesToCaption_data();
    void codeDecodesToCaption();
};

void TestKeyHtml::codeDecodesToCaption_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("caption");
    for (const Keyboard::KeySet set : Keyboard::KeySets) {
        for (const Keyboard::Key &key : Keyboard::keyTable(set)) {
            if (key.visible)
                QTest::addRow("%s key %d", qPrintable(Keyboard::keySetName(set).toString()), key.number)
                    << key.code.toString() << key.caption.toString();
        }
    }
}

void TestKeyHtml::codeDecodesToCaption()
{
    QFETCH(QString, code);
    QFETCH(QString, caption);
    // Between two letters, so that a stray mark or space at either end of
    // the code would show.
    const QString html = u"a"_s + code + u"a"_s;
    QCOMPARE(QTextDocumentFragment::fromHtml(html).toPlainText(), u"a"_s + caption + u"a"_s);
}

MORVADEL_TEST_MAIN(TestKeyHtml)
#include "tst_keyhtml.moc"
