// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One morvadel for each user: a second start finds the first, hands it its
// arguments and learns whether it took them; a lock left by a program that
// has ended stands in the way of no one.

#include "runninginstance.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

using namespace Qt::StringLiterals;

class TestRunningInstance : public QObject
{
    Q_OBJECT

private slots:
    void secondStartIsHandedToTheFirst();
    void firstThatDoesNotAnswer();
    void lockOfAnEndedProgram();
};

void TestRunningInstance::secondStartIsHandedToTheFirst()
{
    const QTemporaryDir state;
    RunningInstance first(state.path());
    QVERIFY(first.isFirst());
    QSignalSpy asked(&first, &RunningInstance::startedAgain);
    const RunningInstance second(state.path());
    QVERIFY(!second.isFirst());
    // The second waits for the first's answer, which the first gives from
    // its event loop, as the running program does.
    std::atomic<int> answer = -1;
    const QStringList arguments{u"morvadel"_s, u"--keys"_s, u"2023"_s, u"ñ é"_s};
    const std::unique_ptr<QThread> start(QThread::create([&] { answer = second.handOver(arguments) ? 1 : 0; }));
    start->start();
    QTRY_COMPARE(asked.size(), 1);
    QVERIFY(start->wait(10'000));
    QCOMPARE(answer.load(), 1);
    QCOMPARE(asked.front().front().toStringList(), arguments);
    QCOMPARE(QDir(state.filePath(u"requests"_s)).entryList(QDir::Files), QStringList());
}

void TestRunningInstance::firstThatDoesNotAnswer()
{
    const QTemporaryDir state;
    const RunningInstance first(state.path());
    const RunningInstance second(state.path());
    QVERIFY(!second.handOver({u"morvadel"_s}, 300));
    // Withdrawn: the first, answering later, does nothing for a start that
    // has given up.
    QCOMPARE(QDir(state.filePath(u"requests"_s)).entryList(QDir::Files), QStringList());
}

void TestRunningInstance::lockOfAnEndedProgram()
{
    const QTemporaryDir state;
    {
        // As a killed morvadel leaves it: a lock naming a process that no
        // longer runs.
        QFile lock(state.filePath(u"running.lock"_s));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write("999999999\nmorvadel\n" + QSysInfo::machineHostName().toUtf8() + '\n');
    }
    const RunningInstance instance(state.path());
    QVERIFY(instance.isFirst());
}

QTEST_GUILESS_MAIN(TestRunningInstance)
#include "tst_runninginstance.moc"
