// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One morvadel for each user: a second start finds the first, hands it its
// arguments and learns whether it took them; a lock left by a program that
// has ended stands in the way of no one.

#include "runninginstance.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr char HoldLockVariable[] = "MORVADEL_TEST_HOLD_LOCK";

} // namespace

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
    // As a killed morvadel leaves it: this test, started again to take the
    // lock, killed once it holds it.
    QProcess holder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(HoldLockVariable), state.path());
    holder.setProcessEnvironment(environment);
    holder.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(holder.waitForReadyRead(10'000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("holding"));
    QVERIFY(!RunningInstance(state.path()).isFirst());
    holder.kill();
    QVERIFY(holder.waitForFinished(10'000));
    QVERIFY(RunningInstance(state.path()).isFirst());
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The lock's holder for lockOfAnEndedProgram: it says so, and waits to
    // be killed.
    if (const QString folder = qEnvironmentVariable(HoldLockVariable); !folder.isEmpty()) {
        const RunningInstance instance(folder);
        std::fputs(instance.isFirst() ? "holding\n" : "not first\n", stdout);
        std::fflush(stdout);
        QThread::sleep(60);
        return 1;
    }
    TestRunningInstance test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_runninginstance.moc"
