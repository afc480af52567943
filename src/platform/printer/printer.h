// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

class Canvas;
class QPainter;

// The printer the whole program shares: the installed printers, the current
// one (index -1 = the system's default), its printable area and a one-page
// document. Everything that asks a printer for something throws EPrinterError
// when there is no printer to ask. Tests install a fake with setInstance().
//
// The system's printer (SystemPrinter, on Qt's print support) lives in a
// module loaded the first time the program asks for a printer, so that a
// start that never prints does not load the print support at all.
class Printer
{
public:
    virtual ~Printer() = default;

    // The application's printer; it remembers the printer chosen last. When
    // the printing module cannot be loaded, a printer with no printers whose
    // every question fails with the reason.
    static Printer &instance();
    // Replaces the application's printer (not owned); nullptr brings back the
    // system's printer.
    static void setInstance(Printer *printer);

    virtual QStringList printers() const = 0;
    virtual int printerIndex() const = 0;
    virtual void setPrinterIndex(int index) = 0;

    // Width and height of the printable area in whole millimetres.
    virtual QSize printableAreaMm() = 0;
    // Width and height of the printable area in device pixels; drawing
    // coordinates start at its top-left corner.
    virtual QSize pageSizePixels() = 0;

    virtual void beginDoc() = 0;
    // Stretches the whole image into target (device pixels, width and height
    // as in QRect) on the open document's page.
    virtual void draw(const QRect &target, const QImage &image) = 0;
    virtual void endDoc() = 0;
    // Abandons the open document; nothing comes out.
    virtual void abort() = 0;

    // One document with one page: the image stretched into target. A failure
    // after the document was begun abandons it and is passed on.
    void printPage(const QRect &target, const QImage &image);

    // What draws a picture: onto a canvas of the picture's size.
    using Painting = std::function<void(Canvas &)>;
    // Draws a picture of size pixels stretched into target on the open
    // document's page: as shapes and text at the printer's resolution when
    // it gives its painter, else as an image of those pixels through draw().
    void drawPicture(const QRect &target, QSize size, const Painting &paint);
    // One document with one page of that picture; failures as above.
    void printPicture(const QRect &target, QSize size, const Painting &paint);

protected:
    // The open document's painter, drawing in device pixels; null when there
    // is none to draw on.
    virtual QPainter *pagePainter() { return nullptr; }
};
