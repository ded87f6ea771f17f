// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextDocument>

// The symbol pane's document. Pasted and dropped rich text is taken for its
// characters and their formats only: an image, style sheet or link in it
// must never make the program open a file, a device or a URL that it
// names. QTextDocument would otherwise read any local path it is given.
class SymbolDocument : public QTextDocument
{
    Q_OBJECT

public:
    explicit SymbolDocument(QObject *parent = nullptr);

protected:
    QVariant loadResource(int type, const QUrl &name) override;
};
