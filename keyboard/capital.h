// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

namespace Keyboard {

// What a key types with Shift: the capital of its caption, composed, as
// marks typed after a capital letter make it; nothing where the caption
// has no capital (the glottal stop, the macron, the modifier letters).
QString capitalOf(QStringView caption);

} // namespace Keyboard
