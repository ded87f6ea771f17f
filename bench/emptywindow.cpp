// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fastest a Qt window of the program's size can appear: the yardstick
// for the program's own start-up.

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(672, 344);
    window.show();
    return app.exec();
}
