// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLockFile>
#include <QObject>
#include <QStringList>

class QFileSystemWatcher;

// Whether morvadel already runs for this user, and a second start's
// arguments handed to the one that runs, so that the user's text lives in
// one window and no second window overwrites it where it is kept. Files in
// the state folder alone carry this, which any platform's Qt Core has: a
// lock held for the program's life, and a request file for each second
// start, which the running program carries out and then removes, as its
// answer.
class RunningInstance : public QObject
{
    Q_OBJECT

public:
    explicit RunningInstance(const QString &folder, QObject *parent = nullptr);

    // Whether no other morvadel runs: this one then takes the requests.
    // Also true where the lock cannot be taken at all (a folder that
    // cannot be written), which leaves nothing to protect.
    bool isFirst() const { return m_first; }

    // Hands `arguments` to the morvadel that runs; true once it has taken
    // them, false when it has not within `timeoutMs`, and the request is
    // withdrawn.
    bool handOver(const QStringList &arguments, int timeoutMs = 5000) const;

    // How often the requests are looked for where the folder cannot be
    // watched: well within the time a second start waits.
    static constexpr int PollMs = 500;

signals:
    // Another start asked for the window, with these arguments.
    void startedAgain(const QStringList &arguments);

private:
    void takeRequests();

    QString m_requests;
    QLockFile m_lock;
    bool m_first = true;
    QFileSystemWatcher *m_watcher = nullptr;
};
