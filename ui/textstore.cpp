// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "textstore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <limits>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QString FormatField = u"format"_s;
const QString SymbolHtmlField = u"symbolHtml"_s;
const QString SymbolTextField = u"symbolText"_s;
const QString SymbolCaretField = u"symbolCaret"_s;
const QString CodesField = u"codes"_s;
const QString CodeCaretField = u"codeCaret"_s;
const QString PositionField = u"position"_s;
const QString AnchorField = u"anchor"_s;

QJsonObject caretObject(const TextStore::Caret &caret)
{
    return {{PositionField, caret.position}, {AnchorField, caret.anchor}};
}

// Positions beyond the text are brought within it when the text goes back
// into its pane; here they need only be numbers.
std::optional<TextStore::Caret> readCaret(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const QJsonValue position = object.value(PositionField);
    const QJsonValue anchor = object.value(AnchorField);
    if (!position.isDouble() || !anchor.isDouble())
        return std::nullopt;
    const auto bounded = [](const QJsonValue &v) { return int(std::clamp<qint64>(v.toInteger(), 0, std::numeric_limits<int>::max())); };
    return TextStore::Caret{bounded(position), bounded(anchor)};
}

} // namespace

QString TextStore::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

TextStore::TextStore(QString folder)
    : m_folder(std::move(folder))
{
}

QString TextStore::fileName() const
{
    return QDir(m_folder).filePath(u"text.json"_s);
}

TextStore::Loaded TextStore::load() const
{
    QFile file(fileName());
    if (!file.exists())
        return {};
    Loaded loaded;
    const auto setAsideFor = [this, &loaded](const QString &reason) {
        loaded.problem = setAside(reason, &loaded.writable);
        return loaded;
    };
    if (file.size() > MostBytes)
        return setAsideFor(tr("it is larger than %L1 MB").arg(MostBytes / (1024 * 1024)));
    if (!file.open(QIODevice::ReadOnly)) {
        // Neither read nor moved: it may be readable again next time, and
        // is left where it is, unwritten.
        loaded.problem = tr("The text kept from the last time could not be read (%1). It is left as it is, in "
                            "%2, and the text of this session will not be kept.")
                             .arg(file.errorString(), QDir::toNativeSeparators(fileName()));
        loaded.writable = false;
        return loaded;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.read(MostBytes + 1), &error);
    // Windows renames no file that is open.
    file.close();
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return setAsideFor(tr("it is damaged"));
    const QJsonObject object = document.object();
    const QJsonValue format = object.value(FormatField);
    if (!format.isDouble() || format.toInteger() < 1)
        return setAsideFor(tr("it is damaged"));
    if (format.toInteger() > Format)
        return setAsideFor(tr("it was written by a newer version of morvadel"));
    const QJsonValue symbolHtml = object.value(SymbolHtmlField);
    const QJsonValue symbolText = object.value(SymbolTextField);
    const QJsonValue codes = object.value(CodesField);
    const std::optional<Caret> symbolCaret = readCaret(object.value(SymbolCaretField));
    const std::optional<Caret> codeCaret = readCaret(object.value(CodeCaretField));
    if (!symbolHtml.isString() || !symbolText.isString() || !codes.isString() || !symbolCaret || !codeCaret)
        return setAsideFor(tr("it is damaged"));
    loaded.text = Text{symbolHtml.toString(), symbolText.toString(), *symbolCaret, codes.toString(), *codeCaret};
    return loaded;
}

bool TextStore::save(const Text &text, QString *error) const
{
    const QJsonObject object{
        {FormatField, Format},
        {SymbolHtmlField, text.symbolHtml},
        {SymbolTextField, text.symbolText},
        {SymbolCaretField, caretObject(text.symbolCaret)},
        {CodesField, text.codes},
        {CodeCaretField, caretObject(text.codeCaret)},
    };
    if (!QDir().mkpath(m_folder)) {
        *error = tr("The folder %1 could not be made.").arg(QDir::toNativeSeparators(m_folder));
        return false;
    }
    QSaveFile file(fileName());
    // The user's writing, for the user alone to read.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || file.write(QJsonDocument(object).toJson(QJsonDocument::Compact)) < 0 || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

QString TextStore::setAside(const QString &reason, bool *moved) const
{
    const QFileInfo kept(fileName());
    const QString stamp = QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss"_s);
    QString aside;
    for (int n = 0;; ++n) {
        aside = kept.dir().filePath(u"%1-unread-%2%3.%4"_s.arg(kept.completeBaseName(), stamp,
                                                               n ? u"-%1"_s.arg(n) : QString(), kept.suffix()));
        if (!QFileInfo::exists(aside))
            break;
    }
    *moved = QFile::rename(fileName(), aside);
    if (!*moved) {
        return tr("The text kept from the last time could not be read: %1. It could not be set aside either, "
                  "and is left as it is, in %2; the text of this session will not be kept.")
            .arg(reason, QDir::toNativeSeparators(fileName()));
    }
    return tr("The text kept from the last time could not be read: %1. It has been set aside, unchanged, as "
              "%2, and morvadel starts with empty panes.")
        .arg(reason, QDir::toNativeSeparators(aside));
}
