// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The preview window's controls, built apart from what they do.

#include "previewwindow.h"
#include "formwidgets.h"
#include "canvas.h"
#include "clock.h"
#include "datetime.h"
#include "errorbox.h"
#include "fieldwidth.h"
#include "imagebox.h"
#include "monthsheet.h"
#include "namedcomboboxaccessible.h"
#include "previewgeometry.h"
#include "printer.h"
#include "roleaccessible.h"
#include "sheetcomposer.h"
#include "sheethost.h"
#include "sheetview.h"
#include "spinedit.h"
#include "syscolors.h"
#include "raisedpanel.h"
#include "ellipsebutton.h"
#include "uifont.h"
#include "windowframe.h"
#include "windowshape.h"
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegion>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>

void PreviewWindow::createControls()
{
    bottomPanel = new RaisedPanel(this);
    bottomPanel->setObjectName(QStringLiteral("tpanel_tavo1"));

    previewButton = new EllipseButton(bottomPanel);
    previewButton->setObjectName(QStringLiteral("qexEllipseButton1"));
    previewButton->setGeometry(8, 2, 105, 32);
    previewButton->setColor(SysColor::btnFace());
    previewButton->setCaption(PreviewWindow::tr("Предпросмотр"));

    printButton = new EllipseButton(bottomPanel);
    printButton->setObjectName(QStringLiteral("qexEllipseButton2"));
    printButton->setGeometry(104, 0, 50, 34);
    printButton->setColor(SysColor::btnFace());
    printButton->setCaption(PreviewWindow::tr("Печать"));

    monthPanel = new RaisedPanel(bottomPanel);
    monthPanel->setObjectName(QStringLiteral("tpanel_tavo2"));
    monthPanel->setGeometry(216, 3, 146, 30);

    yearCaption = FormWidgets::label(monthPanel, "L_Y", PreviewWindow::tr("Год"), QPoint(2, -2));

    monthCaption = FormWidgets::label(monthPanel, "L_M", PreviewWindow::tr("Месяц"), QPoint(72, -4));

    monthBox = new QComboBox(monthPanel);
    monthBox->setObjectName(QStringLiteral("CB_Manz"));
    // As high as the style makes it but inside its panel, where a taller box
    // (Adwaita's) would also have an arrow as wide as it is high; and wide
    // enough for the longest month in any style.
    constexpr int MonthTop = 8;
    monthBox->setGeometry(41, MonthTop, 96, std::min(monthBox->sizeHint().height(), monthPanel->height() - MonthTop));
    monthBox->ensurePolished();
    const QStringList months = MonthSheet::monthNames();
    FieldWidth::fit(*monthBox, *std::max_element(months.begin(), months.end(), [this](const QString &a, const QString &b) {
        return monthBox->fontMetrics().horizontalAdvance(a) < monthBox->fontMetrics().horizontalAdvance(b);
    }));
    monthBox->setMaxVisibleItems(12);
    monthCaption->setBuddy(monthBox);   // a screen reader reads the month with its label

    // Where the year was only shown, any year the date controls hold may be
    // typed or stepped (arrow keys, the wheel once it has the focus). No
    // buttons: the box keeps the few pixels left of the month, and shows the
    // widest year whole in any style. Made after the month, which so keeps
    // the focus the window opens with.
    yearSpin = new SpinEdit(monthPanel);
    yearSpin->setObjectName(QStringLiteral("SE_Year"));
    yearSpin->setButtonSymbols(QAbstractSpinBox::NoButtons);
    yearSpin->setRange(1, 9999);
    yearSpin->setGeometry(2, 12, 37, 17);
    yearSpin->setWidestText(QStringLiteral("8888"));
    yearSpin->setToolTip(PreviewWindow::tr("Год листа: любой от 1 до 9999"));
    yearSpin->setAccessibleName(PreviewWindow::tr("Год"));
    yearCaption->setBuddy(yearSpin);

    viewBox = new QComboBox(bottomPanel);
    viewBox->setObjectName(QStringLiteral("ComboBox1"));
    viewBox->setEditable(true);
    viewBox->setInsertPolicy(QComboBox::NoInsert);
    viewBox->addItems({QStringLiteral("100%"), QStringLiteral("75%"), QStringLiteral("50%")});
    viewBox->setCurrentIndex(1);
    viewBox->setGeometry(160, 8, 53, viewBox->sizeHint().height());
    // A style whose arrow and padding leave the box no room for "75%"
    // (Adwaita shows only its arrow there) gives way to Qt's own, which
    // keeps the design's room in the same place and the desktop's colours.
    viewBox->ensurePolished();
    if (FieldWidth::needed(*viewBox, QStringLiteral("75%")) > viewBox->width()) {
        QStyle *plain = QStyleFactory::create(QStringLiteral("Fusion"));
        plain->setParent(viewBox);
        viewBox->setStyle(plain);
        viewBox->lineEdit()->setStyle(plain);
        // What the other style set on its way out: its margins, its height.
        viewBox->lineEdit()->setTextMargins(0, 0, 0, 0);
        viewBox->setGeometry(160, 8, 53, viewBox->sizeHint().height());
    }
    // No label stands beside the two boxes. A combo box's name is its text
    // to a screen reader on Linux: the view's text is its value, so what the
    // box chooses is said as its description, and names its edit field.
    viewBox->setAccessibleDescription(PreviewWindow::tr("Вид листа"));
    viewBox->lineEdit()->setAccessibleName(viewBox->accessibleDescription());

    printerBox = new QComboBox(bottomPanel);
    // The printer box's text starts as a prompt, "принтеры", which is no
    // name: the box is named by its job, its text is its value.
    NamedComboBoxAccessible::name(printerBox, PreviewWindow::tr("Принтер"));
    printerBox->setObjectName(QStringLiteral("ComboBox2"));
    printerBox->setEditable(true);
    printerBox->setInsertPolicy(QComboBox::NoInsert);
    printerBox->setGeometry(364, 8, 169, printerBox->sizeHint().height());
    printerBox->lineEdit()->setAccessibleName(printerBox->accessibleName());

    printerButton = new QPushButton(PreviewWindow::tr("Принтер"), bottomPanel);
    printerButton->setObjectName(QStringLiteral("Button1"));
    printerButton->setGeometry(363, 8, 49, 25);
    printerButton->setAutoDefault(false);
    printerButton->hide();

    gridStepButton = new QToolButton(bottomPanel);
    gridStepButton->setObjectName(QStringLiteral("SpeedButton1"));
    gridStepButton->setGeometry(48, 5, 33, 25);
    gridStepButton->hide();
    buildButton = new QToolButton(bottomPanel);
    buildButton->setObjectName(QStringLiteral("SpeedButton2"));
    buildButton->setGeometry(48, 5, 65, 25);
    buildButton->hide();
    printSheetButton = new QToolButton(bottomPanel);
    printSheetButton->setObjectName(QStringLiteral("SpeedButton3"));
    printSheetButton->setGeometry(120, 5, 33, 25);
    printSheetButton->hide();
    // The buttons stand on the panel's face, printerBox beyond them.
    previewButton->raise();
    printButton->raise();

    scrollBox = new QScrollArea(this);
    scrollBox->setObjectName(QStringLiteral("ScrollBox1"));
    scrollBox->setWidgetResizable(false);
    scrollBox->viewport()->setAutoFillBackground(false);
    m_scrollContent = new QWidget;
    m_scrollContent->setAutoFillBackground(false);
    scrollBox->setWidget(m_scrollContent);
    // The view and its bars, to a screen reader.
    scrollBox->setAccessibleName(PreviewWindow::tr("Просмотр листа"));
    scrollBox->horizontalScrollBar()->setAccessibleName(PreviewWindow::tr("Прокрутка листа по горизонтали"));
    scrollBox->verticalScrollBar()->setAccessibleName(PreviewWindow::tr("Прокрутка листа по вертикали"));

    // Later siblings stand in front: the sheet, its copy, the progress text.
    sheetView = new SheetView(m_sheet, m_scrollContent);
    sheetView->setObjectName(QStringLiteral("PaintBox1"));
    sheetView->move(0, 0);
    sheetView->hide();
    sheetView->setAccessibleName(sheetName());
    // Composed anew for a screen's device pixels once a build is over; while
    // one runs, its pixels as they are drawn.
    sheetView->setSharperSheet([this](qreal ratio) {
        return m_buildRunning ? QImage() : composeAt(m_recipe, m_sheet, m_sheet.size(), ratio);
    });

    scaledCopy = new ImageBox(m_scrollContent);
    scaledCopy->setObjectName(QStringLiteral("Image1"));
    scaledCopy->setGeometry(8, 8, 153, 185);
    scaledCopy->setAccessibleName(copyName());

    progressLabel = new QLabel(QStringLiteral("Wait"), m_scrollContent);
    progressLabel->setObjectName(QStringLiteral("Label1"));
    QFont big = UiFont::font(8, true);
    big.setPixelSize(24);
    progressLabel->setFont(big);
    progressLabel->move(136, 184);
    progressLabel->adjustSize();
    progressLabel->hide();

    shapeTimer = new QTimer(this);
    shapeTimer->setObjectName(QStringLiteral("Timer1"));
    shapeTimer->setInterval(TimerInterval);

    layoutControls();
    updateScrollRange();
}
