// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window program shows where its answer would reach no one (on
// Windows, started from Explorer or a shortcut): the answer whole, the
// help with its columns lined up, the list of keys behind its summary.

#include "commandline.h"
#include "program.h"
#include "widgettest.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>

using namespace Qt::StringLiterals;

class TestAnswerBox : public QObject
{
    Q_OBJECT

private slots:
    void showsTheAnswer_data();
    void showsTheAnswer();
};

void TestAnswerBox::showsTheAnswer_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("fixedPitch");
    QTest::addColumn<bool>("inDetails");
    QTest::newRow("help") << u"--help"_s << true << false;
    QTest::newRow("version") << u"--version"_s << false << false;
    QTest::newRow("mistake") << u"--foo"_s << false << false;
    QTest::newRow("list of keys") << u"--list-keys"_s << false << true;
}

void TestAnswerBox::showsTheAnswer()
{
    QFETCH(QString, option);
    QFETCH(bool, fixedPitch);
    QFETCH(bool, inDetails);
    const CommandLine::Answer answer = CommandLine({u"morvadel"_s, option}).answer();
    const std::unique_ptr<QMessageBox> box = Program::answerBox(answer);
    auto *label = box->findChild<QLabel *>(u"qt_msgbox_label"_s);
    QVERIFY(label);
    QCOMPARE(label->text(), inDetails ? answer.summary : answer.text.trimmed());
    QCOMPARE(box->detailedText(), inDetails ? answer.text : QString());
    if (!QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).fixedPitch())
        QSKIP("no font of fixed pitch here");
    QCOMPARE(QFontInfo(label->font()).fixedPitch(), fixedPitch);
}

MORVADEL_TEST_MAIN(TestAnswerBox)
#include "tst_answerbox.moc"
