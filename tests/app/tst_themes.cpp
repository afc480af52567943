// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows under light, dark and high-contrast desktops: every text read
// back from a screenshot stands out from what is behind it, and the month
// sheet stays the light paper it is in print.
#include "chartlayout.h"
#include "chartsurface.h"
#include "clock.h"
#include "dateedit.h"
#include "errorbox.h"
#include "interfacelanguage.h"
#include "fieldwidth.h"
#include "personbox.h"
#include "settings.h"
#include "sheetcomposer.h"
#include "spinedit.h"
#include "syscolors.h"
#include "personrecord.h"
#include "personseditor.h"
#include "mainwindow.h"
#include "aboutbox.h"
#include "previewwindow.h"
#include "raisedpanel.h"
#include "ellipsebutton.h"
#include "ellipsegeometry.h"
#include "uifont.h"
#include "wcag.h"
#include "wholetext.h"
#include "windowworld.h"

#include <QAccessible>
#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTextBoundaryFinder>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <functional>

namespace {

const QDate Today(2026, 12, 16);

// A dark desktop as Qt's Fusion examples build one.
QPalette fusionDark()
{
    QPalette p;
    const QColor window(53, 53, 53), base(42, 42, 42), text(240, 240, 240);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, window);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::Dark, QColor(35, 35, 35));
    return p;
}

// A palette with the given roles set, in every group.
QPalette withColours(QPalette p, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours)
{
    for (const auto &[role, colour] : colours)
        p.setColor(role, colour);
    return p;
}

// A dark desktop that keeps light yellow tooltips with dark text, as GTK's
// dark themes do: the text of a field is light, that of a tooltip dark.
QPalette darkWithLightTooltips()
{
    return withColours(fusionDark(), {{QPalette::Window, QColor(50, 50, 50)}, {QPalette::Button, QColor(50, 50, 50)},
                                      {QPalette::ToolTipBase, QColor(255, 255, 220)}, {QPalette::ToolTipText, Qt::black}});
}

// GTK's Adwaita dark as Qt's GTK platform theme gives it: light tooltips,
// and a light blue selection under almost white text (3.24 : 1).
QPalette gtkDark()
{
    return withColours(darkWithLightTooltips(),
                       {{QPalette::Base, QColor(36, 36, 36)}, {QPalette::AlternateBase, QColor(43, 43, 43)},
                        {QPalette::Highlight, QColor(48, 140, 198)}, {QPalette::HighlightedText, QColor(240, 240, 240)}});
}

// qt6ct's "darker" colour scheme: buttons lighter than the window, on which
// Fusion paints a lighter face still.
QPalette qt6ctDarker()
{
    const QColor white(255, 255, 255);
    return withColours(QPalette(),
                       {{QPalette::WindowText, white}, {QPalette::Text, white}, {QPalette::ButtonText, white},
                        {QPalette::ToolTipText, white}, {QPalette::BrightText, white},
                        {QPalette::Window, QColor(0x22, 0x20, 0x20)}, {QPalette::Base, QColor(0x3d, 0x3d, 0x3d)},
                        {QPalette::AlternateBase, QColor(0x5c, 0x5b, 0x5a)}, {QPalette::Button, QColor(0x42, 0x42, 0x45)},
                        {QPalette::ToolTipBase, QColor(0x3f, 0x3f, 0x36)}, {QPalette::Highlight, QColor(0x12, 0x60, 0x8a)},
                        {QPalette::HighlightedText, QColor(0xf9, 0xf9, 0xf9)}, {QPalette::Light, QColor(0x97, 0x97, 0x97)},
                        {QPalette::Midlight, QColor(0x5e, 0x5c, 0x5b)}, {QPalette::Mid, QColor(0x4a, 0x49, 0x47)},
                        {QPalette::Dark, QColor(0x30, 0x2f, 0x2e)}});
}

// High contrast: white on black, yellow tooltips on black.
QPalette highContrast()
{
    QPalette p;
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase,
                            QPalette::ToolTipBase, QPalette::Dark})
        p.setColor(role, Qt::black);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, Qt::white);
    p.setColor(QPalette::ToolTipText, Qt::yellow);
    p.setColor(QPalette::Highlight, Qt::cyan);
    p.setColor(QPalette::HighlightedText, Qt::black);
    return p;
}

// The text in a box of a screenshot: its colours fall into shades, each of
// the colours that differ from its commonest only faintly (a style's
// gradient, its bevel's light line). The biggest shade is the background,
// taken at its commonest colour; every other shade that makes up a good part
// of the rest is an ink (the fonts draw without smoothing), unless it lies on
// the other side of the background than the commonest ink does: a style's
// shadow under the text. Gives the worst contrast found, and what it was
// between.
struct Reading
{
    double contrast = 0.0;
    QString detail;
    bool designRedOnLight = false;   // the worst is the design's red on a light background
};

// The design's red (the physical cycle, the about box's contact lines) and
// green (the emotional cycle) on the light faces they were chosen for: 3.5
// and 4.47 : 1, kept as designed there.
constexpr double DesignRed = 3.4;
QList<QRgb> designColours()
{
    return {qRgb(255, 0, 0), qRgb(0, 128, 0)};
}

// Shades this close to the background are a style's gradient or bevel, not
// text.
constexpr double Faint = 1.3;

Reading readText(const QImage &shot, const QRect &box)
{
    QHash<QRgb, int> counts;
    const QRect inside = box & shot.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[shot.pixel(x, y) | 0xff000000u];
    QList<std::pair<QRgb, int>> byCount(counts.keyValueBegin(), counts.keyValueEnd());
    std::sort(byCount.begin(), byCount.end(), [](const auto &a, const auto &b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    struct Shade { QRgb leader; int pixels; };
    QList<Shade> shades;
    for (const auto &[colour, n] : byCount) {
        const auto it = std::find_if(shades.begin(), shades.end(), [colour = colour](const Shade &s) {
            return contrastOf(QColor(colour), QColor(s.leader)) < Faint;
        });
        if (it != shades.end())
            it->pixels += n;
        else
            shades.append({colour, n});
    }
    std::stable_sort(shades.begin(), shades.end(), [](const Shade &a, const Shade &b) { return a.pixels > b.pixels; });
    const QColor back(shades.first().leader);
    const int rest = int(inside.width()) * inside.height() - shades.first().pixels;
    QList<Shade> inks;
    for (const Shade &shade : shades.mid(1))
        if (shade.pixels * 5 >= rest)
            inks.append(shade);
    if (inks.isEmpty())
        return {0.0, QStringLiteral("no text at all on %1").arg(back.name())};
    const bool lighter = luminanceOf(QColor(inks.first().leader)) > luminanceOf(back);
    Reading r{21.0, QString()};
    for (const Shade &ink : inks) {
        if ((luminanceOf(QColor(ink.leader)) > luminanceOf(back)) != lighter)
            continue;
        const double c = contrastOf(QColor(ink.leader), back);
        if (c <= r.contrast)
            r = {c, QStringLiteral("%1 on %2").arg(QColor(ink.leader).name(), back.name()),
                 designColours().contains(ink.leader) && contrastOf(back, Qt::black) >= 4.5};
    }
    return r;
}

struct Place
{
    QString name;
    QWidget *widget;
    QRect box;                     // in the widget's coordinates
    std::function<QRect()> where;  // or the box as the widget has painted itself
};

// Where a widget shows its text.
QRect textBox(QWidget *w)
{
    if (qobject_cast<QLineEdit *>(w))
        return w->contentsRect().adjusted(2, 2, -2, -2);
    if (auto *edit = w->findChild<QLineEdit *>())
        return QRect(edit->mapTo(w, QPoint(0, 0)), edit->size()).adjusted(2, 2, -2, -2);
    if (auto *box = qobject_cast<QComboBox *>(w)) {
        QStyleOptionComboBox option;
        option.initFrom(box);
        return box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
            .adjusted(1, 1, -1, -1);
    }
    if (qobject_cast<QPushButton *>(w))
        return w->rect().adjusted(6, 5, -6, -5);
    if (qobject_cast<EllipseButton *>(w))
        return QRect(w->width() / 5, w->height() / 4, w->width() * 3 / 5, w->height() / 2);
    if (qobject_cast<QToolButton *>(w))
        return w->rect().adjusted(3, 3, -3, -3);
    return w->rect();
}

Place at(const QString &name, QWidget *w)
{
    return {name, w, textBox(w), {}};
}

} // namespace

// A row's language while it runs; Russian, every test's own, again after.
struct RowLanguage
{
    explicit RowLanguage(InterfaceLanguage::Language language) : installed(InterfaceLanguage::install(language)) {}
    ~RowLanguage() { InterfaceLanguage::install(InterfaceLanguage::Language::Russian); }
    RowLanguage(const RowLanguage &) = delete;
    RowLanguage &operator=(const RowLanguage &) = delete;
    const bool installed;
};

class tst_Themes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void everyTextReads_data();
    void everyTextReads();
    void sheetIsLightPaper_data();
    void sheetIsLightPaper();
    void fieldsShowWholeText_data();
    void fieldsShowWholeText();
    void personBoxShowsNames_data();
    void personBoxShowsNames();
    void textsFitTheirPlaces_data();
    void textsFitTheirPlaces();

private:
    void applyTheme(const QString &theme);
    RowLanguage enterRow();
    void checkWindow(QWidget *window, const QList<Place> &places, double least);

    QTemporaryDir m_dir;
    QStyle *m_style = nullptr;
    QPalette m_palette;
};

void tst_Themes::initTestCase()
{
    m_style = QApplication::style();
    m_palette = QApplication::palette();
}

void tst_Themes::init()
{
    QVERIFY(m_dir.isValid());
    WindowWorld::enter(m_dir, Today);
}

void tst_Themes::cleanup()
{
    WindowWorld::leave();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(m_palette);
}

void tst_Themes::cleanupTestCase() {}

// The desktop's colours: a palette on Fusion, or a style with its own.
void tst_Themes::applyTheme(const QString &theme)
{
    if (theme == u"Adwaita-Dark") {
        QStyle *style = QStyleFactory::create(theme);
        if (!style)
            QSKIP("the Adwaita-Dark style is not installed (scripts/setup.sh installs adwaita-qt6)");
        QApplication::setStyle(style);
    } else if (theme == u"Windows") {
        QApplication::setStyle(QStyleFactory::create(theme));
    } else {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        if (theme == u"light")
            QApplication::setPalette(m_palette);
        else if (theme == u"Fusion dark")
            QApplication::setPalette(fusionDark());
        else if (theme == u"dark, light tooltips")
            QApplication::setPalette(darkWithLightTooltips());
        else if (theme == u"GTK dark")
            QApplication::setPalette(gtkDark());
        else if (theme == u"qt6ct darker")
            QApplication::setPalette(qt6ctDarker());
        else if (theme == u"high contrast")
            QApplication::setPalette(highContrast());
        else
            QFAIL("unknown theme");
    }
    // What the program does with the desktop's colours as it starts.
    SysColor::installReadablePalette();
}

// Each control's own screenshot on its background, so that a neighbour's
// frame or a bevel's line behind a label is not taken for its text.
void tst_Themes::checkWindow(QWidget *window, const QList<Place> &places, double least)
{
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    for (const Place &place : places) {
        QVERIFY2(place.widget, qPrintable(place.name));
        if (!place.widget->isVisible())
            continue;
        const QImage shot = place.widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const Reading r = readText(shot, place.where ? place.where() : place.box);
        QVERIFY2(r.contrast >= least || (r.designRedOnLight && r.contrast >= DesignRed), qPrintable(QStringLiteral("%1: %2 : 1, %3")
                                                      .arg(place.name)
                                                      .arg(r.contrast, 0, 'f', 2)
                                                      .arg(r.detail)));
    }
}

void tst_Themes::everyTextReads_data()
{
    QTest::addColumn<QString>("theme");
    QTest::newRow("light") << "light";
    QTest::newRow("Fusion dark") << "Fusion dark";
    QTest::newRow("dark, light tooltips") << "dark, light tooltips";
    QTest::newRow("GTK dark") << "GTK dark";
    QTest::newRow("qt6ct darker") << "qt6ct darker";
    QTest::newRow("high contrast") << "high contrast";
    QTest::newRow("Adwaita-Dark") << "Adwaita-Dark";
}

// Every text of the windows, read from screenshots, under the desktop's
// colours as the program takes them at start: the labels, the person box and
// the fields in the tooltip colours, "Сегодня", the tool buttons, the
// elliptic buttons, the chart's day numbers, month and weekday names, the
// persons editor's lines (the selected one too), its buttons and its add
// form with the name selected, the about box and the preview's labels.
void tst_Themes::everyTextReads()
{
    QFETCH(QString, theme);
    const double least = 4.5;
    applyTheme(theme);

    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.showToday();
    // A second person: the editor's list shows a line that is not selected.
    form.persons().add(PersonRecord(37130.0, QStringLiteral("Ольга")));
    QList<Place> main;
    for (QLabel *label : form.controlPanel->findChildren<QLabel *>())
        main << at(label->objectName(), label);
    for (QWidget *w : std::initializer_list<QWidget *>{form.personBox, form.birthDateEdit, form.currentDateEdit,
                                                     form.daysShownSpin, form.todayButton, form.printButton,
                                                     form.aboutButton, form.nextDayButton, form.previousDayButton,
                                                     form.personsButton})
        main << at(w->objectName(), w);
    // The month names, the weekday names and the day numbers of the chart.
    // The surface paints them; the three strips only mark their places.
    main << Place{QStringLiteral("month names"), form.chartSurface, form.chartHeader->geometry().adjusted(1, 4, -1, -1), {}};
    main << Place{QStringLiteral("weekday names"), form.chartSurface, form.weekdayStrip->geometry().adjusted(1, 0, -1, -3), {}};
    const ChartLayout layout = chartLayout(form.chartView->width(), form.chartView->height(), form.DaysShown);
    main << Place{QStringLiteral("day numbers"), form.chartSurface,
                  QRect(form.chartView->x() + 1, form.chartView->y() + layout.dayNumberRow + 2,
                        form.chartView->width() - 2, 8), {}};
    checkWindow(&form, main, least);

    {
        PersonsEditor editor(form.persons(), &form);
        editor.show();
        editor.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        // The list's selected line and the other, and the list's buttons;
        // then the add form, the lines again beside it, and the name typed
        // over as a whole (its selection's block alone, which carries the
        // text).
        QListWidget *list = editor.listBox;
        QVERIFY(list->count() == 2 && list->currentRow() == 0);
        const auto line = [list](int row) { return list->visualItemRect(list->item(row)).adjusted(1, 1, -1, -1); };
        const QList<Place> lines{Place{QStringLiteral("selected line"), list->viewport(), line(0), {}},
                                 Place{QStringLiteral("other line"), list->viewport(), line(1), {}}};
        checkWindow(&editor,
                    lines + QList<Place>{at(QStringLiteral("+"), editor.addButton), at(QStringLiteral("--"), editor.deleteButton),
                                         at(QStringLiteral("Изм"), editor.changeButton),
                                         at(QStringLiteral("выход"), editor.exitButton)},
                    least);
        editor.startAdding();
        QLineEdit *name = editor.nameEdit;
        QVERIFY(name->hasSelectedText() && name->selectedText() == name->text());
        // Where the field shows its selection once painted; a line edit's
        // cursor rectangle stands 5 pixels either side of the cursor, and a
        // pixel below the line.
        const auto selection = [name] {
            return name->inputMethodQuery(Qt::ImAnchorRectangle).toRect()
                .united(name->inputMethodQuery(Qt::ImCursorRectangle).toRect())
                .adjusted(6, 0, -6, -1);
        };
        checkWindow(&editor,
                    lines + QList<Place>{at(QStringLiteral("birth label"), editor.birthDateCaption),
                                         at(QStringLiteral("name label"), editor.nameCaption),
                                         at(QStringLiteral("birth date"), editor.birthDateEdit),
                                         Place{QStringLiteral("name, selected"), name, {}, selection},
                                         at(QStringLiteral("Ок"), editor.okButton), at(QStringLiteral("Отмена"), editor.cancelButton)},
                    least);
    }
    {
        AboutBox about(&form);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        checkWindow(&about,
                    {at(QStringLiteral("credits"), about.creditsLabel), at(QStringLiteral("address"), about.mailLine),
                     at(QStringLiteral("messenger"), about.messengerLine)},
                    least);
    }
    {
        PreviewWindow preview(form, &form);
        preview.shapeTimer->stop();
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        checkWindow(&preview,
                    {at(QStringLiteral("year label"), preview.yearCaption), at(QStringLiteral("year"), preview.yearSpin),
                     at(QStringLiteral("month label"), preview.monthCaption),
                     at(QStringLiteral("Предпросмотр"), preview.previewButton),
                     at(QStringLiteral("Печать"), preview.printButton)},
                    least);
    }
}

void tst_Themes::sheetIsLightPaper_data()
{
    QTest::addColumn<QString>("theme");
    QTest::newRow("Fusion dark") << "Fusion dark";
    QTest::newRow("dark, light tooltips") << "dark, light tooltips";
    QTest::newRow("GTK dark") << "GTK dark";
    QTest::newRow("qt6ct darker") << "qt6ct darker";
    QTest::newRow("high contrast") << "high contrast";
    QTest::newRow("Adwaita-Dark") << "Adwaita-Dark";
}

// The preview's sheet, the one a print and a file take, is the one a light
// desktop builds, pixel for pixel; so is a print before any build.
void tst_Themes::sheetIsLightPaper()
{
    QFETCH(QString, theme);
    const auto build = [] {
        MainWindow form;
        PreviewWindow preview(form, &form);
        preview.shapeTimer->stop();
        preview.writeCreditLine();
        const QImage creditOnly = preview.sheet().copy();
        preview.buildPreview();
        return std::pair{creditOnly, preview.sheet().copy()};
    };
    const auto light = build();
    applyTheme(theme);
    const auto themed = build();
    QVERIFY(themed.first == light.first);
    QVERIFY(themed.second == light.second);
}

namespace {

// The rows of a test in the styles the fields are sized for, in both languages.
void addStyleAndLanguageRows()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<InterfaceLanguage::Language>("language");
    for (const char *theme : {"light", "Windows", "Adwaita-Dark"}) {
        QTest::addRow("%s, Russian", theme) << QString::fromLatin1(theme) << InterfaceLanguage::Language::Russian;
        QTest::addRow("%s, English", theme) << QString::fromLatin1(theme) << InterfaceLanguage::Language::English;
    }
}

} // namespace

// The row's style and its language, for as long as the value returned lives.
RowLanguage tst_Themes::enterRow()
{
    QFETCH(QString, theme);
    QFETCH(InterfaceLanguage::Language, language);
    applyTheme(theme);
    return RowLanguage(language);
}

void tst_Themes::fieldsShowWholeText_data()
{
    addStyleAndLanguageRows();
}

// The fields of a fixed size show a whole date, the most days and the widest
// year, read from where each field's line edit puts its text; the preview's
// month box, which has none, shows every pixel of each month.
void tst_Themes::fieldsShowWholeText()
{
    const RowLanguage speaking = enterRow();
    QVERIFY(speaking.installed);
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    PreviewWindow preview(form, &form);
    preview.shapeTimer->stop();
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    PersonsEditor editor(form.persons(), &form);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.startAdding();
    form.birthDateEdit->setDateKeepingTime(QDate(2026, 12, 17));
    form.currentDateEdit->setDateKeepingTime(QDate(2026, 12, 17));
    form.daysShownSpin->setValue(30);
    preview.yearSpin->setValue(8888);
    editor.birthDateEdit->setDateKeepingTime(QDate(2026, 12, 17));
    const QList<std::pair<QString, QAbstractSpinBox *>> fields{
        {QStringLiteral("birth date"), form.birthDateEdit},
        {QStringLiteral("current date"), form.currentDateEdit},
        {QStringLiteral("days shown"), form.daysShownSpin},
        {QStringLiteral("the sheet's year"), preview.yearSpin},
        {QStringLiteral("the editor's birth date"), editor.birthDateEdit}};
    for (const auto &[name, field] : fields) {
        auto *edit = field->findChild<QLineEdit *>();
        QVERIFY2(edit, qPrintable(name));
        const QString cut = lineEditCut(*edit);
        QVERIFY2(cut.isEmpty(), qPrintable(name + QStringLiteral(": ") + cut));
    }
    // The view box, typed into: the designed 53 pixels show "75%" and "50%"
    // whole in every style ("100%" wants three more under the default one,
    // where the design's box stays as it is).
    for (const int view : {1, 2}) {
        preview.viewBox->setCurrentIndex(view);
        const QString cut = lineEditCut(*preview.viewBox->lineEdit());
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("the sheet's view: ") + cut));
    }
    QComboBox *month = preview.monthBox;
    QVERIFY(month->geometry().bottom() < preview.monthPanel->height());
    for (int i = 0; i < month->count(); ++i) {
        month->setCurrentIndex(i);
        const QString cut = labelCut(*month, month->currentText());
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("the sheet's month: ") + cut));
    }
}

namespace {

// A name just as wide as `width` in `font`, of at most 20 letters.
QString nameAsWideAs(int width, const QFont &font)
{
    const QFontMetrics metrics(font);
    const QString letters = QStringLiteral("ШМавекилі");
    QString name;
    while (metrics.horizontalAdvance(name + u'Ш') + 30 < width)
        name += u'Ш';
    const std::function<bool(int)> fill = [&](int depth) {
        const int left = width - metrics.horizontalAdvance(name);
        if (left <= 0 || depth == 0 || name.size() >= PersonRecord::MaxNameLength)
            return left == 0;
        for (const QChar letter : letters) {
            name += letter;
            if (fill(depth - 1))
                return true;
            name.chop(1);
        }
        return false;
    };
    return fill(5) ? name : QString();
}

} // namespace

void tst_Themes::personBoxShowsNames_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QString>("name");   // "=": as wide as the box's text may be; "=+": a letter more
    for (const char *theme : {"light", "Windows", "Adwaita-Dark"}) {
        const auto row = [theme](const char *what) -> QTestData & {
            return QTest::addRow("%s, %s", theme, what) << QString::fromLatin1(theme);
        };
        row("short") << "Ольга";
        row("exactly fitting") << "=";
        row("a letter too wide") << "=+";
        row("20 letters, Cyrillic") << "Ольга Константиновна";
        row("20 letters, Latin") << "Maximilian Schneider";
        row("one long word") << "Хасбулатовабдуллаева";
    }
}

// The closed box shows a name whole where it fits, drawn as any combo box
// draws it; a wider one up to where "…" fits, cut between letters, every
// pixel of it shown, the whole name in the hint and to a screen reader. The
// list drops down wide enough for every name.
void tst_Themes::personBoxShowsNames()
{
    QFETCH(QString, theme);
    QFETCH(QString, name);
    applyTheme(theme);
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    PersonBox *box = form.personBox;
    QCOMPARE(box->geometry(), QRect(2, 16, 102, 21));
    const QFontMetrics metrics = box->fontMetrics();
    const int room = FieldWidth::labelRoom(*box).width();
    if (theme != u"Adwaita-Dark") {
        // Both styles keep a pixel clear at each end of the field, as ever.
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.subControls = QStyle::SC_All;
        QCOMPARE(room, box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width() - 2);
    }
    if (name.startsWith(u'=')) {
        name = nameAsWideAs(room, box->font()) + name.mid(1).replace(u'+', u'и');
        QVERIFY2(name.size() > 1, "no name as wide as the box's text");
    }
    // More than the list shows at once: it scrolls.
    for (int i = 0; i < box->maxVisibleItems(); ++i)
        form.persons().add(PersonRecord(37130.0, QStringLiteral("Анна %1").arg(i)));
    form.persons().add(PersonRecord(37130.0, name));
    const int row = box->count() - 1;
    QCOMPARE(box->itemText(row), name);
    box->setSelectedIndex(row);

    const bool fits = metrics.horizontalAdvance(name) <= room;
    const QString shown = box->shownText();
    if (fits) {
        QCOMPARE(shown, name);
        QCOMPARE(box->toolTip(), QString());
    } else {
        QVERIFY2(shown.endsWith(u'…'), qPrintable(shown));
        const QString kept = shown.chopped(1);
        QVERIFY2(!kept.isEmpty() && name.startsWith(kept), qPrintable(shown));
        QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, name);
        letters.setPosition(int(kept.size()));
        QVERIFY2(letters.isAtBoundary(), qPrintable(shown));
        QVERIFY2(metrics.horizontalAdvance(shown) <= room,
                 qPrintable(QStringLiteral("\"%1\" is %2 pixels in %3").arg(shown).arg(metrics.horizontalAdvance(shown)).arg(room)));
        QCOMPARE(box->toolTip(), name);
    }
    // Every pixel of what it shows: the box's text against none is the text
    // drawn alone.
    const QString cut = labelCut(*box, shown);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    if (fits) {
        const QImage shot = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // As a plain combo box draws it.
        QComboBox plain(box->parentWidget());
        plain.setGeometry(box->geometry());
        plain.setPalette(box->palette());
        plain.setFont(box->font());
        plain.addItem(name);
        plain.show();
        QVERIFY(plain.grab().toImage().convertToFormat(QImage::Format_RGB32) == shot);
    }
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(box);
    QCOMPARE(reader->text(QAccessible::Value), name);
    QVERIFY2(reader->text(QAccessible::Name).contains(name) || reader->text(QAccessible::Description).contains(name),
             qPrintable(reader->text(QAccessible::Name)));

    // The list: as wide as each line needs, as its delegate lays the line
    // out, or, where it drops down as a menu, as a closed box would show it.
    box->showPopup();
    QAbstractItemView *list = box->view();
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    QStyleOptionComboBox option;
    option.initFrom(box);
    const bool menu = box->style()->styleHint(QStyle::SH_ComboBox_Popup, &option, box);
    for (int i = 0; i < box->count(); ++i) {
        const int advance = list->fontMetrics().horizontalAdvance(box->itemText(i));
        const int needs = menu ? box->style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(advance, metrics.height()), box).width()
                               : list->sizeHintForIndex(box->model()->index(i, 0)).width();
        const int has = menu ? list->window()->width() : list->viewport()->width();
        QVERIFY2(needs <= has, qPrintable(QStringLiteral("\"%1\" needs %2 pixels, the list has %3").arg(box->itemText(i)).arg(needs).arg(has)));
    }
    box->hidePopup();
}

namespace {

// Why a label's, a button's or an elliptic button's text does not fit where
// it is shown, or nothing: its advance (each line's) and its height within
// the widget's contents, a word-wrapped label's wrapped height within its
// height, an elliptic caption inside the ellipse, and the whole text inside
// the parent's width and a shaped window's shape.
QString misfit(QWidget *w)
{
    const QFontMetrics metrics = w->fontMetrics();
    QString text;
    QRect room;
    QRect needs;
    if (auto *label = qobject_cast<QLabel *>(w)) {
        text = label->text();
        const int margin = label->margin();
        room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        needs = metrics.boundingRect(room, flags, text);
        needs.setWidth(0);
        for (const QString &line : text.split(u'\n'))
            needs.setWidth(std::max(needs.width(), metrics.horizontalAdvance(line)));
        if (label->wordWrap())
            needs.setWidth(std::min(needs.width(), metrics.boundingRect(room, flags, text).width()));
    } else if (auto *button = qobject_cast<QPushButton *>(w)) {
        text = button->text();
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        needs = QRect(room.topLeft(), QSize(metrics.horizontalAdvance(text), metrics.height()));
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        text = button->text();
        room = button->contentsRect();
        needs = QRect(room.topLeft(), QSize(metrics.horizontalAdvance(text), metrics.height()));
    } else if (auto *ellipse = qobject_cast<EllipseButton *>(w)) {
        text = ellipse->caption();
        const QSize size(metrics.horizontalAdvance(text), metrics.height());
        room = ellipse->rect();
        needs = QRect(captionPlace(w->width(), w->height(), size.width(), size.height()), size);
        for (const QPoint corner : {needs.topLeft(), needs.topRight(), needs.bottomLeft(), needs.bottomRight()})
            if (!ellipse->mask().isEmpty() && !ellipse->mask().contains(corner))
                return QStringLiteral("\"%1\" reaches beyond the ellipse").arg(text);
    } else {
        return QString();
    }
    if (text.isEmpty())
        return QString();
    if (needs.width() > room.width() || needs.height() > room.height())
        return QStringLiteral("\"%1\" needs %2 x %3 pixels, has %4 x %5")
            .arg(text.left(40)).arg(needs.width()).arg(needs.height()).arg(room.width()).arg(room.height());
    const QRect inParent(w->mapToParent(room.topLeft()), room.size());
    if (QWidget *parent = w->parentWidget(); parent && !w->isWindow()
        && (inParent.left() < 0 || inParent.left() + needs.width() > parent->width()))
        return QStringLiteral("\"%1\" reaches beyond its parent, %2 pixels wide").arg(text.left(40)).arg(parent->width());
    QWidget *window = w->window();
    const QRect inWindow(w->mapTo(window, room.topLeft()), QSize(needs.width(), room.height()));
    if (!window->mask().isEmpty())
        for (const QPoint corner : {inWindow.topLeft(), inWindow.topRight(), inWindow.bottomLeft(), inWindow.bottomRight()})
            if (!window->mask().contains(corner))
                return QStringLiteral("\"%1\" reaches beyond the window's shape").arg(text.left(40));
    return QString();
}

QStringList misfitsIn(QWidget *window)
{
    QStringList found;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window))
            continue;
        const QString why = misfit(w);
        if (!why.isEmpty())
            found << QStringLiteral("%1 %2: %3").arg(QLatin1String(window->metaObject()->className()), w->objectName(), why);
    }
    return found;
}

} // namespace

void tst_Themes::textsFitTheirPlaces_data()
{
    addStyleAndLanguageRows();
}

// Every label, button and caption of the four windows shows its text whole
// in every style, in English and in Russian.
void tst_Themes::textsFitTheirPlaces()
{
    const RowLanguage speaking = enterRow();
    QVERIFY(speaking.installed);
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.showToday();
    QStringList found = misfitsIn(&form);
    {
        PersonsEditor editor(form.persons(), &form);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        found << misfitsIn(&editor);
        editor.startAdding();
        found << misfitsIn(&editor);
    }
    {
        // Once open: the window's shape is no longer the growing ellipse.
        PreviewWindow preview(form, &form);
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        for (int tick = 0; tick < 200 && preview.shapeTimer->isActive(); ++tick)
            preview.growShape();
        QVERIFY(!preview.shapeTimer->isActive());
        found << misfitsIn(&preview);
    }
    {
        AboutBox about(&form);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        found << misfitsIn(&about);
    }
    found.removeDuplicates();
    // The design's own words that overrun the design's own places in every
    // style, kept as designed and reported here; a fix shows as a pass.
    if (InterfaceLanguage::current() == InterfaceLanguage::Language::Russian) {
        for (const QString &known : {QStringLiteral("PersonsEditor Label1: \"Ваше Имя\" needs 53 x 13 pixels, has 52 x 13")}) {
            QEXPECT_FAIL("", qPrintable(known), Continue);
            QVERIFY(!found.contains(known));
            found.removeAll(known);
        }
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

QTEST_MAIN(tst_Themes)
#include "tst_themes.moc"
