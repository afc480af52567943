// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "faces.h"

#include <cmath>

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
#include "face1_40.xpm"
#include "face1_48.xpm"
#include "face1_56.xpm"
#include "face1_64.xpm"
#include "face2_40.xpm"
#include "face2_48.xpm"
#include "face2_56.xpm"
#include "face2_64.xpm"
#include "face3_40.xpm"
#include "face3_48.xpm"
#include "face3_56.xpm"
#include "face3_64.xpm"
#include "face4_40.xpm"
#include "face4_48.xpm"
#include "face4_56.xpm"
#include "face4_64.xpm"
#include "face5_40.xpm"
#include "face5_48.xpm"
#include "face5_56.xpm"
#include "face5_64.xpm"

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

QImage face(int level, qreal ratio)
{
    if (level < 1 || level > 5)
        return {};
    if (ratio <= 1.0)
        return face(level);
    // Rows: the sizes the faces are drawn at; columns: the five faces.
    static const int sizes[] = {40, 48, 56, 64};
    static const char *const *const drawn[4][5] = {
        {face1_40, face2_40, face3_40, face4_40, face5_40},
        {face1_48, face2_48, face3_48, face4_48, face5_48},
        {face1_56, face2_56, face3_56, face4_56, face5_56},
        {face1_64, face2_64, face3_64, face4_64, face5_64},
    };
    const double wanted = 32.0 * ratio;
    int row = 3;
    for (int i = 0; i < 4; ++i) {
        if (sizes[i] >= wanted - 1e-9) {
            row = i;
            break;
        }
    }
    QImage image = decode(drawn[row][level - 1]);
    // Between two drawn sizes: the larger one made smaller, which keeps its
    // edges; the device size is whole pixels, the ratio what it then is.
    const int device = qMin(sizes[row], int(std::ceil(wanted - 1e-9)));
    if (device != image.width())
        image = image.scaled(device, device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(device / 32.0);
    return image;
}

QImage startIcon()
{
    static const QImage icon = decode(appicon);
    return icon;
}

} // namespace Faces
