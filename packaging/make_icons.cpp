// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the application icon in the hicolor theme's sizes: the 32 x 32
// picture scaled with nearest-neighbour sampling, so that its pixels stay
// crisp at every size.
//
// usage: make_icons <appicon.xpm> <output folder> <size>...
// Writes <output folder>/<size>x<size>/apps/biorhythms.png for each size.
#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <appicon.xpm> <output folder> <size>...\n", argv[0]);
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);

    QImage icon(source, "XPM");
    if (icon.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    icon = icon.convertToFormat(QImage::Format_ARGB32);

    for (int i = 3; i < argc; ++i) {
        char *end = nullptr;
        const long size = std::strtol(argv[i], &end, 10);
        if (*end != '\0' || size < 1 || size > 1024) {
            std::fprintf(stderr, "bad size %s\n", argv[i]);
            return 2;
        }
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(output).arg(size);
        if (!QDir().mkpath(dir)) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(dir));
            return 1;
        }
        const QImage scaled = icon.scaled(int(size), int(size), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const QString file = dir + QStringLiteral("/biorhythms.png");
        if (!scaled.save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
