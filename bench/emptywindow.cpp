// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fastest a Qt window of the program's size can appear: the yardstick
// for the program's own start-up. With --text it shows one word as well,
// which is what loading the system's fonts costs any window with text.

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(672, 344);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0)
        new QLabel(QStringLiteral("Ithkuil"), &window);
    window.show();
    return app.exec();
}
