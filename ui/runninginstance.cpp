// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runninginstance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QThread>
#include <QTimer>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

using namespace Qt::StringLiterals;

namespace {

const QString RequestSuffix = u".request"_s;
// A request is a few arguments; anything longer is no request of ours.
constexpr qint64 MostRequestBytes = 64 * 1024;

} // namespace

RunningInstance::RunningInstance(const QString &folder, QObject *parent)
    : QObject(parent)
    , m_requests(QDir(folder).filePath(u"requests"_s))
    , m_lock(QDir(folder).filePath(u"running.lock"_s))
{
    QDir().mkpath(m_requests);
    // Held for as long as the program runs, however long: only a lock
    // whose program has ended is stale.
    m_lock.setStaleLockTime(0);
    if (!m_lock.tryLock(0)) {
        m_first = m_lock.error() != QLockFile::LockFailedError;
        return;
    }
    // What a start left while no morvadel ran has no one waiting for it.
    for (const QString &name : QDir(m_requests).entryList({u"*"_s + RequestSuffix}, QDir::Files))
        QFile::remove(QDir(m_requests).filePath(name));
    m_watcher = new QFileSystemWatcher({m_requests}, this);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &RunningInstance::takeRequests);
    // A system out of watches (inotify's are few, and editors take many)
    // watches nothing: the folder is looked at now and then instead.
    if (m_watcher->directories().isEmpty()) {
        auto *poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, &RunningInstance::takeRequests);
        poll->start(PollMs);
    }
}

bool RunningInstance::handOver(const QStringList &arguments, int timeoutMs) const
{
    const QString request =
        QDir(m_requests).filePath(QString::number(QCoreApplication::applicationPid()) + RequestSuffix);
#ifdef Q_OS_WIN
    // Windows brings a program's window to the front only where the one
    // the user is in allows it: this start, which the user has just made,
    // lets the running program come forward.
    AllowSetForegroundWindow(ASFW_ANY);
#endif
    // Whole or not at all: the running program reads it as soon as it is
    // there.
    QSaveFile file(request);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(QJsonDocument(QJsonArray::fromStringList(arguments)).toJson(QJsonDocument::Compact)) < 0
        || !file.commit())
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (!QFile::exists(request))
            return true;
        QThread::msleep(20);
    }
    if (QFile::remove(request))
        return false;
    return !QFile::exists(request);
}

void RunningInstance::takeRequests()
{
    const QDir requests(m_requests);
    for (const QString &name : requests.entryList({u"*"_s + RequestSuffix}, QDir::Files, QDir::Time | QDir::Reversed)) {
        QFile file(requests.filePath(name));
        QStringList arguments;
        if (file.open(QIODevice::ReadOnly) && file.size() <= MostRequestBytes) {
            const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
            for (const QJsonValue &argument : document.array()) {
                if (argument.isString())
                    arguments.append(argument.toString());
            }
        }
        file.close();
        // Removed, as the answer, only once carried out.
        emit startedAgain(arguments);
        QFile::remove(file.fileName());
    }
}
