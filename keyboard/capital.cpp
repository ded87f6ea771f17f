// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "capital.h"

namespace Keyboard {

QString capitalOf(QStringView caption)
{
    const QString capital = caption.toString().toUpper().normalized(QString::NormalizationForm_C);
    if (capital == caption.toString().normalized(QString::NormalizationForm_C))
        return {};
    return capital;
}

} // namespace Keyboard
