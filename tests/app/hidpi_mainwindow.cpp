// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window on a screen of more device pixels than pixels (run at the
// ratios the CMake file names): the ratings show the faces drawn for that
// ratio, never the 32-pixel ones enlarged; the chart and the bevels are
// drawn at the device pixels.
#include "bevelprofile.h"
#include "chartsurface.h"
#include "clock.h"
#include "errorbox.h"
#include "faces.h"
#include "imagebox.h"
#include "settings.h"
#include "mainwindow.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

// Every pixel of `face` that is opaque is the same in `shown`; the first that
// is not, else empty.
QString faceDifference(const QImage &shown, const QImage &face)
{
    if (shown.size() != face.size())
        return QStringLiteral("size %1x%2, the face's %3x%4")
            .arg(shown.width()).arg(shown.height()).arg(face.width()).arg(face.height());
    const QImage f = face.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < f.height(); ++y)
        for (int x = 0; x < f.width(); ++x)
            if (qAlpha(f.pixel(x, y)) == 255 && (shown.pixel(x, y) & 0xffffff) != (f.pixel(x, y) & 0xffffff))
                return QStringLiteral("device pixel (%1, %2)").arg(x).arg(y);
    return {};
}

} // namespace

class tst_HidpiTForm1 : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void ratingsShowFacesDrawnForTheRatio_data();
    void ratingsShowFacesDrawnForTheRatio();
    void chartAtTheDevicePixels();
    void bevelsAtTheDevicePixels_data();
    void bevelsAtTheDevicePixels();

private:
    QTemporaryDir m_dir;
};

void tst_HidpiTForm1::init()
{
    QVERIFY(qApp->devicePixelRatio() > 1.0);
    QVERIFY(m_dir.isValid());
    Settings::setFilePathOverride(m_dir.filePath(QStringLiteral("MY11.INI")));
    Clock::setToday(QDate(2026, 12, 16));
    ErrorBox::setRecorder([](const QString &m) { QFAIL(qPrintable(m)); });
}

void tst_HidpiTForm1::cleanup()
{
    ErrorBox::setRecorder({});
    Settings::setFilePathOverride({});
    Clock::setToday(std::nullopt);
}

void tst_HidpiTForm1::ratingsShowFacesDrawnForTheRatio_data()
{
    QTest::addColumn<QString>("potential");
    QTest::addColumn<int>("level");
    QTest::newRow("laughing") << QStringLiteral("5") << 1;
    QTest::newRow("angry") << QStringLiteral("16") << 5;
}

void tst_HidpiTForm1::ratingsShowFacesDrawnForTheRatio()
{
    QFETCH(QString, potential);
    QFETCH(int, level);
    const qreal ratio = qApp->devicePixelRatio();
    MainWindow form;
    form.physicalPhaseLabel->setText(potential);
    form.showRating(23, form.physicalRating, form.physicalPhaseLabel);
    // The window keeps the 32-pixel face: the sheet and the window icon take it.
    QCOMPARE(form.physicalRating->picture(), Faces::face(level));
    const QImage shown = form.physicalRating->grab().toImage();
    const QImage sharp = Faces::face(level, ratio);
    QVERIFY2(faceDifference(shown, sharp).isEmpty(), qPrintable(faceDifference(shown, sharp)));
    const QImage enlarged = Faces::face(level).scaled(sharp.size());
    QVERIFY(!faceDifference(shown, enlarged).isEmpty());
}

// The chart, its header and weekday strip have the screen's device pixels
// and carry its ratio, so that the surface shows them one to one.
void tst_HidpiTForm1::chartAtTheDevicePixels()
{
    const qreal ratio = qApp->devicePixelRatio();
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.paintChart();
    ChartSurface *surface = form.chartSurface;
    const QSize chart = surface->chartView()->size();
    for (const QImage *image : {&surface->chartImage(), &surface->headerImage(), &surface->stripImage()}) {
        QCOMPARE(image->devicePixelRatio(), ratio);
        QCOMPARE(image->width(), int(std::ceil(chart.width() * ratio)));
    }
    QCOMPARE(surface->chartImage().height(), int(std::ceil(chart.height() * ratio)));
    QCOMPARE(surface->headerImage().height(), int(std::ceil(ChartSurface::HeaderHeight * ratio)));
    // What the window shows of the chart is its picture, device pixel for device pixel.
    const QImage shown = surface->grab(QRect(surface->chartView()->pos(), chart)).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture = surface->chartImage().convertToFormat(QImage::Format_RGB32);
    const QRect inside(0, 0, int(chart.width() * ratio) - 1, int(chart.height() * ratio) - 1);
    int differ = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            differ += shown.pixel(x, y) != picture.pixel(x, y);
    QCOMPARE(differ, 0);
}

void tst_HidpiTForm1::bevelsAtTheDevicePixels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Qt::Orientation>("along");
    // The panel's frame, the three ratings' right lines, the line beside them.
    QTest::newRow("Bevel1 across") << "Bevel1" << Qt::Horizontal;
    QTest::newRow("Bevel1 down") << "Bevel1" << Qt::Vertical;
    QTest::newRow("Bevel2") << "Bevel2" << Qt::Horizontal;
    QTest::newRow("Bevel3") << "Bevel3" << Qt::Horizontal;
    QTest::newRow("Bevel4") << "Bevel4" << Qt::Horizontal;
    QTest::newRow("Bevel5") << "Bevel5" << Qt::Horizontal;
}

void tst_HidpiTForm1::bevelsAtTheDevicePixels()
{
    QFETCH(QString, name);
    QFETCH(Qt::Orientation, along);
    MainWindow form;
    auto *bevel = form.findChild<QWidget *>(name);
    QVERIFY(bevel);
    const QString difference = BevelProfile::difference(bevel, along, qApp->devicePixelRatio());
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QTEST_MAIN(tst_HidpiTForm1)
#include "hidpi_mainwindow.moc"
