// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "faces.h"

namespace {

// The XPM files are C arrays: compiled in, they are decoded straight from
// memory. Read as files, each would first make Qt load every image-format
// plugin installed, to ask whether one of them reads XPM.
#include "appicon.xpm"
#include "face1.xpm"
#include "face2.xpm"
#include "face3.xpm"
#include "face4.xpm"
#include "face5.xpm"

QImage decode(const char *const xpm[])
{
    return QImage(xpm).convertToFormat(QImage::Format_ARGB32);
}

} // namespace

namespace Faces {

QImage face(int level)
{
    if (level < 1 || level > 5)
        return {};
    static const QImage faces[5] = {decode(face1), decode(face2), decode(face3), decode(face4), decode(face5)};
    return faces[level - 1];
}

QImage startIcon()
{
    static const QImage icon = decode(appicon);
    return icon;
}

} // namespace Faces
