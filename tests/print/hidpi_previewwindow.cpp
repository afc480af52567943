// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The preview on a screen of more device pixels than pixels (run at the
// ratios the CMake file names): each view of the sheet is composed at its
// device pixels, never its 1x picture enlarged, and still shows that picture;
// the panels' bevels are drawn at the device pixels.
#include "bevelprofile.h"
#include "clock.h"
#include "errorbox.h"
#include "fakeprinter.h"
#include "fakesheethost.h"
#include "imagebox.h"
#include "quietmasks.h"
#include "sheetview.h"
#include "previewwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// What Qt shows of `picture` when it enlarges it onto `ratio` device pixels
// a pixel, as a view that only copied it would.
QImage enlarged(const QImage &picture, qreal ratio, QSize device)
{
    QImage out(device, QImage::Format_RGB32);
    out.setDevicePixelRatio(ratio);
    out.fill(Qt::white);
    QPainter painter(&out);
    painter.drawImage(QRect(QPoint(0, 0), picture.size()), picture);
    painter.end();
    out.setDevicePixelRatio(1);
    return out;
}

// The sheet's pixels stretched onto the device pixels, nearest neighbour,
// each taking the pixel its top-left corner falls in: a copy made from the
// 1x sheet at the device size.
QImage stretched(const QImage &sheet, QSize device)
{
    QImage out(device, QImage::Format_RGB32);
    for (int y = 0; y < device.height(); ++y)
        for (int x = 0; x < device.width(); ++x)
            out.setPixel(x, y, sheet.pixel(int(qint64(x) * sheet.width() / device.width()),
                                           int(qint64(y) * sheet.height() / device.height())));
    return out;
}

// The share of device pixels whose colour is nowhere within `reach` pixels
// of the place they show in the 1x picture: the same sheet laid out alike.
double strayShare(const QImage &shown, const QImage &picture, qreal ratio, int reach)
{
    qint64 stray = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb c = shown.pixel(x, y) & 0xffffff;
            const int px = int(x / ratio);
            const int py = int(y / ratio);
            bool found = false;
            for (int dy = -reach; dy <= reach && !found; ++dy)
                for (int dx = -reach; dx <= reach && !found; ++dx) {
                    const QPoint at(px + dx, py + dy);
                    found = picture.rect().contains(at) && (picture.pixel(at) & 0xffffff) == c;
                }
            stray += !found;
        }
    return double(stray) / (qint64(shown.width()) * shown.height());
}

// The share of the pixels along the pictures' edges (where a colour meets
// another in either) that differ: none where one is the other enlarged.
double differingEdges(const QImage &a, const QImage &b)
{
    const auto at = [](const QImage &i, int x, int y) { return i.pixel(x, y) & 0xffffff; };
    qint64 edges = 0, differ = 0;
    for (int y = 0; y + 1 < a.height(); ++y)
        for (int x = 0; x + 1 < a.width(); ++x) {
            const bool edge = at(a, x, y) != at(a, x + 1, y) || at(a, x, y) != at(a, x, y + 1)
                              || at(b, x, y) != at(b, x + 1, y) || at(b, x, y) != at(b, x, y + 1);
            edges += edge;
            differ += edge && at(a, x, y) != at(b, x, y);
        }
    return edges ? double(differ) / edges : 0.0;
}

} // namespace

class tst_HidpiTForm3 : public QObject
{
    Q_OBJECT

private slots:
    void viewsComposedAtTheRatio_data();
    void viewsComposedAtTheRatio();
    void bevelsAtTheDevicePixels_data();
    void bevelsAtTheDevicePixels();
};

void tst_HidpiTForm3::viewsComposedAtTheRatio_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("reach");   // 1x pixels a device pixel may stray: more where the copy is enlarged
    // "100%": the printable area at the screen's resolution, larger than the sheet.
    QTest::newRow("100%") << 0 << QSize(812, 1148) << 2;
    // "75%": the sheet itself.
    QTest::newRow("75%") << 1 << QSize(553, 757) << 1;
    // "50%": a copy of 406 x 574 pixels of the 553 x 757 sheet.
    QTest::newRow("50%") << 2 << QSize(406, 574) << 1;
}

void tst_HidpiTForm3::viewsComposedAtTheRatio()
{
    QFETCH(int, view);
    QFETCH(QSize, size);
    QFETCH(int, reach);
    const qreal ratio = qApp->devicePixelRatio();
    QVERIFY(ratio > 1);
    QuietMasks quiet;
    FakeSheetHost host;
    FakePrinter printer;
    printer.names = {QStringLiteral("Laser")};
    Printer::setInstance(&printer);
    Clock::setToday(QDate(2024, 2, 10));
    QStringList errors;
    ErrorBox::setRecorder([&errors](const QString &m) { errors << m; });
    auto form = std::make_unique<PreviewWindow>(host);
    form->shapeTimer->start(3600 * 1000);
    form->buildPreview();
    form->viewBox->setCurrentIndex(view);
    emit form->viewBox->activated(view);

    QWidget *shownView = view == 1 ? static_cast<QWidget *>(form->sheetView) : form->scaledCopy;
    QVERIFY(!shownView->isHidden());
    QCOMPARE(shownView->size(), size);
    const QImage picture = view == 1 ? form->sheet() : form->scaledCopy->picture();
    QCOMPARE(picture.size(), size);

    QImage shown = shownView->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QSize device(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio)));
    QCOMPARE(shown.size(), device);
    shown.setDevicePixelRatio(1);

    // Neither the 1x picture enlarged nor the 1x sheet stretched to the
    // device pixels: letters and lines are drawn again at the device
    // pixels, so their edges fall elsewhere.
    for (const QImage &copy : {enlarged(picture, ratio, device), stretched(form->sheet(), device)}) {
        const double differing = differingEdges(shown, copy);
        qInfo() << "edges differing from a copy" << differing;
        QVERIFY2(differing > 0.1, qPrintable(QStringLiteral("%1 of the edges differ from a copy").arg(differing)));
    }
    // Yet the same sheet: every colour where the 1x picture has it, give
    // or take a pixel.
    const double stray = strayShare(shown, picture, ratio, reach);
    qInfo() << "device pixels astray" << stray;
    QVERIFY2(stray < 0.01, qPrintable(QStringLiteral("%1 of the device pixels stray").arg(stray)));
    QVERIFY(errors.isEmpty());

    form.reset();
    ErrorBox::setRecorder({});
    Printer::setInstance(nullptr);
    Clock::setToday(std::nullopt);
}

void tst_HidpiTForm3::bevelsAtTheDevicePixels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Qt::Orientation>("along");
    for (const char *panel : {"tpanel_tavo1", "tpanel_tavo2"}) {
        QTest::addRow("%s across", panel) << QString::fromLatin1(panel) << Qt::Horizontal;
        QTest::addRow("%s down", panel) << QString::fromLatin1(panel) << Qt::Vertical;
    }
}

void tst_HidpiTForm3::bevelsAtTheDevicePixels()
{
    QFETCH(QString, name);
    QFETCH(Qt::Orientation, along);
    QuietMasks quiet;
    FakeSheetHost host;
    FakePrinter printer;
    Printer::setInstance(&printer);
    auto form = std::make_unique<PreviewWindow>(host);
    form->shapeTimer->stop();
    auto *panel = form->findChild<QWidget *>(name);
    QVERIFY(panel);
    const QString difference = BevelProfile::difference(panel, along, qApp->devicePixelRatio());
    form.reset();
    Printer::setInstance(nullptr);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QTEST_MAIN(tst_HidpiTForm3)
#include "hidpi_previewwindow.moc"
