// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The preview on a screen of more device pixels than pixels (run at the
// ratios the CMake file names): the sheet's reduced copy takes its device
// pixels from the sheet itself, never from the copy enlarged.
#include "clock.h"
#include "errorbox.h"
#include "fakeprinter.h"
#include "fakesheethost.h"
#include "imagebox.h"
#include "quietmasks.h"
#include "previewwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <QtTest>

#include <memory>

class tst_HidpiTForm3 : public QObject
{
    Q_OBJECT

private slots:
    void reducedCopyFromTheSheet();
};

void tst_HidpiTForm3::reducedCopyFromTheSheet()
{
    const qreal ratio = qApp->devicePixelRatio();
    QCOMPARE(ratio, 2.0);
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
    // "50%": a copy of 406 x 574 pixels of the 553 x 757 sheet.
    form->viewBox->setCurrentIndex(2);
    emit form->viewBox->activated(2);
    QCOMPARE(form->scaledCopy->size(), QSize(406, 574));

    const QImage shown = form->scaledCopy->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(812, 1148));
    // The copy enlarged would be 2 x 2 blocks of one colour throughout.
    int mixed = 0;
    for (int y = 0; y + 1 < shown.height(); y += 2)
        for (int x = 0; x + 1 < shown.width(); x += 2) {
            const QRgb c = shown.pixel(x, y);
            if (shown.pixel(x + 1, y) != c || shown.pixel(x, y + 1) != c || shown.pixel(x + 1, y + 1) != c)
                ++mixed;
        }
    QVERIFY2(mixed > 100, qPrintable(QString::number(mixed)));
    QVERIFY(errors.isEmpty());

    form.reset();
    ErrorBox::setRecorder({});
    Printer::setInstance(nullptr);
    Clock::setToday(std::nullopt);
}

QTEST_MAIN(tst_HidpiTForm3)
#include "hidpi_previewwindow.moc"
