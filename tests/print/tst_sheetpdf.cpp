// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The month sheet as a PDF page of shapes and text, read back by poppler's
// and qpdf's tools: its text, fonts, pictures, metadata, and how it renders.
#include "canvas.h"
#include "chartlayout.h"
#include "datetime.h"
#include "fakesheethost.h"
#include "monthsheet.h"
#include "previewgeometry.h"
#include "sheetcomposer.h"
#include "sheetfile.h"
#include "testfiles.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString Person = QStringLiteral("Анна Каренина");

SheetRequest december()
{
    FakeSheetHost host;
    host.person = Person;
    host.birth = DateTime::fromDate(QDate(1990, 5, 17));
    host.date = DateTime::fromDate(QDate(2026, 12, 16));
    SheetRequest r = host.sheetRequest();
    r.faces = SheetComposer::shippedFaces();
    r.year = 2026;
    r.monthIndex = 11;
    return r;
}

QString run(const QString &tool, const QStringList &args, int *code = nullptr)
{
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(60000))
        return {};
    if (code)
        *code = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool dark(QRgb c)
{
    return qRed(c) + qGreen(c) + qBlue(c) < 3 * 80;
}

bool light(QRgb c)
{
    return qRed(c) >= 200 && qGreen(c) >= 200 && qBlue(c) >= 200;
}

bool saturated(QRgb c)
{
    return std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)}) > 100;
}

} // namespace

class tst_SheetPdf : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void textIsTextInAnEmbeddedFont();
    void noPictureFacesArePaths();
    void titleCreatorAndLanguage();
    void axisIsSharpAt300Dpi();
    void at96DpiAsTheSheetsPixels();

private:
    QString render(const QString &pdf, int dpi, const QString &name);

    QTemporaryDir m_dir;
    QString m_vector;   // the sheet drawn onto the page
    QString m_pixels;   // the sheet's pixels stretched onto the page, as before
};

void tst_SheetPdf::initTestCase()
{
    for (const char *tool : {"pdftotext", "pdffonts", "pdfimages", "pdftoppm", "pdfinfo", "qpdf"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 is not installed (scripts/setup.sh)").arg(QLatin1String(tool))));
    QVERIFY(m_dir.isValid());
    const SheetRequest request = december();
    m_vector = m_dir.filePath("vector.pdf");
    const QString title = SheetFile::pdfTitle(request.name, QStringLiteral("Декабрь"), 2026);
    TestFiles::writeBytes(m_vector, SheetFile::encodePdf(title, {[request](Canvas &canvas) {
                                                             SheetComposer(request).paintSheet(canvas, true);
                                                         }}));
    m_pixels = m_dir.filePath("pixels.pdf");
    TestFiles::writeBytes(m_pixels, SheetFile::encodePdf({SheetComposer(request).compose(true)}));
}

QString tst_SheetPdf::render(const QString &pdf, int dpi, const QString &name)
{
    int code = -1;
    const QString stem = m_dir.filePath(name);
    run("pdftoppm", {"-png", "-r", QString::number(dpi), "-singlefile", pdf, stem}, &code);
    return code == 0 ? stem + ".png" : QString();
}

void tst_SheetPdf::textIsTextInAnEmbeddedFont()
{
    int code = -1;
    const QString fonts = run("pdffonts", {m_vector}, &code);
    QCOMPARE(code, 0);
    // name, type, encoding, then the columns emb, sub and uni.
    static const QRegularExpression row(QStringLiteral("\\s(yes|no)\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+\\s*$"),
                                        QRegularExpression::MultilineOption);
    int rows = 0;
    for (auto it = row.globalMatch(fonts); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QVERIFY2(m.captured(1) == QLatin1String("yes"), qPrintable(fonts));
        ++rows;
    }
    QVERIFY2(rows > 0, qPrintable(fonts));

    const QString text = run("pdftotext", {"-layout", m_vector, "-"}, &code);
    QCOMPARE(code, 0);
    QStringList missing;
    QStringList words{QStringLiteral("Биоритмы"), Person, QStringLiteral("Месяц Декабрь"), QStringLiteral("Пн")};
    // The legend's names as the sheet cuts them.
    for (const MonthSheet::LegendEntry &e : MonthSheet::legend(QStringLiteral("Физический"),
                                                               QStringLiteral("Эмоциональный"),
                                                               QStringLiteral("Интелектуальный")))
        words << e.text;
    for (const QString &word : std::as_const(words))
        if (!text.contains(word))
            missing << word;
    const QSet<QString> tokens = [&text] {
        const QStringList list = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        return QSet<QString>(list.cbegin(), list.cend());
    }();
    for (int day = 1; day <= 31; ++day)
        if (!tokens.contains(QString::number(day)))
            missing << QString::number(day);
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("missing %1 in:\n%2").arg(missing.join(", "), text)));
}

// Nothing on the page is a picture, the faces included: they are paths,
// and they are there (their yellow, at the printer's resolution).
void tst_SheetPdf::noPictureFacesArePaths()
{
    int code = -1;
    const QString list = run("pdfimages", {"-list", m_vector}, &code);
    QCOMPARE(code, 0);
    // page num type width height color comp bpc enc ...: no row at all, not even a mask.
    static const QRegularExpression row(QStringLiteral("^\\s*\\d+\\s+\\d+\\s+\\w+\\s+\\d+\\s+\\d+"),
                                        QRegularExpression::MultilineOption);
    QVERIFY2(!row.match(list).hasMatch(), qPrintable(list));

    const QString png = render(m_vector, 300, "faces300");
    QVERIFY(!png.isEmpty());
    const QImage page = QImage(png).convertToFormat(QImage::Format_RGB32);
    qint64 yellow = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            yellow += (page.pixel(x, y) & 0xffffff) == 0xffff00;
    // 93 faces, each over a thousand yellow pixels at 300 dpi.
    qInfo() << "yellow pixels at 300 dpi" << yellow;
    QVERIFY2(yellow > 93 * 1000, qPrintable(QString::number(yellow)));
}

void tst_SheetPdf::titleCreatorAndLanguage()
{
    int code = -1;
    const QString info = run("pdfinfo", {m_vector}, &code);
    QCOMPARE(code, 0);
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("^Title:\\s+Биоритмы Анна Каренина Декабрь 2026$"),
                                              QRegularExpression::MultilineOption)),
             qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("^Creator:\\s+Биоритмы %1$").arg(BIORHYTHMS_VERSION),
                                              QRegularExpression::MultilineOption)),
             qPrintable(info));

    // qpdf reads the file as a whole: no damage from the appended update,
    // and the catalogue its trailer names holds the language.
    const QString check = run("qpdf", {"--check", m_vector}, &code);
    QVERIFY2(code == 0, qPrintable(check));
    const QString trailer = run("qpdf", {"--show-object=trailer", m_vector}, &code);
    QCOMPARE(code, 0);
    const QRegularExpressionMatch root = QRegularExpression(QStringLiteral("/Root (\\d+) 0 R")).match(trailer);
    QVERIFY2(root.hasMatch(), qPrintable(trailer));
    const QString catalogue = run("qpdf", {"--show-object=" + root.captured(1), m_vector}, &code);
    QCOMPARE(code, 0);
    QVERIFY2(catalogue.contains(QLatin1String("/Lang (ru)")), qPrintable(catalogue));
    QVERIFY2(catalogue.contains(QLatin1String("/Type /Catalog")), qPrintable(catalogue));
}

// At 300 dpi the chart's centre line is a few pixels wide; across it there is
// line or background and at most one part-covered pixel on either edge, not
// the grey columns of stretched pixels.
void tst_SheetPdf::axisIsSharpAt300Dpi()
{
    const QString png = render(m_vector, 300, "sharp");
    QVERIFY(!png.isEmpty());
    const QImage page(png);
    const QRect target = PreviewGeometry::pageRect(page.size());
    const double sx = double(target.width()) / MonthSheet::Width;
    const double sy = double(target.height()) / MonthSheet::Height;
    const QSize chart = MonthSheet::ChartSize;
    const int centre = chartLayout(chart.width(), chart.height(), MonthSheet::ChartDaysShown).centreColumn;
    const double chartScale = double(MonthSheet::Width - 25) / chart.width();
    const int expected = target.left() + int((15 + (centre + 0.5) * chartScale) * sx);
    const int top = target.top() + int(52 * sy), bottom = target.top() + int(176 * sy);
    // The line: near where the layout puts it, the column dark all the way down.
    int x = -1, longest = 0;
    for (int i = expected - 80; i <= expected + 80; ++i) {
        int count = 0;
        for (int y = top; y <= bottom; ++y)
            count += dark(page.pixel(i, y));
        if (count > longest) {
            longest = count;
            x = i;
        }
    }
    QVERIFY2(longest > (bottom - top) * 3 / 4, qPrintable(QStringLiteral("no line near column %1").arg(expected)));
    int rows = 0, widest = 0;
    for (int y = top; y <= bottom; ++y) {
        int left = -1;
        for (int i = x; i >= x - 12 && dark(page.pixel(i, y)); --i)
            left = i;
        if (left < 0)
            continue;
        int right = left;
        while (right < x + 12 && dark(page.pixel(right + 1, y)))
            ++right;
        // The pixels from either edge of the line out to the background.
        int greyLeft = 0, greyRight = 0;
        bool crossed = false;
        const auto grey = [&page, y](int i) { return !light(page.pixel(i, y)) && !dark(page.pixel(i, y)); };
        for (int i = left - 1; i > left - 12 && grey(i); --i) {
            crossed |= saturated(page.pixel(i, y));
            ++greyLeft;
        }
        for (int i = right + 1; i < right + 12 && grey(i); ++i) {
            crossed |= saturated(page.pixel(i, y));
            ++greyRight;
        }
        // A curve or a tick passes here, or a horizontal line (the frame,
        // the axis) runs through.
        if (crossed || !light(page.pixel(left - 13, y)) || !light(page.pixel(right + 13, y)))
            continue;
        ++rows;
        widest = std::max({widest, greyLeft, greyRight});
    }
    QVERIFY2(rows > 100, qPrintable(QString::number(rows)));
    QVERIFY2(widest <= 1, qPrintable(QStringLiteral("%1 grey pixels beside the line").arg(widest)));
}

// Rendered at 96 dpi the page is the sheet's pixels stretched onto it, but
// for edges: text, slanted and squeezed lines land a pixel apart here and
// there. Tolerance: a pixel of either rendering matches when the other has a
// colour within 96 in each channel at most one pixel away; at most 1 % of the
// sheet's pixels may fail that.
void tst_SheetPdf::at96DpiAsTheSheetsPixels()
{
    const QString vectorPng = render(m_vector, 96, "vector96");
    const QString pixelsPng = render(m_pixels, 96, "pixels96");
    QVERIFY(!vectorPng.isEmpty() && !pixelsPng.isEmpty());
    const QImage vector = QImage(vectorPng).convertToFormat(QImage::Format_RGB32);
    const QImage pixels = QImage(pixelsPng).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(vector.size(), pixels.size());
    const QRect target = PreviewGeometry::pageRect(vector.size());
    const auto close = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) <= 96 && std::abs(qGreen(a) - qGreen(b)) <= 96
               && std::abs(qBlue(a) - qBlue(b)) <= 96;
    };
    const auto unmatched = [&](const QImage &from, const QImage &in) {
        qint64 count = 0;
        for (int y = target.top(); y <= target.bottom(); ++y)
            for (int x = target.left(); x <= target.right(); ++x) {
                bool found = false;
                for (int dy = -1; dy <= 1 && !found; ++dy)
                    for (int dx = -1; dx <= 1 && !found; ++dx)
                        found = close(from.pixel(x, y), in.pixel(x + dx, y + dy));
                count += !found;
            }
        return count;
    };
    const qint64 area = qint64(target.width()) * target.height();
    const double share = double(std::max(unmatched(vector, pixels), unmatched(pixels, vector))) / area;
    qInfo() << "unmatched share at 96 dpi" << share;
    QVERIFY2(share <= 0.01, qPrintable(QString::number(share)));
    // Outside the sheet the page is paper in both.
    QCOMPARE(vector.pixel(target.left() / 2, target.top() / 2) | 0xff000000u, 0xffffffffu);
}

QTEST_MAIN(tst_SheetPdf)
#include "tst_sheetpdf.moc"
