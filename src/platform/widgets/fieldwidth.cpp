// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fieldwidth.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionSpinBox>

#include <algorithm>
#include <functional>

namespace {

// A line edit keeps 2 pixels clear on each side of its text and scrolls the
// text once it is wider than what remains, less a pixel for the cursor.
constexpr int LineEditMargins = 2 * 2 + 1;
// A combo box's label keeps at least a pixel clear at the end of its field.
constexpr int ComboLabelEndMargin = 1;

QStyleOptionComboBox comboOption(const QComboBox &box)
{
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.rect = QRect(0, 0, box.width(), box.height());
    option.editable = box.isEditable();
    option.frame = box.hasFrame();
    option.subControls = QStyle::SC_All;
    return option;
}

// The first column holding ink, black on white; -1 for none.
int firstInkColumn(const QImage &image)
{
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return x;
    return -1;
}

int grownBy(int width, int editWidth, int textWidth)
{
    return width + std::max(0, textWidth - editWidth);
}

// What the style keeps clear around the text of the field's own line edit,
// which has no frame: its contents' padding and the margins it puts on the
// line edit when it polishes it.
int lineEditPadding(const QAbstractSpinBox &field)
{
    const auto *edit = field.findChild<const QLineEdit *>();
    if (!edit)
        return 0;
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = QRect(0, 0, 100, field.height());
    option.lineWidth = 0;
    const QMargins margins = edit->textMargins();
    return 100 - edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width() + margins.left()
        + margins.right();
}

} // namespace

namespace FieldWidth {

int needed(const QAbstractSpinBox &field, const QString &sample)
{
    // A date field with a calendar to drop down is laid out as an editable
    // combo box.
    const auto *dates = qobject_cast<const QDateTimeEdit *>(&field);
    if (dates && dates->calendarPopup()) {
        QStyleOptionComboBox option;
        option.initFrom(&field);
        option.rect = QRect(0, 0, field.width(), field.height());
        option.editable = true;
        option.subControls = QStyle::SC_ComboBoxEditField;
        const QRect edit = field.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &field);
        return grownBy(field.width(), edit.width(),
                       field.fontMetrics().horizontalAdvance(sample) + LineEditMargins + lineEditPadding(field));
    }
    QStyleOptionSpinBox option;
    option.initFrom(&field);
    option.rect = QRect(0, 0, field.width(), field.height());
    option.frame = field.hasFrame();
    option.buttonSymbols = field.buttonSymbols();
    option.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField;
    if (field.buttonSymbols() != QAbstractSpinBox::NoButtons)
        option.subControls |= QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    const QRect edit = field.style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, &field);
    return grownBy(field.width(), edit.width(),
                   field.fontMetrics().horizontalAdvance(sample) + LineEditMargins + lineEditPadding(field));
}

int needed(const QComboBox &box, const QString &sample)
{
    const int textWidth = box.fontMetrics().horizontalAdvance(sample);
    if (!box.isEditable())
        return grownBy(box.width(), labelRoom(box).width(), textWidth);
    const QStyleOptionComboBox option = comboOption(box);
    const QRect edit = box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box);
    return grownBy(box.width(), edit.width(), textWidth + LineEditMargins);
}

QRect labelRoom(const QComboBox &box)
{
    QStyleOptionComboBox option = comboOption(box);
    const QRect field = box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box);
    // No style says how far in from its field it starts the text (Fusion a
    // pixel, Adwaita eight): a letter it draws there, beside the same letter
    // drawn at the field's edge, shows it.
    const QString letter = QStringLiteral("H");
    const auto drawn = [&](const std::function<void(QPainter &)> &draw) {
        QImage image(box.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(box.font());
        painter.setPen(Qt::black);
        draw(painter);
        return image;
    };
    option.currentText = letter;
    option.currentIcon = QIcon();
    for (const auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        option.palette.setColor(role, Qt::black);
    const int byStyle = firstInkColumn(drawn([&](QPainter &painter) {
        box.style()->drawControl(QStyle::CE_ComboBoxLabel, &option, &painter, &box);
    }));
    const int atEdge = firstInkColumn(drawn([&](QPainter &painter) {
        painter.drawText(QRect(field.left(), field.top(), box.width(), field.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         letter);
    }));
    const int start = field.left() + (byStyle >= 0 && atEdge >= 0 ? byStyle - atEdge : ComboLabelEndMargin);
    return QRect(start, field.top(), std::max(0, field.right() + 1 - ComboLabelEndMargin - start), field.height());
}

void narrowMargins(QLineEdit &edit, const QString &sample)
{
    const QFontMetrics metrics = edit.fontMetrics();
    // The line edit keeps room for letters reaching beyond their advance.
    const int needs = metrics.horizontalAdvance(sample) + LineEditMargins + std::max(0, -metrics.minLeftBearing())
        + std::max(0, -metrics.minRightBearing());
    const QMargins margins = edit.textMargins();
    const int spare = std::max(0, edit.width() - needs);
    if (margins.left() + margins.right() <= spare)
        return;
    const int left = std::min(margins.left(), spare / 2);
    edit.setTextMargins(left, margins.top(), std::min(margins.right(), spare - left), margins.bottom());
}

void fit(QAbstractSpinBox &field, const QString &sample)
{
    // The style's own font and paddings come with its polish.
    field.ensurePolished();
    field.resize(std::max(field.width(), needed(field, sample)), field.height());
}

void fit(QComboBox &box, const QString &sample)
{
    box.ensurePolished();
    box.resize(std::max(box.width(), needed(box, sample)), box.height());
}

} // namespace FieldWidth
