// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include "keytable.h"
#include "translations.h"

#include <QDirIterator>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QImageReader>
#include <QMessageBox>
#include <QPixmap>

#include <exception>

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
    Translations::install();
    // The error box is titled after the program, whatever its file is called.
    setApplicationName(QStringLiteral("morvadel"));
    substituteSymbolFace();
    // Ties the windows to the installed desktop entry (the Wayland app id).
    setDesktopFileName(QStringLiteral(MORVADEL_APP_ID));
    setWindowIcon(builtInIcon());
}

QIcon Application::builtInIcon()
{
    // One picture per size, drawn for that size rather than scaled, so that
    // the icon stays crisp on a HiDPI screen too. Read as PNG by name:
    // QIcon::addFile (Qt 6.4) decodes the picture at once all the same, and
    // its reader first loads every image format plugin to ask whether one
    // of them reads "png", which took longer than decoding all the pictures
    // (0.7 ms of start-up).
    QIcon icon;
    QDirIterator pictures(QStringLiteral(":/icons"), QDir::Files);
    while (pictures.hasNext()) {
        QImageReader reader(pictures.next(), QByteArrayLiteral("png"));
        reader.setAutoDetectImageFormat(false);
        const QImage picture = reader.read();
        if (!picture.isNull())
            icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon;
}

void Application::substituteSymbolFace()
{
    // The symbol face is a Windows font. Where it is missing, fontconfig's
    // own choice (DejaVu Sans, usually) silently drops the marks it has no
    // anchor for, such as the grave on m or the caron on q and y; Andika
    // places every mark the keys type. Windows keeps the real face, and the
    // name in the text formats stays as it is, so copied text still asks
    // for it.
    const QString face = Keyboard::SymbolFace.toString();
    if (!QFontDatabase::hasFamily(face))
        QFont::insertSubstitution(face, SubstituteFace);
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportCurrentException();
    }
    return false;
}

QString Application::title()
{
    // Named after the executable up to its first full stop, as a program
    // that set no title of its own would be.
    const QString name = applicationName().section(QLatin1Char('.'), 0, 0);
    return name.left(1).toUpper() + name.mid(1).toLower();
}

QString Application::sentence(const QString &message)
{
    return message.endsWith(QLatin1Char('.')) ? message : message + QLatin1Char('.');
}

void Application::reportCurrentException()
{
    try {
        throw;
    } catch (const std::exception &e) {
        showError(QString::fromUtf8(e.what()));
    } catch (...) {
        showError(tr("Unknown error"));
    }
}

void Application::showError(const QString &message)
{
    QMessageBox box(QMessageBox::Critical, title(), sentence(message), QMessageBox::Ok, activeWindow());
    box.exec();
}
