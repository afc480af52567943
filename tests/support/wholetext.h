// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a field shows its text whole: for tests of fields and boxes of a
// fixed size under styles of any padding.
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QString>

// Where the line edit puts its text's two ends once painted: a text too
// wide for it is scrolled, and its ends lie closer together. Empty when the
// text shows whole, else what is wrong.
inline QString lineEditCut(QLineEdit &edit)
{
    const auto cursorAt = [&edit](qsizetype position) {
        edit.setCursorPosition(int(position));
        edit.repaint();
        return edit.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    };
    const int start = cursorAt(0);
    const int end = cursorAt(edit.text().size());
    if (end - start == edit.fontMetrics().horizontalAdvance(edit.text()) && start >= 0 && end < edit.width())
        return QString();
    return QStringLiteral("\"%1\" from %2 to %3 in %4 pixels").arg(edit.text()).arg(start).arg(end).arg(edit.width());
}

// Where two pictures of a widget differ (its text against none), black on
// white, cut to the smallest box that holds it.
inline QImage inkBetween(const QImage &shot, const QImage &blank)
{
    QImage ink(shot.size(), QImage::Format_RGB32);
    ink.fill(Qt::white);
    QRect box;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) != blank.pixel(x, y)) {
                ink.setPixel(x, y, qRgb(0, 0, 0));
                box |= QRect(x, y, 1, 1);
            }
    return ink.copy(box);
}

// `text` drawn alone, all of it, cut the same way.
inline QImage inkOf(const QString &text, const QFont &font)
{
    const QFontMetrics metrics(font);
    QImage shot(metrics.horizontalAdvance(text) + 20, metrics.height() + 20, QImage::Format_RGB32);
    shot.fill(Qt::white);
    const QImage blank = shot.copy();
    QPainter painter(&shot);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(10, 10 + metrics.ascent(), text);
    painter.end();
    return inkBetween(shot, blank);
}

// Every pixel of `shown`, the text a box without an edit field shows: its
// picture against the box showing nothing is the text drawn alone. Empty
// when it is, else what is wrong.
inline QString labelCut(QComboBox &box, const QString &shown)
{
    const QImage shot = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int index = box.currentIndex();
    QImage blank;
    {
        const QSignalBlocker quiet(box);
        box.setCurrentIndex(-1);
        blank = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
        box.setCurrentIndex(index);
    }
    const QImage drawn = inkBetween(shot, blank);
    const QImage whole = inkOf(shown, box.font());
    if (drawn == whole)
        return QString();
    return QStringLiteral("\"%1\": %2 x %3 pixels of ink, drawn alone %4 x %5")
        .arg(shown).arg(drawn.width()).arg(drawn.height()).arg(whole.width()).arg(whole.height());
}
