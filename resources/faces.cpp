// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "faces.h"

#include <QString>

namespace {

QImage load(const QString &name)
{
    return QImage(QStringLiteral(":/%1.xpm").arg(name)).convertToFormat(QImage::Format_ARGB32);
}

} // namespace

namespace Faces {

QImage face(int level)
{
    if (level < 1 || level > 5)
        return {};
    static const QImage faces[5] = {load(QStringLiteral("face1")), load(QStringLiteral("face2")),
                                    load(QStringLiteral("face3")), load(QStringLiteral("face4")),
                                    load(QStringLiteral("face5"))};
    return faces[level - 1];
}

QImage startIcon()
{
    static const QImage icon = load(QStringLiteral("appicon"));
    return icon;
}

} // namespace Faces
