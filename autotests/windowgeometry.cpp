// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// windowgeometry: the window as it was drawn, for the scripts that drive
// the real program with a mouse, so that they click where the program
// puts things rather than where a copy of its figures says. One figure a
// line, as a shell reads it:
//   designed_width, designed_height  the client area above the strip
//   designed_x, designed_y           where the window's frame opens
//   bar_y, bar_height                the bar between the panes
//   code_pane_y, code_pane_height    the code pane
//   panel_y                          the key panel's top
//   key_size                         a key's width and height
//   face, face_pixels                the symbol pane's face and its size
// (every y from the client area's top, the symbol pane from 0 to bar_y).
// windowgeometry --keys SET (2004, 2023): each key of that set, one a line: its
// number and its top-left corner in the client area.

#include "keyboardwindow.h"
#include "keypanel.h"
#include "keyset.h"
#include "splitter.h"
#include "symbolface.h"

#include <QStringList>

#include <cstdio>
#include <cstring>

namespace {

constexpr int BarY = KeyboardWindow::SymbolPaneHeight;
constexpr int CodePaneY = BarY + Splitter::Thickness;
constexpr int PanelY = CodePaneY + KeyboardWindow::CodePaneHeight;
static_assert(PanelY + KeyPanel::DesignedSize.height() == KeyboardWindow::DesignedSize.height(),
              "the panes and the bar stack above the keys, and nothing else does");

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 1) {
        std::printf("designed_width=%d\ndesigned_height=%d\n", KeyboardWindow::DesignedSize.width(),
                    KeyboardWindow::DesignedSize.height());
        std::printf("designed_x=%d\ndesigned_y=%d\n", KeyboardWindow::DesignedPosition.x(),
                    KeyboardWindow::DesignedPosition.y());
        std::printf("bar_y=%d\nbar_height=%d\n", BarY, Splitter::Thickness);
        std::printf("code_pane_y=%d\ncode_pane_height=%d\n", CodePaneY, KeyboardWindow::CodePaneHeight);
        std::printf("panel_y=%d\nkey_size=%d\n", PanelY, KeyPanel::KeySize);
        std::printf("face='%s'\nface_pixels=%d\n", Keyboard::SymbolFace.toUtf8().constData(),
                    Keyboard::SymbolFacePixels);
    } else {
        const std::optional<Keyboard::KeySet> set = argc == 3 && std::strcmp(argv[1], "--keys") == 0
            ? Keyboard::keySetNamed(QString::fromLocal8Bit(argv[2]))
            : std::nullopt;
        if (!set) {
            QStringList names;
            for (const Keyboard::KeySet known : Keyboard::KeySets)
                names << Keyboard::keySetName(known).toString();
            std::fprintf(stderr, "Usage: windowgeometry [--keys %s]\n", qPrintable(names.join(u'|')));
            return 2;
        }
        for (const Keyboard::Key &key : Keyboard::keyTable(*set)) {
            const QPoint place = KeyPanel::keyPosition(*set, key);
            std::printf("%d %d %d\n", key.number, place.x(), place.y() + PanelY);
        }
    }
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
